// The search signature: fixed positions searched to fixed depths, and the node count of
// each. Any change to move generation, ordering, pruning or evaluation that changes the
// tree changes a count; making the same work faster does not.
#include <gtest/gtest.h>

#include <string>

#include "board/board.h"
#include "frontend/benchpositions.h"
#include "frontend/settings.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "testsupport.h"

namespace {

// The node count of each bench position at its signature depth, in the table's order.
constexpr uint64_t SIGNATURE_NODES[] = {488951, 579897, 324507, 1302730, 363367, 158033};
static_assert(sizeof SIGNATURE_NODES / sizeof SIGNATURE_NODES[0] == BENCH_POSITIONS.size(), "one count a position");
constexpr uint64_t SIGNATURE_TOTAL = 3217485;

TEST(Signature, FixedDepthNodeCounts) {
    initEngineOnce();
    initSettings();
    searchHooks = &SILENT_SEARCH_HOOKS;
    uint64_t total = 0;
    for (size_t i = 0; i < BENCH_POSITIONS.size(); ++i) {
        const BenchPosition& p = BENCH_POSITIONS[i];
        setFen(std::string(p.placement) + " " + p.side + " " + p.castling + " " + p.ep + " " + std::to_string(p.fifty));
        SearchLimits limits;
        limits.depth = p.signatureDepth;
        limits.timeMs = 1000000000;   // the depth ends every search
        const Move move = findBestMove(limits);
        EXPECT_NE(move.moveInt, 0u) << p.name;
        EXPECT_EQ(board.nodeCount, SIGNATURE_NODES[i]) << p.name;
        total += board.nodeCount;
    }
    EXPECT_EQ(total, SIGNATURE_TOTAL);
    initSettings();
}

}  // namespace
