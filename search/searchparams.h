#pragma once
// The search's limits beyond the board's depth and time fields, and its tunable
// parameters. The front ends and the ini file set them; the search only reads them.
#include <cstdint>
#include "board/move.h"

// Depths a search may be limited to ("sd", the ini file, a protocol's depth limit).
constexpr int MIN_SEARCH_DEPTH = 1;
constexpr int MAX_SEARCH_DEPTH = 64;

// No time limit: analysis and pondering run until the input stops them.
extern int infiniteSearch;
// Nodes after which the search stops (0: no limit). Looked at where the clock is.
extern uint64_t maxSearchNodes;
// Nodes between two looks at the clock, the node limit and the input (POLL_INTERVAL
// unless a front end needs its clock kept closer).
extern int64_t pollInterval;
// A position drawn by rule (repetition, fifty moves, material) that still has legal
// moves is searched like any other instead of ending the game: for an interface that
// judges draws itself and always wants a move.
extern int searchDrawnPositions;

// The root moves the search chooses among; none: every legal move. A move not among
// them is skipped at the root (an analysis restricted to some moves).
constexpr int MAX_ROOT_CHOICES = 256;
extern int rootChoiceCount;
extern Move rootChoices[MAX_ROOT_CHOICES];
// The move is among rootChoices (always, when there are none).
bool rootChoiceAllowed(Move move);

// No new iteration starts once this fraction of the time budget is used.
extern double STOP_FRAC;
// Null moves: the depth reduction, and the piece material the mover needs for one.
extern int NULLMOVE_REDUCTION;
extern int NULLMOVE_LIMIT;

// STOP_FRAC from a percentage, kept at single precision: 60 gives 0.60000002384...
double stopFracFromPercent(int percent);
// STOP_FRAC as a whole percentage (60 for 0.6).
int stopFracPercent();

// The time budget is a fixed time for this move (the console's, UCI "movetime", xboard
// "st"), not a share of a clock: the strong search then spends it all instead of
// keeping some for later moves.
extern int fixedTimeBudget;

// Which search findBestMove runs: the classic one, or the strong one with its table.
enum class SearchType { CLASSIC, STRONG };
extern SearchType searchType;

// Start-up values of everything above.
void initSearchParams();
