// The strong search: mates found at their distance, a stalemate not walked into, draws by
// rule inside the tree, the depth and node limits kept exactly, the same count twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/board.h"
#include "board/hashkeys.h"
#include "board/notation.h"
#include "eval/evaluate.h"
#include "frontend/settings.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"
#include "testsupport.h"

namespace {

// DRASK_KEY_SEED, to rerun the tests with other keys; 1 by default.
uint32_t keySeed() {
    const char* text = std::getenv("DRASK_KEY_SEED");
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 1u;
}

int lastDepth = 0;
int lastScore = 0;
void keepLine(const SearchReport& report) {
    lastDepth = report.depth;
    lastScore = report.score;
}
SearchHooks recordingHooks() {
    SearchHooks hooks = SILENT_SEARCH_HOOKS;
    hooks.searchLine = keepLine;
    return hooks;
}
const SearchHooks RECORDING_HOOKS = recordingHooks();

std::string coordinates(Move move) {
    char text[8];
    moveToCoordinates(move, text);
    return text;
}

class StrongSearchTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        // The keys come from the clock; the table's contents depend on them.
        initKeysFromSeed(keySeed());
        searchHooks = &RECORDING_HOOKS;
        searchType = SearchType::STRONG;
        ASSERT_TRUE(resizeTable(1));
        clearStrongSearch();
        nodeLimit = 0;
        lastDepth = lastScore = 0;
    }
    void TearDown() override {
        initSettings();
        resizeTable(DEFAULT_TABLE_MB);
    }
    Move search(const char* fen, int depth) {
        setFen(fen);
        SearchLimits limits;
        limits.depth = depth;
        limits.timeMs = 1000000000;
        limits.nodes = nodeLimit;
        return findBestMove(limits);
    }
    uint64_t nodeLimit = 0;
};

// A mate in n for the side to move scores MATE_SCORE + 2 - 2n.
int mateIn(int moves) { return MATE_SCORE + 2 - 2 * moves; }

}  // namespace

TEST_F(StrongSearchTest, MatesAreFoundAtTheirDistance) {
    struct Case {
        const char* fen;
        int depth;
        const char* move;   // nullptr: more than one move mates as fast
        int moves;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 6, "a1a8", 1},
        {"1r4k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1", 8, "e2e8", 2},
        {"6k1/pp4p1/2p5/2bp4/8/P5Pb/1P3rrP/2BRRN1K b - - 0 1", 8, "g2g1", 2},
        {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", 10, "f6a6", 3},
        {"2q1nk1r/4Rp2/1ppp1P2/6Pp/3p1B2/3P3P/PPP1Q3/6K1 w - - 0 1", 12, "e7e8", 5},
        // King and queen against king: the mate needs the kings to meet (with the strong
        // evaluation, the reductions and the quiet moves scored when their stage comes, 16
        // plies find a mate in 8, 20 a mate in 7, 24 the mate in 6).
        {"8/8/8/8/8/2k5/8/K6Q w - - 0 1", 24, nullptr, 6},
    };
    for (const Case& c : cases) {
        clearStrongSearch();
        const Move best = search(c.fen, c.depth);
        if (c.move) EXPECT_EQ(coordinates(best), c.move) << c.fen;
        EXPECT_EQ(lastScore, mateIn(c.moves)) << c.fen;
    }
}

// Captures that lose by exchange and win by what follows: a search that cut such
// captures short (reduced them as late moves) played the second move named here at
// these depths.
TEST_F(StrongSearchTest, ASacrificeTheExchangeCountRejectsIsPlayed) {
    struct Case {
        const char* fen;
        int depth;
        const char* move;
    };
    const Case cases[] = {
        // Qxh5: the queen for a knight, then Qxh6 and mate (played instead: Qd2).
        {"b4r1k/pq2rp2/1p1bpn1p/3PN2n/2P2P2/P2B3K/1B2Q2N/3R2R1 w - - 0 1", 12, "e2h5"},
        // Rxd7: the exchange for a knight and the attack on f6 (instead: Ba2).
        {"r1b1r1k1/pp1nqp2/2p1p1pp/8/4N3/P1Q1P3/1P3PPP/1BRR2K1 w - - 0 1", 12, "d1d7"},
    };
    for (const Case& c : cases) {
        clearStrongSearch();
        EXPECT_EQ(coordinates(search(c.fen, c.depth)), c.move) << c.fen;
    }
}

