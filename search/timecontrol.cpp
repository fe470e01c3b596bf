// The time budget of a protocol move, and the clock and input check made every
// POLL_INTERVAL nodes of a search.
#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "frontend/console.h"
#include "frontend/settings.h"
#include "search/search.h"
#include "util/platform.h"

// Set while commandBuffer holds the start of a protocol line whose newline has not
// arrived yet (see frontend/settings.h).
int commandPartial = 0;

namespace {

constexpr int32_t SAFETY_MARGIN_MS = 2000;
constexpr int32_t GAME_PLIES = 80;
constexpr int32_t MIN_PLIES_TO_GO = 20;

// The longest line kept, as the line reader keeps it; the rest up to the newline is
// read and dropped.
constexpr int LINE_LIMIT = COMMAND_BUFFER_SIZE - 1;

// Clock figures stay within a billion milliseconds, as the protocol interpreter keeps
// them, so that a figure read during a search equals the one read between searches.
constexpr long long CLOCK_LIMIT_MS = 1000000000LL;

int32_t clockFigure(long long centiseconds, long long lowMs) {
    if (centiseconds > CLOCK_LIMIT_MS) centiseconds = CLOCK_LIMIT_MS;
    if (centiseconds < -CLOCK_LIMIT_MS) centiseconds = -CLOCK_LIMIT_MS;
    long long ms = centiseconds * 10;
    if (ms < lowMs) ms = lowMs;
    if (ms > CLOCK_LIMIT_MS) ms = CLOCK_LIMIT_MS;
    return static_cast<int32_t>(ms);
}

// Ends a complete line as the line reader does: its newline when there is room, then the zero.
void terminateLine() {
    if (commandLength + 1 < COMMAND_BUFFER_SIZE) {
        commandBuffer[commandLength] = '\n';
        commandBuffer[commandLength + 1] = '\0';
    } else {
        commandBuffer[LINE_LIMIT] = '\0';
    }
}

enum class LineState { COMPLETE, PARTIAL, ENDED };

// Reads at most `waiting` characters of the line being collected in commandBuffer,
// stopping after its newline. Characters beyond LINE_LIMIT are dropped.
LineState collectLine(long waiting) {
    for (long i = 0; i < waiting; i++) {
        const int c = std::getc(stdin);
        if (c == EOF) return LineState::ENDED;
        if (c == '\n') return LineState::COMPLETE;
        if (commandLength < LINE_LIMIT) commandBuffer[commandLength++] = static_cast<char>(c);
    }
    return LineState::PARTIAL;
}

// Acts on a complete protocol line read during a search. True when the line was
// absorbed (the search goes on), false when it must stop the search.
bool absorbLine() {
    static const char* const IGNORED[] = {".", "?", "bk", "hint", nullptr};
    char word[WORD_SIZE];
    if (!firstWord(commandBuffer, word, WORD_SIZE)) return true;   // an empty line
    for (const char* const* w = IGNORED; *w; w++)
        if (std::strcmp(word, *w) == 0) return true;
    if (std::strcmp(word, "easy") == 0) {
        ponderEnabled = 0;
    } else if (std::strcmp(word, "nopost") == 0) {
        postThinking = 0;
    } else if (std::strcmp(word, "post") == 0) {
        postThinking = 1;
    } else if (std::strcmp(word, "otim") == 0) {
        long long n = 0;
        if (std::sscanf(commandBuffer, "otim %lld", &n) == 1) opponentTimeMs = clockFigure(n, 0);
    } else if (std::strcmp(word, "time") == 0) {
        // The budget of the running search stays; the figure serves the next one.
        long long n = static_cast<long long>(board.maxSearchTime / 1000);
        std::sscanf(commandBuffer, "time %lld", &n);
        if (n < 1) n = 1;
        engineTimeMs = clockFigure(n, 10);
    } else {
        return false;
    }
    return true;
}

// Protocol lines waiting during a search, one per pass. A line is acted on only once its
// newline has arrived; until then its start stays in commandBuffer with commandPartial set,
// to be completed by a later check or, when the search ends first, by the line reader.
void pollProtocolInput() {
    for (;;) {
        const long waiting = platformBytesWaiting();
        if (waiting < 0) return;   // cannot tell: treated as no input
        if (!commandPartial) commandLength = 0;
        if (waiting == 0) return;

        const LineState state = collectLine(waiting);
        if (state == LineState::PARTIAL) {
            commandPartial = 1;
            commandBuffer[commandLength] = '\0';   // commandLength <= LINE_LIMIT
            return;
        }
        commandPartial = 0;
        terminateLine();
        // A last line without its newline still counts as a line, as the line reader has it.
        const bool ended = state == LineState::ENDED;
        if (!absorbLine()) {
            commandPending = 1;
            board.stopSearch = 1;
        } else {
            commandLength = 0;
        }
        if (ended) {
            inputEnded = 1;
            board.stopSearch = 1;
        }
        if (board.stopSearch) return;
    }
}

}  // namespace

void allotMoveTime() {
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
}

void checkTimeAndInput() {
    board.pollCountdown = POLL_INTERVAL;
    if (!infiniteSearch && board.searchTimer.elapsedMs() - board.searchStartMs > board.maxSearchTime) {
        board.stopSearch = 1;
        return;
    }
    if (!xboardMode) {
        // The key stays in the input and begins the next command line.
        if (platformKeyWaiting()) board.stopSearch = 1;
        return;
    }
    pollProtocolInput();
}
