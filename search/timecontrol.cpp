// The clock and input check made every POLL_INTERVAL nodes of a search.
#include "board/board.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"

void armPollCountdown() {
    board.pollCountdown = POLL_INTERVAL;
    if (maxSearchNodes == 0) return;
    // The check falls exactly on the limit.
    const uint64_t left = maxSearchNodes > board.nodeCount ? maxSearchNodes - board.nodeCount : 1;
    if (left < static_cast<uint64_t>(POLL_INTERVAL)) board.pollCountdown = static_cast<int64_t>(left);
}

void checkTimeAndInput() {
    armPollCountdown();
    if (maxSearchNodes != 0 && board.nodeCount >= maxSearchNodes) {
        board.stopSearch = 1;
        return;
    }
    if (!infiniteSearch && searchElapsedMs() > board.maxSearchTime) {
        board.stopSearch = 1;
        return;
    }
    if (searchHooks->pollInput()) board.stopSearch = 1;
}
