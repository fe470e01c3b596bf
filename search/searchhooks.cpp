#include "search/searchhooks.h"

namespace {

bool noInput() { return false; }
void noGameEnd(GameEnd) {}
void ignoreMove(Move) {}
void nothing() {}
void noLine(int, int) {}
void noRootMove(int) {}

}  // namespace

const SearchHooks SILENT_SEARCH_HOOKS = {noInput, noGameEnd, ignoreMove, nothing, noLine, noRootMove, nothing, nothing};
const SearchHooks* searchHooks = &SILENT_SEARCH_HOOKS;
