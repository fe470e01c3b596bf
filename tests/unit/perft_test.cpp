// Perft: leaf counts of the legal-move tree against published figures and against
// counts of a reference engine for positions chosen for their special moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "movegen/perft.h"
#include "testsupport.h"

namespace {

// One row is one test: nodes is the number of leaves at exactly that depth, not the sum over
// shallower depths. Several rows share a position, so the shallowest failing row shows how few
// plies are enough to reach a wrong count.
struct PerftCase {
    const char* name;
    const char* fen;
    int depth;
    uint64_t nodes;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PerftCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const PerftCase& c, std::ostream* out) { *out << c.name << " depth " << c.depth; }

// The standard test positions with their published counts, at depths that keep the run
// short; the deeper counts are in the benchmark.
const PerftCase PUBLISHED[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, 20},
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2, 400},
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902},
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, 48},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 1, 14},
    {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 1, 6},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
    {"promotions mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 1, 6},
    {"promotions mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
    {"talkchess", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 1, 44},
    {"talkchess", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"talkchess", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 1, 46},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
};

// Positions for one special rule each; counts from Stockfish's "go perft".
const PerftCase SPECIAL[] = {
    {"en passant would expose the king on the rank", "8/8/8/r2Pp2K/8/8/4k3/8 w - e6 0 1", 1, 6},
    {"en passant would expose the king on the rank", "8/8/8/r2Pp2K/8/8/4k3/8 w - e6 0 1", 5, 98420},
    {"en passant beside a rook and a king", "8/8/3p4/KPp4r/1R3pPk/8/4P3/8 w - c6 0 1", 1, 16},
    {"en passant beside a rook and a king", "8/8/3p4/KPp4r/1R3pPk/8/4P3/8 w - c6 0 1", 5, 744201},
    {"black en passant exposing its king", "8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", 1, 6},
    {"black en passant exposing its king", "8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", 5, 117741},
    {"en passant next to a bishop", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 5, 206379},
    {"promotions with capture", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 1, 24},
    {"promotions with capture", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 4, 182838},
    {"promotions with capture", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 5, 3605103},
    {"castling both ways", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 1, 26},
    {"castling both ways", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 4, 314346},
    {"castling both ways", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 5, 7594526},
    {"castling through attacked squares", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4, 1274206},
    {"castling through attacked squares", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 4, 1720476},
    {"castling out of check", "r3k2r/8/8/8/4q3/8/8/R3K2R w KQkq - 0 1", 1, 4},
    {"castling out of check", "r3k2r/8/8/8/4q3/8/8/R3K2R w KQkq - 0 1", 4, 163887},
    {"b1 attacked, queen-side castling allowed", "1r2k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", 1, 26},
    {"b1 attacked, queen-side castling allowed", "1r2k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", 4, 334705},
    {"rights lost by capture on the corner", "r3k2r/8/8/8/8/8/6p1/R3K2R b KQkq - 0 1", 1, 34},
    {"rights lost by capture on the corner", "r3k2r/8/8/8/8/8/6p1/R3K2R b KQkq - 0 1", 4, 364372},
    {"rights lost by capture on the corner", "r3k2r/8/8/8/8/8/6p1/R3K2R b KQkq - 0 1", 5, 10522539},
    {"218 legal moves", "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", 1, 218},
    {"218 legal moves", "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", 4, 85043},
};

// Length of the leading part of Board that has to come back byte for byte. A field declared before
// moveStack is therefore compared after each unmake, while one declared from moveStack on is
// scratch to these tests and needs a check of its own.
constexpr size_t POSITION_BYTES = offsetof(Board, moveStack);

// Starts the root's move list at the bottom of the move stack. Go through this rather than
// perftFrom directly, or the root would use whatever start the previous test left.
uint64_t runPerft(int depth) {
    board.plyStart[0] = 0;
    return perftFrom(0, depth);
}

class PublishedPerft : public testing::TestWithParam<PerftCase> {
protected:
    void SetUp() override { initEngineOnce(); }
};

// A type of its own, though equal to PublishedPerft, because a TEST_P suite is tied to its
// fixture: this keeps the two tables apart in the test names.
class SpecialPerft : public testing::TestWithParam<PerftCase> {
protected:
    void SetUp() override { initEngineOnce(); }
};

void checkCount(const PerftCase& c) {
    setFen(c.fen);
    // Static storage keeps this copy of the whole Board, move stack included, off the call stack.
    static Board before;
    before = board;
    EXPECT_EQ(runPerft(c.depth), c.nodes);
    EXPECT_EQ(std::memcmp(&board, &before, POSITION_BYTES), 0) << "the position changed";
    EXPECT_EQ(board.linePlies, before.linePlies);
    // Outside the compared bytes, so checked by itself: deeper plies have their own entries, and
    // the root's start must still be 0.
    EXPECT_EQ(board.plyStart[0], 0);
}

// Perft that checks every invariant after every make and the byte-exact position after
// every unmake.
uint64_t checkedPerft(int ply, int depth, bool* sound) {
    // Needs depth of at least 1, since the recursion ends only where depth equals 1, and needs
    // plyStart[ply] set by the caller.
    const int start = board.plyStart[ply];
    const int end = generateMoves(start);
    // The child reads this as its own start, so its moves go above this ply's. Set after the
    // recursion instead, the child could overwrite the moves still to be tried here.
    board.plyStart[ply + 1] = end;
    uint64_t nodes = 0;
    // One snapshot serves all the moves of this node, as each unmake must lead back to the same
    // bytes. Every level of the recursion holds its own.
    unsigned char before[POSITION_BYTES];
    std::memcpy(before, &board, POSITION_BYTES);
    // The flag is shared by all levels, so one failure at any depth ends the whole walk instead of
    // reporting the same fault at thousands of nodes.
    for (int i = start; i < end && *sound; i++) {
        const Move m = board.moveStack[i];
        makeMove(m);
        // Runs before the legality test, so positions after moves that leave the king attacked are
        // checked too.
        const std::string problems = boardProblems();
        if (!problems.empty()) {
            ADD_FAILURE() << "after move 0x" << std::hex << m.moveInt << ": " << problems;
            *sound = false;
        }
        // generateMoves may list moves that leave the mover's own king in check. They add nothing
        // to the count but are still unmade and compared below.
        if (!leftInCheck()) nodes += depth == 1 ? 1 : checkedPerft(ply + 1, depth - 1, sound);
        unmakeMove(m);
        if (std::memcmp(&board, before, POSITION_BYTES) != 0) {
            ADD_FAILURE() << "move 0x" << std::hex << m.moveInt << " not undone";
            *sound = false;
        }
    }
    // After a failure this is only a partial count, so the caller's comparison will usually fail
    // as well.
    return nodes;
}

}  // namespace

