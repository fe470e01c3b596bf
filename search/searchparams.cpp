#include "search/searchparams.h"

#include "search/search.h"
#include "search/searchlimits.h"
#include "search/transtable.h"

int64_t pollInterval = POLL_INTERVAL;
int searchDrawnPositions = 0;
int searchForcedMoves = 0;
double STOP_FRAC = 0.6;
int NULLMOVE_REDUCTION = 4;
int NULLMOVE_LIMIT = 269;
SearchType searchType = SearchType::CLASSIC;

// The products are stored in a double before they are truncated or narrowed: the x87
// arithmetic of the 32-bit builds would otherwise keep them at extended precision, and
// 0.6 x 100 would truncate to 59 there but to 60 in the 64-bit builds.
double stopFracFromPercent(int percent) {
    volatile double fraction = percent * 0.01;
    return static_cast<double>(static_cast<float>(fraction));
}

int stopFracPercent() {
    volatile double scaled = STOP_FRAC * 100;
    return static_cast<int>(scaled);
}

void chooseSearch(SearchType type) {
    searchType = type;
    if (type == SearchType::STRONG) ensureTable();
}

void initSearchParams() {
    searchLimits = SearchLimits{};
    pollInterval = POLL_INTERVAL;
    searchDrawnPositions = 0;
    searchForcedMoves = 0;
    STOP_FRAC = 0.6;
    NULLMOVE_REDUCTION = 4;
    NULLMOVE_LIMIT = 269;
    searchType = SearchType::CLASSIC;
}
