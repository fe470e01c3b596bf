#include "frontend/bench.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "frontend/benchpositions.h"
#include "board/hashkeys.h"
#include "frontend/fen.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"
#include "util/timer.h"
#include "search/searchlimits.h"

namespace {

// The keys are drawn from the clock at start-up; the table's contents, and so the strong
// search's count, depend on them.
constexpr uint32_t BENCH_KEY_SEED = 1;

}  // namespace

int runBench(SearchType type) {
    // Silent, with the built-in parameters: the ini file does not change the signature.
    searchHooks = &SILENT_SEARCH_HOOKS;
    initSearchParams();
    searchType = type;
    const bool strong = type == SearchType::STRONG;
    if (strong) {
        resizeTable(DEFAULT_TABLE_MB);
        initKeysFromSeed(BENCH_KEY_SEED);
    }
    Timer timer;
    timer.zero();
    timer.start();
    uint64_t totalNodes = 0;
    uint64_t totalMs = 0;
    for (const BenchPosition& position : BENCH_POSITIONS) {
        setupFen(position.placement, position.side, position.castling, position.ep, position.fifty);
        SearchLimits limits;
        limits.depth = strong ? position.strongDepth : position.depth;
        limits.timeMs = 1000000000;   // the depth ends every search
        if (strong) clearStrongSearch();
        const uint64_t startMs = timer.elapsedMs();
        findBestMove(limits);
        const uint64_t ms = timer.elapsedMs() - startMs;
        totalNodes += board.nodeCount;
        totalMs += ms;
        std::printf("%-10s depth %2d %10" PRIu64 " nodes %6" PRIu64 " ms\n", position.name, limits.depth,
                    board.nodeCount, ms);
    }
    std::printf("%" PRIu64 " nodes %" PRIu64 " nps\n", totalNodes, totalNodes * 1000 / (totalMs > 0 ? totalMs : 1));
    std::fflush(stdout);
    return 0;
}
