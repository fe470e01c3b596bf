// The clock and input check made every pollInterval nodes of a search.
#include "board/board.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"

void armPollCountdown() {
    // A pollInterval of 0 or below falls back to POLL_INTERVAL, and one above INT32_MAX is cut to
    // fit the 32-bit countdown.
    const int64_t wanted = pollInterval > 0 ? pollInterval : POLL_INTERVAL;
    const int32_t interval = wanted > INT32_MAX ? INT32_MAX : static_cast<int32_t>(wanted);
    board.pollCountdown = interval;
    const uint64_t limit = searchLimits.nodes;
    if (limit == 0) return;
    // The check falls exactly on the limit.
    const uint64_t left = limit > board.nodeCount ? limit - board.nodeCount : 1;
    // With a limit of 5000, 4800 nodes counted and an interval of 1000, left is 200 and the
    // countdown becomes 200.
    if (left < static_cast<uint64_t>(interval)) board.pollCountdown = static_cast<int32_t>(left);
}

void checkTimeAndInput() {
    // Rearmed before the tests, so that each way out leaves a countdown set.
    armPollCountdown();
    if (searchLimits.nodes != 0 && board.nodeCount >= searchLimits.nodes) {
        board.stopSearch = 1;
        return;
    }
    if (!searchLimits.infinite && searchElapsedMs() > searchLimits.timeMs) {
        board.stopSearch = 1;
        return;
    }
    if (searchHooks->pollInput()) board.stopSearch = 1;
}
