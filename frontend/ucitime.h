#pragma once
// The time a UCI search may take, from the clock figures of its "go" command.
#include <cstdint>

// A figure that the command did not give is -1 (movesToGo: 0).
struct UciClock {
    int64_t timeLeftMs = -1;         // the mover's clock: wtime or btime
    int64_t incrementMs = 0;         // the mover's increment: winc or binc
    int64_t opponentTimeMs = -1;     // the other clock
    int32_t movesToGo = 0;           // moves until the clock is filled again; 0: the rest of the game
    int64_t moveTimeMs = -1;         // movetime: the time for this move alone
};

// What one move costs beyond its budget: the clock is looked at only every so many
// nodes, the last iteration ends, the move travels through the pipe and the interface.
constexpr int64_t UCI_MOVE_OVERHEAD_MS = 10;
// Moves the clock is spread over when the command gives no moves to go.
constexpr int32_t UCI_SUDDEN_DEATH_MOVES = 40;
// More moves to go than this are spread as this many: the control is far off.
constexpr int32_t UCI_MAX_MOVES_TO_GO = 50;

// The search's time budget in milliseconds, at least 1; 0 when the figures set no time
// limit at all (neither movetime nor the mover's clock). While the clock holds more
// than the overhead, the budget plus UCI_MOVE_OVERHEAD_MS stays below it and leaves
// every later move of the control its share; movetime is met less a margin (a twentieth,
// from the overhead to 150 ms), which the move's cost after the search must fit in.
uint64_t uciMoveBudget(const UciClock& clock);
