#pragma once
// UCI mode: entered by the console line "uci", for the rest of the run.

// Answers the console's "uci" (identity, options, uciok), then runs every further line
// through the UCI command table until "quit" or the end of input.
void runUci();

// What a line read while a "go" runs (or waits for "stop") does to it.
enum class UciDuringSearch {
    GOES_ON,   // answered or ignored; the search goes on
    STOPS,     // the search ends and its best move is written (the line may run next)
    QUITS,     // the search ends, its best move is written, and the program ends
};
// Acts on the line in uciLine read during a search.
UciDuringSearch uciLineDuringSearch();
// The message for a line longer than UCI_LINE_LIMIT, which is ignored.
void reportLongLine();
