// The search signature: fixed positions searched to fixed depths, and the node count of
// each. Any change to move generation, ordering, pruning or evaluation that changes the
// tree changes a count; making the same work faster does not.
#include <gtest/gtest.h>

#include "board/board.h"
#include "frontend/settings.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "testsupport.h"

namespace {

struct SignatureCase {
    const char* name;
    const char* fen;
    int depth;
    uint64_t nodes;
};

const SignatureCase SIGNATURE[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 8, 488951},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 6, 579897},
    {"sicilian", "r1b1kb1r/1pqp1ppp/p1n1pn2/8/3NP3/2N1B3/PPP1BPPP/R2QK2R w KQkq - 4 8", 6, 324507},
    {"rook-end", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 10, 1302730},
    {"queen-end", "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4 w - - 0 1", 8, 363367},
    {"minor-end", "8/3k4/3p4/p2P1p2/P2P1P2/5K2/3B4/5b2 w - - 0 1", 12, 158033},
};
constexpr uint64_t SIGNATURE_TOTAL = 3217485;

TEST(Signature, FixedDepthNodeCounts) {
    initEngineOnce();
    initSettings();
    searchHooks = &SILENT_SEARCH_HOOKS;
    uint64_t total = 0;
    for (const SignatureCase& c : SIGNATURE) {
        setFen(c.fen);
        board.maxSearchDepth = c.depth;
        board.maxSearchTime = 1000000000;   // the depth ends every search
        const Move move = findBestMove();
        EXPECT_NE(move.moveInt, 0u) << c.name;
        EXPECT_EQ(board.nodeCount, c.nodes) << c.name;
        total += board.nodeCount;
    }
    EXPECT_EQ(total, SIGNATURE_TOTAL);
    initSettings();
    board.maxSearchDepth = 16;
    board.maxSearchTime = 2000;
}

}  // namespace
