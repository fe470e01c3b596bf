#include "frontend/xboardclock.h"

#include "board/board.h"
#include "search/searchparams.h"

int32_t engineTimeMs = 0, opponentTimeMs = 0, incrementMs = 0;
int32_t levelMoves = 0, levelMinutes = 0, levelSeconds = 0;
int fixedMoveTime = 0;
int32_t fixedMoveTimeMs = 0;

namespace {

constexpr long long CLOCK_LIMIT_MS = 1000000000LL;

constexpr int32_t SAFETY_MARGIN_MS = 2000;
constexpr int32_t GAME_PLIES = 80;
constexpr int32_t MIN_PLIES_TO_GO = 20;

}  // namespace

void initXboardClock() {
    engineTimeMs = opponentTimeMs = incrementMs = 0;
    levelMoves = levelMinutes = levelSeconds = 0;
    fixedMoveTime = 0;
    fixedMoveTimeMs = 0;
}

int32_t clockFigure(long long count, long long unitMs, long long lowMs) {
    // The count is held to the limit first, so that the product stays in range.
    if (count > CLOCK_LIMIT_MS) count = CLOCK_LIMIT_MS;
    if (count < -CLOCK_LIMIT_MS) count = -CLOCK_LIMIT_MS;
    long long ms = count * unitMs;
    if (ms < lowMs) ms = lowMs;
    if (ms > CLOCK_LIMIT_MS) ms = CLOCK_LIMIT_MS;
    return static_cast<int32_t>(ms);
}

namespace {

// The search checks the clock only every POLL_INTERVAL nodes and then still has to
// unwind and announce its move; the margin covers both on the slowest build. An
// interface that gives a fixed time per move flags the engine the moment it is over.
// The clock left caps the time only where the interface keeps one: one that sends "st"
// and never "time" (Scid, to have an engine without "analyze" think on a position) gives
// the whole time ("time" leaves at least 10 ms, so 0 means none came).
uint64_t allotFixedMoveTime() {
    int64_t budget = static_cast<int64_t>(fixedMoveTimeMs) - FIXED_TIME_MARGIN_MS;
    const int64_t clockLeft = static_cast<int64_t>(engineTimeMs) - FIXED_TIME_MARGIN_MS;
    if (engineTimeMs > 0 && clockLeft < budget) budget = clockLeft;
    board.maxSearchTime = budget > 1 ? static_cast<uint64_t>(budget) : 1;
    return board.maxSearchTime;
}

}  // namespace

uint64_t allotMoveTime() {
    if (fixedMoveTime) return allotFixedMoveTime();
    int32_t left = engineTimeMs - SAFETY_MARGIN_MS;
    if (left <= 0) left = 1;
    int32_t toGo = GAME_PLIES - board.linePlies;
    if (toGo < MIN_PLIES_TO_GO) toGo = MIN_PLIES_TO_GO;

    int64_t budget;
    if (static_cast<int64_t>(opponentTimeMs) + incrementMs < left) {
        budget = static_cast<int64_t>(incrementMs) + left / toGo +
                 static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(left) - opponentTimeMs - incrementMs) * 0.8);
    } else {
        budget = left / toGo;
    }
    board.maxSearchTime = budget > 0 ? static_cast<uint64_t>(budget) : 0;

    if (incrementMs != 0 && incrementMs > left) {
        board.maxSearchTime = static_cast<uint64_t>(left);
    } else {
        if (board.maxSearchTime > static_cast<uint64_t>(left))
            board.maxSearchTime = static_cast<uint64_t>(static_cast<double>(left) * 0.8);
        if (board.maxSearchTime == 0) board.maxSearchTime = 1;
    }
    return board.maxSearchTime;
}
