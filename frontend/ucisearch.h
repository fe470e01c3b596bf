#pragma once
// The search under UCI: its limits from "go", the info lines, the best move, and the
// protocol lines read while it runs.
#include <cstdint>
#include "board/move.h"
#include "frontend/ucitime.h"
#include "search/gameend.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"

// Nodes between two looks at the clock and the input: a few milliseconds, so that a
// budget of tens of milliseconds is kept to the millisecond and "stop" is prompt.
constexpr int64_t UCI_POLL_INTERVAL = 4000;

// The "go" that runs, as the hooks and the lines read during it see it.
struct UciSearch {
    bool running = false;         // the search runs (not: it ended and waits for "stop")
    bool pondering = false;       // "go ponder" until "ponderhit"
    bool infinite = false;        // "go infinite": the best move waits for "stop"
    uint64_t ponderBudget = 0;    // the budget "ponderhit" starts (0: no time limit)
    bool searched = false;        // the search ran (not: the game was over)
    bool forcedOnClock = false;   // one legal move and only the clock limits: answered at once
    bool stopped = false;         // "stop", or a line that must run after the search
    bool quit = false;            // "quit" or the end of input
    GameEnd end = GameEnd::NONE;  // the game was over before the search
};
extern UciSearch uciSearch;

extern const SearchHooks UCI_SEARCH_HOOKS;

// The limits of a search: depth (0: none), nodes (0: none), mate in moves (0: none) and
// the clock figures; pondering and infinite searches run without a time limit.
struct UciLimits {
    int depth = 0;
    uint64_t nodes = 0;
    int mate = 0;
    bool ponder = false;
    bool infinite = false;
    UciClock clock;
    // searchmoves: the root moves to choose among (legal ones only).
    bool restricted = false;
    int choiceCount = 0;
    Move choices[MAX_ROOT_CHOICES];
};

// Runs the search of a "go" and writes "bestmove": searches, then waits for "stop" or
// "ponderhit" when the command asked for that. False when "quit" or the end of input
// came meanwhile.
bool runUciSearch(const UciLimits& limits);
// "ponderhit" during a pondering search: from now on it keeps the time of its "go",
// counted from the "go" (the time spent pondering on the expected move is spent).
void startPonderClock();
// Long algebraic text of a move (e2e4, e7e8q), "0000" for the empty move; out holds 6.
void moveToUci(Move move, char* out);
