// The strong search's time manager. The front end's budget is the hard limit (the clock
// check stops the search there); a new iteration starts only before a soft limit, a part
// of the budget that shrinks while the best move stays the same: an iteration that could
// not finish in time would mostly be wasted, and a settled move needs no more.
#include "board/board.h"
#include "search/search.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"

namespace {

// Percent of the budget after which no iteration starts, by iterations the best move
// has stayed the same (0: it changed in the last one).
constexpr int SOFT_PERCENT[] = {70, 55, 45, 38, 32, 28};
constexpr int SOFT_STEPS = sizeof SOFT_PERCENT / sizeof SOFT_PERCENT[0];

}  // namespace

bool strongIterationAllowed(int stableIterations) {
    if (searchLimits.fixedTime) return true;
    const int step = stableIterations < 0 ? 0 : (stableIterations >= SOFT_STEPS ? SOFT_STEPS - 1 : stableIterations);
    const uint64_t soft = searchLimits.timeMs / 100 * static_cast<uint64_t>(SOFT_PERCENT[step]) +
                          searchLimits.timeMs % 100 * static_cast<uint64_t>(SOFT_PERCENT[step]) / 100;
    return searchElapsedMs() < soft;
}
