#pragma once
// What the search asks of the front end in force and what it tells it. Each front end
// has one table and points searchHooks at it before it searches; the search itself
// knows no protocol and prints nothing.
#include <cstdint>
#include "board/move.h"
#include "search/gameend.h"

// A new best line of the root, or a completed iteration.
struct SearchReport {
    int depth;
    int score;            // from the side to move's point of view
    uint64_t nodes;
    uint64_t elapsedMs;   // since the search started
    const Move* line;     // the root's best line: lineLength moves, from the root position
    int lineLength;
};

// A root move about to be searched: made, and found legal.
struct RootMoveReport {
    Move move;
    int index;            // its place in the root move list, from 0
    int listLength;       // moves generated at the root, legal or not
    int number;           // legal root moves begun in this iteration, this one included
    uint64_t elapsedMs;
};

// The tables are written one entry a line, each line naming its member.
struct SearchHooks {
    // Every pollInterval nodes, after the clock test: true stops the search.
    bool (*pollInput)();
    // The game is over before the search: findBestMove returns the empty move.
    void (*gameOver)(GameEnd end);
    // The only legal move, returned without a search.
    void (*forcedMove)(Move move);
    // Before the first iteration and the clock start, with the board at the root.
    void (*searchStarts)();
    // The root's best line rose, or an iteration completed; the board is at the root.
    void (*searchLine)(const SearchReport& report);
    // A root move is about to be searched; the board is after that move.
    void (*rootMove)(const RootMoveReport& report);
    // The clock or the input stopped the search.
    void (*searchStopped)();
    // No new iteration: STOP_FRAC of the budget is used.
    void (*budgetUsed)();
};

// The entries of a table that does nothing where it stands.
bool noInput();
void noGameOver(GameEnd end);
void noForcedMove(Move move);
void noEvent();
void noSearchLine(const SearchReport& report);
void noRootMove(const RootMoveReport& report);

// Polls nothing and prints nothing: bench, tests, and the start before any front end.
extern const SearchHooks SILENT_SEARCH_HOOKS;
extern const SearchHooks* searchHooks;
