#pragma once
// The xboard protocol: its state, its command table, and the steps before each read.
#include <cstdint>
#include "search/searchhooks.h"

// engineSide: the side the engine plays (SIDE_WHITE, SIDE_BLACK), or neither, or analysis.
constexpr int ENGINE_NONE = 2;
constexpr int ENGINE_ANALYZE = 3;

extern uint8_t engineSide;
extern int postThinking;    // thinking output ("post"/"nopost")
extern int ponderEnabled;   // "hard"/"easy"

// The search as the interface sees it: thinking output when asked, and the protocol
// lines that arrive while it runs.
extern const SearchHooks XBOARD_SEARCH_HOOKS;

// Start-up values of the protocol state (the clock figures included).
void initXboard();
// The console's "xboard": the protocol for the rest of the run, from a new game, with no
// thinking output until "post".
void enterXboardMode();

// The steps before each read in xboard mode: the engine's move, analysis, pondering.
void xboardPass();
// Runs the protocol line in commandBuffer (word is its first word); false on "quit".
// skipPass is set for "time"/"otim", after which the next line is read at once.
bool xboardCommand(const char* word, bool* skipPass);

// What a protocol line read during a search does to it.
enum class LineDuringSearch {
    STOPS,          // the search stops and the line runs next, between searches
    ABSORBED,       // runs at once; the search goes on
    ABSORBED_MORE,  // runs at once; the search goes on and a further waiting line is read
};
// Acts on the line in commandBuffer read during a search.
LineDuringSearch xboardLineDuringSearch();

// Every POLL_INTERVAL nodes of a search: the protocol lines waiting on standard input.
bool pollXboardInput();
