#include "frontend/bench.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "frontend/benchpositions.h"
#include "frontend/fen.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "util/timer.h"
#include "search/searchlimits.h"

int runBench() {
    // Silent, with the built-in parameters: the ini file does not change the signature.
    searchHooks = &SILENT_SEARCH_HOOKS;
    initSearchParams();
    Timer timer;
    timer.zero();
    timer.start();
    uint64_t totalNodes = 0;
    uint64_t totalMs = 0;
    for (const BenchPosition& position : BENCH_POSITIONS) {
        setupFen(position.placement, position.side, position.castling, position.ep, position.fifty);
        SearchLimits limits;
        limits.depth = position.depth;
        limits.timeMs = 1000000000;   // the depth ends every search
        const uint64_t startMs = timer.elapsedMs();
        findBestMove(limits);
        const uint64_t ms = timer.elapsedMs() - startMs;
        totalNodes += board.nodeCount;
        totalMs += ms;
        std::printf("%-10s depth %2d %10" PRIu64 " nodes %6" PRIu64 " ms\n", position.name, position.depth,
                    board.nodeCount, ms);
    }
    std::printf("%" PRIu64 " nodes %" PRIu64 " nps\n", totalNodes, totalNodes * 1000 / (totalMs > 0 ? totalMs : 1));
    std::fflush(stdout);
    return 0;
}
