/*
 * One global holds the running search's limits, read by the root-move filter and overwritten in
 * place mid-search.
 */
#include "search/searchlimits.h"

SearchLimits searchLimits;

SearchLimits settingsLimits() {
    SearchLimits limits;
    limits.depth = clampSearchDepth(board.maxSearchDepth);
    limits.timeMs = board.maxSearchTime;
    return limits;
}

int clampSearchDepth(long long depth) {
    if (depth < MIN_SEARCH_DEPTH) return MIN_SEARCH_DEPTH;
    if (depth > MAX_SEARCH_DEPTH) return MAX_SEARCH_DEPTH;
    // Narrowing comes after both tests, so 5000000000 gives 64, not a wrapped int.
    return static_cast<int>(depth);
}

bool rootChoiceAllowed(Move move) {
    const int count = searchLimits.rootChoiceCount;
    if (count <= 0) return true;
    for (int i = 0; i < count && i < MAX_ROOT_CHOICES; i++)
        if (searchLimits.rootChoices[i] == move) return true;
    return false;
}

void limitRunningSearch(uint64_t timeMs) {
    // The budget counts only while infinite is false, hence both writes.
    searchLimits.timeMs = timeMs;
    searchLimits.infinite = false;
}
