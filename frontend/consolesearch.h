#pragma once
// The search as the console shows it: a header, a line per new best root line with the
// score in pawns, scaled node count, time and speed, and a progress line per root move
// that overwrites itself. A waiting key stops the search.
#include <cstdint>
#include "search/searchhooks.h"

extern const SearchHooks CONSOLE_SEARCH_HOOKS;

// The progress line is shown (the test-suite runner turns it off).
extern int showProgress;

// The elapsed-time text of the search lines; out holds at least 16 characters.
void formatElapsed(uint64_t ms, char* out);
