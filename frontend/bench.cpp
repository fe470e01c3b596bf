#include "frontend/bench.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "board/hashkeys.h"
#include "frontend/fen.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"
#include "util/timer.h"

namespace {

struct BenchPosition {
    const char* name;
    // The FEN's placement, side, castling and en-passant fields, and its half-move count.
    const char* placement;
    const char* side;
    const char* castling;
    const char* ep;
    int fifty;
    int depth;
    int strongDepth;   // the strong search's depth: it prunes and reduces, and goes deeper in the time
};

// Openings, a middlegame and endgames, at depths of a few tenths of a second each.
const BenchPosition BENCH_POSITIONS[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "w", "KQkq", "-", 0, 9, 18},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", "w", "KQkq", "-", 0, 7, 15},
    {"sicilian", "r1b1kb1r/1pqp1ppp/p1n1pn2/8/3NP3/2N1B3/PPP1BPPP/R2QK2R", "w", "KQkq", "-", 4, 7, 15},
    {"rook-end", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8", "w", "-", "-", 0, 11, 22},
    {"queen-end", "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4", "w", "-", "-", 0, 10, 18},
    {"minor-end", "8/3k4/3p4/p2P1p2/P2P1P2/5K2/3B4/5b2", "w", "-", "-", 0, 14, 26},
};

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
        // The keys are drawn from the clock at start-up; the table's contents, and so the
        // count, depend on them.
        initKeysFromSeed(BENCH_KEY_SEED);
    }
    Timer timer;
    timer.zero();
    timer.start();
    uint64_t totalNodes = 0;
    uint64_t totalMs = 0;
    for (const BenchPosition& position : BENCH_POSITIONS) {
        setupFen(position.placement, position.side, position.castling, position.ep, position.fifty);
        board.maxSearchDepth = strong ? position.strongDepth : position.depth;
        if (strong) clearStrongSearch();
        board.maxSearchTime = 1000000000;   // the depth ends every search
        const uint64_t startMs = timer.elapsedMs();
        findBestMove();
        const uint64_t ms = timer.elapsedMs() - startMs;
        totalNodes += board.nodeCount;
        totalMs += ms;
        std::printf("%-10s depth %2d %10" PRIu64 " nodes %6" PRIu64 " ms\n", position.name, board.maxSearchDepth,
                    board.nodeCount, ms);
    }
    std::printf("%" PRIu64 " nodes %" PRIu64 " nps\n", totalNodes, totalNodes * 1000 / (totalMs > 0 ? totalMs : 1));
    std::fflush(stdout);
    return 0;
}
