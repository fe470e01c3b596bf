#pragma once
// The limits of one search. Each front end builds the whole value before it calls
// findBestMove, which copies it into searchLimits for the search to read.
#include <array>
#include <cstdint>
#include "board/board.h"
#include "board/move.h"

// Depths a search may be limited to ("sd", the ini file, a protocol's depth limit).
constexpr int MIN_SEARCH_DEPTH = 1;
constexpr int MAX_SEARCH_DEPTH = 64;

// The root moves a search may choose among ("searchmoves").
constexpr int MAX_ROOT_CHOICES = 256;

struct SearchLimits {
    int depth = DEFAULT_SEARCH_DEPTH;         // iterations, MIN_SEARCH_DEPTH..MAX_SEARCH_DEPTH
    uint64_t timeMs = DEFAULT_SEARCH_TIME_MS;  // the time budget, unless infinite
    uint64_t nodes = 0;                        // nodes after which the search stops; 0: no limit
    // No time limit: analysis and pondering run until the input stops them.
    bool infinite = false;
    // The budget is the search's own fixed time ("movetime"): iterations go on until the
    // clock stops the search, STOP_FRAC does not end it at an iteration's end.
    bool wholeBudget = false;
    // The budget is a fixed time for this move (the console's "time", UCI "movetime",
    // xboard "st"), not a share of a clock: the strong search spends it whole.
    bool fixedTime = true;
    // The root moves to choose among; none: every legal move. A move not among them is
    // skipped at the root.
    int rootChoiceCount = 0;
    std::array<Move, MAX_ROOT_CHOICES> rootChoices{};
};

// The limits of the running (or last) search.
extern SearchLimits searchLimits;

// The console's settings as limits: board.maxSearchDepth and board.maxSearchTime.
SearchLimits settingsLimits();

// A depth held to MIN_SEARCH_DEPTH..MAX_SEARCH_DEPTH.
int clampSearchDepth(long long depth);

// The move is among searchLimits' root choices (always, when there are none).
bool rootChoiceAllowed(Move move);

// From now on the running search stops timeMs after its start ("ponderhit").
void limitRunningSearch(uint64_t timeMs);