TEST_P(PublishedPerft, Count) { checkCount(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Positions, PublishedPerft, testing::ValuesIn(PUBLISHED));

TEST_P(SpecialPerft, Count) { checkCount(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Positions, SpecialPerft, testing::ValuesIn(SPECIAL));

TEST(PerftTest, InvariantsHoldAtEveryNode) {
    initEngineOnce();
    struct Shallow { const char* fen; int depth; uint64_t nodes; };
    // Depths are kept low because each move costs a full invariant check and a comparison. Three
    // rows, such as 97862 at depth 3, repeat counts from PUBLISHED, which holds this walk and
    // perftFrom to the same numbers.
    const Shallow cases[] = {
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
        {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 3, 9483},
        {"8/8/3p4/KPp4r/1R3pPk/8/4P3/8 w - c6 0 1", 3, 3338},
    };
    for (const Shallow& c : cases) {
        SCOPED_TRACE(c.fen);
        setFen(c.fen);
        // checkedPerft is called without runPerft here, so the root's start must be set by hand.
        board.plyStart[0] = 0;
        bool sound = true;
        EXPECT_EQ(checkedPerft(0, c.depth, &sound), c.nodes);
    }
}

TEST(PerftTest, DepthZeroCountsThePositionItself) {
    initEngineOnce();
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(runPerft(0), 1u);
    setFen("R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 1");   // mated: no legal move
    EXPECT_EQ(runPerft(0), 1u);
    EXPECT_EQ(runPerft(1), 0u);
    // A line that ends early adds nothing: only nodes at the full depth count, so mate at the root
    // gives 0 at depth 3 as it does at depth 1.
    EXPECT_EQ(runPerft(3), 0u);
}

// Rights, or an en passant square, that no move can use change nothing in the tree.
TEST(PerftTest, UnusableRightsAndSquaresCountAsAbsent) {
    initEngineOnce();
    struct Pair { const char* with; const char* without; int depth; };
    // In turn: no rooks, the white king off e1, knights but no rooks, e6 behind a pawn still on
    // e7, and e3 with White itself to move. The second pair keeps kq on both sides because Black's
    // rights there are real.
    const Pair pairs[] = {
        {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 4},
        {"r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R2K3R w kq - 0 1", 3},
        {"1n2k1n1/8/8/8/8/8/8/1N2K1N1 w KQkq - 0 1", "1n2k1n1/8/8/8/8/8/8/1N2K1N1 w - - 0 1", 4},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4},
        {"rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1",
         "rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4},
    };
    for (const Pair& p : pairs) {
        setFen(p.without);
        // The plain position supplies the expected count, so no figures need to be kept here.
        const uint64_t expected = runPerft(p.depth);
        setFen(p.with);
        bool sound = true;
        board.plyStart[0] = 0;
        EXPECT_EQ(checkedPerft(0, p.depth, &sound), expected) << p.with;
    }
}

TEST(PerftTest, CrowdedPositionsStayInBounds) {
    initEngineOnce();
    // These exceed any material a game can reach; the third has 32 white queens. In the last, the
    // pawns are blocked straight ahead and promote by capturing.
    const char* fens[] = {
        "QQQQQQQQ/Q7/8/4k3/8/8/q7/qqqqqqqK w - - 0 1",
        "QQQQQQQQ/QQQQQQQ1/7k/8/8/K7/1qqqqqqq/qqqqqqqq w - - 0 1",
        "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/8/8/8/K6k w - - 0 1",
        "rnbqkbnr/PPPPPPPP/8/8/8/8/pppppppp/RNBQKBNR w KQkq - 0 1",
    };
    static Board before;
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        setFen(fen);
        before = board;
        // The count is dropped, as there is no reference figure; what matters is what the walk
        // leaves behind.
        runPerft(3);
        EXPECT_EQ(std::memcmp(&board, &before, POSITION_BYTES), 0);
        for (int p = 0; p < MAX_PLY; p++) {
            EXPECT_GE(board.plyStart[p], 0);
            // Equality is allowed: a start equal to the size marks an empty list at the very end
            // of the stack.
            EXPECT_LE(board.plyStart[p], MOVE_STACK_SIZE);
        }
    }
}

TEST(PerftTest, DeepPlyIndexesAreRefused) {
    initEngineOnce();
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // plyStart[ply + 1] must exist: the last ply cannot be counted from.
    board.plyStart[MAX_PLY - 1] = 0;
    EXPECT_EQ(perft(MAX_PLY - 1, 1), 0u);
    // A negative ply or depth also gives 0, which differs from depth 0, where the position itself
    // counts as 1.
    EXPECT_EQ(perft(-1, 1), 0u);
    EXPECT_EQ(perft(0, -3), 0u);
    board.plyStart[MAX_PLY - 2] = 0;
    // The deepest ply that can still be counted from: its child's start goes into the last entry,
    // MAX_PLY - 1. The 20 are 16 pawn moves and 4 knight moves.
    EXPECT_EQ(perft(MAX_PLY - 2, 1), 20u);
}
