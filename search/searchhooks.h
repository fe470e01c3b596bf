#pragma once
// What the search asks of the front end in force and what it tells it. Each front end
// has one table and points searchHooks at it before it searches; the search itself
// knows no protocol and prints nothing.
#include "board/move.h"
#include "search/gameend.h"

struct SearchHooks {
    // Every pollInterval nodes, after the clock test: true stops the search.
    bool (*pollInput)();
    // The game is over before the search: findBestMove returns the empty move.
    void (*gameOver)(GameEnd end);
    // The only legal move, returned without a search.
    void (*forcedMove)(Move move);
    // Before the first iteration and the clock start: the time budget, a header.
    void (*searchStarts)();
    // The root's best line rose, or an iteration completed; bestLine holds the line.
    void (*searchLine)(int depth, int score);
    // The root move moveStack[index] is made and legal, and is about to be searched.
    void (*rootMove)(int index);
    // The clock or the input stopped the search.
    void (*searchStopped)();
    // No new iteration: STOP_FRAC of the budget is used.
    void (*budgetUsed)();
};

// Polls nothing and prints nothing: the tables of the front ends start from it.
extern const SearchHooks SILENT_SEARCH_HOOKS;
extern const SearchHooks* searchHooks;
