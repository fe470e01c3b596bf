#include "frontend/ucitime.h"

namespace {

// A move before the control takes at most this part of what is left: the rest covers
// an iteration that runs long and the moves after it.
constexpr int64_t MOST_OF_CLOCK_DIVISOR = 2;

int64_t atLeastOne(int64_t ms) { return ms < 1 ? 1 : ms; }

// A movetime is searched to its end, so what the move costs after the search must fit in
// what it keeps: a twentieth of itself, at least the overhead, at most this. Polyglot
// under xboard's fixed time per move sends the time less 20 ms, and xboard flags the move
// the moment it is late; on a loaded machine the reply took 30 ms more than the search.
constexpr int64_t MOVETIME_MARGIN_LIMIT_MS = 150;
constexpr int64_t MOVETIME_MARGIN_DIVISOR = 20;

}  // namespace

uint64_t uciMoveBudget(const UciClock& clock) {
    if (clock.moveTimeMs >= 0) {
        int64_t margin = clock.moveTimeMs / MOVETIME_MARGIN_DIVISOR;
        if (margin < UCI_MOVE_OVERHEAD_MS) margin = UCI_MOVE_OVERHEAD_MS;
        if (margin > MOVETIME_MARGIN_LIMIT_MS) margin = MOVETIME_MARGIN_LIMIT_MS;
        // A short movetime keeps four fifths of itself rather than nothing.
        if (margin > clock.moveTimeMs / 5) margin = clock.moveTimeMs / 5;
        return static_cast<uint64_t>(atLeastOne(clock.moveTimeMs - margin));
    }
    if (clock.timeLeftMs < 0) return 0;

    // The clock less this move's own overhead is what the moves to go share.
    const int64_t usable = clock.timeLeftMs - UCI_MOVE_OVERHEAD_MS;
    if (usable <= 1) return 1;
    int64_t movesToGo = clock.movesToGo > 0 ? clock.movesToGo : UCI_SUDDEN_DEATH_MOVES;
    if (movesToGo > UCI_MAX_MOVES_TO_GO) movesToGo = UCI_MAX_MOVES_TO_GO;
    const int64_t increment = clock.incrementMs > 0 ? clock.incrementMs : 0;

    // Each move's share, the increment that comes back after it, less what the move
    // costs beyond its budget.
    int64_t budget = usable / movesToGo + increment - UCI_MOVE_OVERHEAD_MS;
    // Ahead on the clock: half of the lead is spent over the moves to go.
    if (clock.opponentTimeMs >= 0 && clock.timeLeftMs > clock.opponentTimeMs)
        budget += (clock.timeLeftMs - clock.opponentTimeMs) / (2 * movesToGo);

    const int64_t most = usable / MOST_OF_CLOCK_DIVISOR;
    if (budget > most) budget = most;
    return static_cast<uint64_t>(atLeastOne(budget));
}
