#pragma once
// The search's settings that hold across searches, and its tunable parameters. The front
// ends and the ini file set them; the search only reads them. The limits of one search
// are search/searchlimits.h.
#include <cstdint>

// Nodes between two looks at the clock, the node limit and the input (POLL_INTERVAL
// unless a front end needs its clock kept closer).
extern int64_t pollInterval;
// A position drawn by rule (repetition, fifty moves, material) that still has legal
// moves is searched like any other instead of ending the game: for an interface that
// judges draws itself and always wants a move.
extern int searchDrawnPositions;
// A position with one legal move is searched like any other instead of being answered
// without a search: for an interface that shows a score and a line for every move.
extern int searchForcedMoves;

// No new iteration starts once this fraction of the time budget is used.
extern double STOP_FRAC;
// Null moves: the depth reduction, and the piece material the mover needs for one.
extern int NULLMOVE_REDUCTION;
extern int NULLMOVE_LIMIT;

// STOP_FRAC from a percentage, kept at single precision: 60 gives 0.60000002384...
double stopFracFromPercent(int percent);
// STOP_FRAC as a whole percentage (60 for 0.6).
int stopFracPercent();

// Which search findBestMove runs: the classic one, or the strong one with its table.
enum class SearchType { CLASSIC, STRONG };
extern SearchType searchType;
// Sets searchType for the front ends. The strong search's table is made now if it is not
// there yet, so that no search spends its clock on taking and clearing the memory (tens of
// milliseconds, after the interface was told the engine is ready).
void chooseSearch(SearchType type);

// Start-up values of everything above.
void initSearchParams();