// Key moves that check from the root, found at these depths; a search that reduced root
// checks as late moves played the move named last at the same depth (in some of them,
// as the ordering and the weights change) and found the key move a ply or more deeper.
TEST_F(StrongSearchTest, ACheckFromTheRootIsSearchedToFullDepth) {
    struct Case {
        const char* fen;
        int depth;
        const char* move;
        const char* reducedPlayed;   // the reducing search's move, for the record
    };
    const Case cases[] = {
        {"8/8/2R5/1p2qp1k/1P2r3/2PQ2P1/5K2/8 w - - 0 1", 10, "d3d1", "c6c5"},                   // Qd1+
        {"8/p7/1ppk1n2/5ppp/P1PP4/2P1K1P1/5N1P/8 b - - 0 1", 9, "f6g4", "h5h4"},                 // Ng4+
        {"rnb3kr/ppp2ppp/1b6/3q4/3pN3/Q4N2/PPP2KPP/R1B1R3 w - - 0 1", 9, "e4f6", "f2g1"},        // Nf6+
        {"6k1/5p2/p3p3/1p3qp1/2p1Qn2/2P1R3/PP1r1PPP/4R1K1 b - - 0 1", 9, "f4h3", "f5e4"},      // Nh3+
        {"5rk1/ppq2ppp/2p5/4bN2/4P3/6Q1/PPP2PPP/3R2K1 w - - 0 1", 10, "f5h6", "f2f4"},         // Nh6+
        {"1b5k/7P/p1p2np1/2P2p2/PP3P2/4RQ1R/q2r3P/6K1 w - - 0 1", 10, "e3e8", "e3e1"},        // Re8+
        {"2r2b1r/p1Nk2pp/3p1p2/N2Qn3/4P3/q6P/P4PP1/1R3K1R w - - 0 1", 10, "d5e6", "c7e6"},     // Qe6+
        {"r1b2rk1/p4ppp/1p1Qp3/4P2N/1P6/8/P3qPPP/3R1RK1 w - - 0 1", 9, "h5f6", "f2f3"},       // Nf6+
    };
    for (const Case& c : cases) {
        clearStrongSearch();
        const std::string best = coordinates(search(c.fen, c.depth));
        EXPECT_EQ(best, c.move) << c.fen << " depth " << c.depth << " (a reducing search played " << c.reducedPlayed << ")";
    }
}

// Every quiet queen or king move that keeps a7, b7 and b8 covered stalemates; b7 mates.
TEST_F(StrongSearchTest, TheMateIsPlayedNotTheStalemate) {
    const Move best = search("k7/8/1QK5/8/8/8/8/8 w - - 0 1", 8);
    EXPECT_EQ(coordinates(best), "b6b7");
    EXPECT_EQ(lastScore, mateIn(1));
}

// Lost but for a perpetual check: Qe8+ Kh7 Qh5+ Kg8 comes round again, and a position
// repeated inside the tree scores the draw.
TEST_F(StrongSearchTest, ARepetitionInsideTheTreeIsADraw) {
    const Move best = search("6k1/6p1/8/7Q/8/8/qr4PP/7K w - - 0 1", 10);
    EXPECT_EQ(coordinates(best), "h5e8");
    EXPECT_EQ(lastScore, DRAW_SCORE) << coordinates(best);
}

TEST_F(StrongSearchTest, FiftyMovesWithoutCaptureOrPawnMoveScoreTheDraw) {
    // White's rook is far ahead, but the count stands at 99: any quiet move draws, and
    // no capture or pawn move is on the board.
    const Move best = search("7k/8/8/8/8/8/8/R6K w - - 99 80", 6);
    EXPECT_NE(best.moveInt, 0u);
    EXPECT_EQ(lastScore, DRAW_SCORE);
}

TEST_F(StrongSearchTest, TheDepthLimitIsTheLastIteration) {
    for (int depth : {1, 2, 5, 9}) {
        clearStrongSearch();
        search("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", depth);
        EXPECT_EQ(lastDepth, depth);
    }
}

TEST_F(StrongSearchTest, TheNodeLimitIsKeptExactly) {
    for (uint64_t limit : {1ULL, 777ULL, 4000ULL, 123457ULL}) {
        clearStrongSearch();
        nodeLimit = limit;
        search("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 40);
        EXPECT_EQ(board.nodeCount, limit);
        EXPECT_TRUE(boardIsConsistent()) << boardProblems();
    }
}

// From an emptied table and forgotten ordering the search is the same search.
TEST_F(StrongSearchTest, TheSameSearchCountsTheSameNodes) {
    const char* fen = "r1b1kb1r/1pqp1ppp/p1n1pn2/8/3NP3/2N1B3/PPP1BPPP/R2QK2R w KQkq - 4 9";
    search(fen, 10);
    const uint64_t first = board.nodeCount;
    const Move firstMove = board.bestLine[0];
    clearStrongSearch();
    search(fen, 10);
    EXPECT_EQ(board.nodeCount, first);
    EXPECT_EQ(board.bestLine[0], firstMove);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}

// The classic search ignores the table: its count is the same with the table full or empty.
TEST_F(StrongSearchTest, TheClassicSearchIgnoresTheTable) {
    const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    searchType = SearchType::CLASSIC;
    search(fen, 5);
    const uint64_t empty = board.nodeCount;
    searchType = SearchType::STRONG;
    search(fen, 10);
    searchType = SearchType::CLASSIC;
    search(fen, 5);
    EXPECT_EQ(board.nodeCount, empty);
}
