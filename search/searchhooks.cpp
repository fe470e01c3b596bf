/*
 * Callbacks that do nothing fill a complete table, so searchHooks has callable entries from the
 * start.
 */
#include "search/searchhooks.h"

bool noInput() { return false; }
void noGameOver(GameEnd) {}
void noForcedMove(Move) {}
void noEvent() {}
void noSearchLine(const SearchReport&) {}
void noRootMove(const RootMoveReport&) {}

// Entries bind by position; searchStarts, searchStopped and budgetUsed share a type, so swapping
// them still compiles.
const SearchHooks SILENT_SEARCH_HOOKS = {
    noInput,       // pollInput
    noGameOver,    // gameOver
    noForcedMove,  // forcedMove
    noEvent,       // searchStarts
    noSearchLine,  // searchLine
    noRootMove,    // rootMove
    noEvent,       // searchStopped
    noEvent,       // budgetUsed
};
const SearchHooks* searchHooks = &SILENT_SEARCH_HOOKS;
