// The search: the driver's iterations and early ends, the full-width and quiescence
// searches, move ordering, and the bounds of the per-ply arrays (what the front ends show
// of it: searchoutput_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "eval/evaluate.h"
#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/settings.h"
#include "frontend/xboard.h"
#include "frontend/xboardclock.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchparams.h"
#include "testsupport.h"
#include "search/searchlimits.h"

namespace {

// Mate in one (Ra8#), mate in two (Re8+ Rxe8 Rxe8#), every move allows mate in one
// (Qf8# or Qg7# after a4 or b4), one legal move (a4), stalemate.
const char* const MATE_IN_ONE = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
const char* const MATE_IN_TWO = "1r4k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1";
const char* const MATED_NEXT = "7k/5Q2/6K1/pp6/8/8/8/8 b - - 0 1";
const char* const FORCED = "7k/5Q2/6K1/p7/8/8/8/8 b - - 0 1";
const char* const STALEMATE = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
const char* const MIDDLEGAME = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
// 218 legal moves, the most any position has.
const char* const CROWDED = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1";
// Captures and checks everywhere.
const char* const KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

class SearchTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        showProgress = 0;
        board.maxSearchDepth = 8;   // beyond every early end tested here
        board.maxSearchTime = 1000000000;   // no time-out during a test
    }
    void TearDown() override {
        initSettings();
        board.maxSearchDepth = DEFAULT_SEARCH_DEPTH;
        board.maxSearchTime = DEFAULT_SEARCH_TIME_MS;
    }
};

struct SearchRun {
    Move move;
    std::string output;
};

SearchRun runSearch(const SearchLimits& limits = settingsLimits()) {
    testing::internal::CaptureStdout();
    const Move move = findBestMove(limits);
    return {move, testing::internal::GetCapturedStdout()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) result.push_back(line);
    return result;
}

// The depth of a console search line, or 0 for another line.
int lineDepth(const std::string& line) {
    int depth = 0;
    char sign = 0;
    return std::sscanf(line.c_str(), "%5d %c", &depth, &sign) == 2 && (sign == '+' || sign == '-') ? depth : 0;
}

int deepestLine(const std::string& output) {
    int deepest = 0;
    for (const std::string& line : lines(output)) deepest = std::max(deepest, lineDepth(line));
    return deepest;
}

}  // namespace

// ---------------------------------------------------------------- driver

TEST_F(SearchTest, MateInOneScoresFullMateAtDepthOneAndEndsThere) {
    setFen(MATE_IN_ONE);
    const SearchRun run = runSearch();
    EXPECT_EQ(coordinateText(run.move), "a1a8");
    const std::vector<std::string> out = lines(run.output);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], "depth  score   nodes     time  knps PV");
    EXPECT_EQ(out.back().substr(0, 14), "    1 +200.00 ");
    EXPECT_NE(out.back().find("Ra8# "), std::string::npos);
    EXPECT_EQ(deepestLine(run.output), 1);
}

TEST_F(SearchTest, MateInTwoIsFoundAndEndsAtDepthThree) {
    setFen(MATE_IN_TWO);
    const SearchRun run = runSearch();
    EXPECT_EQ(coordinateText(run.move), "e2e8");
    const std::vector<std::string> out = lines(run.output);
    EXPECT_EQ(out.back().substr(0, 14), "    3 +199.98 ");
    EXPECT_NE(out.back().find("Re8+ Rxe8 Rxe8# "), std::string::npos);
    EXPECT_EQ(deepestLine(run.output), 3);
}

TEST_F(SearchTest, EveryMoveAllowingMateEndsAtDepthTwo) {
    setFen(MATED_NEXT);
    const SearchRun run = runSearch();
    EXPECT_NE(run.move.moveInt, 0u);
    EXPECT_EQ(lines(run.output).back().substr(0, 14), "    2 -199.99 ");
    EXPECT_EQ(deepestLine(run.output), 2);
}

TEST_F(SearchTest, ForcedMoveIsPlayedWithoutSearching) {
    struct Case {
        int xboard, post;
        const char* output;
    };
    const Case cases[] = {
        {0, 1, "forced move: a4\n"},
        {1, 1, "forced move: a4\n0 0 0 0 a4\n"},
        {1, 0, "forced move: a4\n"},
    };
    for (const Case& c : cases) {
        setFen(FORCED);
        setXboardMode(c.xboard);
        postThinking = c.post;
        board.nodeCount = 777;   // left as the last search left it
        const SearchRun run = runSearch();
        EXPECT_EQ(coordinateText(run.move), "a5a4");
        EXPECT_EQ(run.output, c.output) << "xboard " << c.xboard << " post " << c.post;
        EXPECT_EQ(board.nodeCount, 777u);
    }
}

TEST_F(SearchTest, FinishedGameReturnsTheEmptyMoveWithOnlyTheResult) {
    setFen(STALEMATE);
    const SearchRun run = runSearch();
    EXPECT_EQ(run.move.moveInt, 0u);
    EXPECT_EQ(run.output, "1/2-1/2 {stalemate}\n");
}

TEST_F(SearchTest, DepthLimitEndsTheSearchAndLeavesTheBoardAsItWas) {
    setFen(MIDDLEGAME);
    const uint64_t key = board.hashKey;
    board.maxSearchDepth = 4;
    const SearchRun run = runSearch();
    EXPECT_EQ(deepestLine(run.output), 4);
    EXPECT_EQ(board.hashKey, key);
    EXPECT_EQ(board.linePlies, 0);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
    // The returned move is the first of the last line shown.
    EXPECT_EQ(run.move, board.bestLine[0]);
    EXPECT_NE(findMove(coordinateText(run.move)).moveInt, 0u);
}

TEST_F(SearchTest, NoIterationStartsOnceTheStopFractionIsSpent) {
    setFen(MIDDLEGAME);
    board.maxSearchDepth = 5;
    STOP_FRAC = -1.0;   // any elapsed time is beyond it
    const SearchRun run = runSearch();
    EXPECT_EQ(lines(run.output).back(), "    ok");
    EXPECT_EQ(deepestLine(run.output), 1);
    EXPECT_NE(run.move.moveInt, 0u);

    SearchLimits infinite = settingsLimits();
    infinite.infinite = true;   // analysis: no time rule
    const SearchRun analysis = runSearch(infinite);
    EXPECT_EQ(deepestLine(analysis.output), 5);
    EXPECT_EQ(analysis.output.find("    ok"), std::string::npos);
}

TEST_F(SearchTest, ThinkingOutputOffKeepsTheSameMove) {
    setFen(MIDDLEGAME);
    board.maxSearchDepth = 4;
    setXboardMode(1);
    postThinking = 1;
    engineTimeMs = opponentTimeMs = 100000000;   // a budget far beyond this search
    const SearchRun posted = runSearch();
    const uint64_t nodes = board.nodeCount;
    postThinking = 0;
    const SearchRun quiet = runSearch();
    EXPECT_EQ(quiet.output, "");
    EXPECT_EQ(quiet.move, posted.move);
    EXPECT_EQ(board.nodeCount, nodes);
    // Protocol form: no header, no "ok", no console padding after the line.
    const std::vector<std::string> out = lines(posted.output);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(posted.output.find("depth  score"), std::string::npos);
    int depth = 0, score = 0, centis = 0;
    unsigned long long count = 0;
    ASSERT_EQ(std::sscanf(out.back().c_str(), "%d %d %d %llu", &depth, &score, &centis, &count), 4);
    EXPECT_EQ(depth, 4);
    EXPECT_EQ(count, nodes);
    EXPECT_NE(out.back().substr(out.back().size() - 2), "  ");
}

TEST_F(SearchTest, TheSameSearchCountsTheSameNodes) {
    // Nothing in the search depends on the clock or on an earlier search.
    setFen(KIWIPETE);
    board.maxSearchDepth = 5;
    const SearchRun first = runSearch();
    const uint64_t nodes = board.nodeCount;
    setFen(MIDDLEGAME);
    runSearch();
    setFen(KIWIPETE);
    const SearchRun second = runSearch();
    EXPECT_EQ(board.nodeCount, nodes);
    EXPECT_EQ(second.move, first.move);
}

// ---------------------------------------------------------------- pvSearch

TEST_F(SearchTest, TerminalScores) {
    struct Case {
        const char* fen;
        int ply;
        int score;
    };
    const Case cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 0, -20001},    // mated at the root
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 3, -19998},    // mated at ply 3
        {STALEMATE, 0, 0},
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 100 1", 2, 0},       // fifty moves outweigh the mate
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 99 1", 2, -19999},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        prepareSearch();
        EXPECT_EQ(pvSearch(c.ply, 2, -SCORE_LIMIT, SCORE_LIMIT), c.score) << c.fen << " ply " << c.ply;
        EXPECT_EQ(board.pvLength[c.ply], c.ply);
    }
}

TEST_F(SearchTest, MateScoresAtTheRoot) {
    setFen(MATE_IN_ONE);
    prepareSearch();
    testing::internal::CaptureStdout();
    EXPECT_EQ(pvSearch(0, 1, -SCORE_LIMIT, SCORE_LIMIT), 20000);
    testing::internal::GetCapturedStdout();
    setFen(MATE_IN_TWO);
    prepareSearch();
    testing::internal::CaptureStdout();
    EXPECT_EQ(pvSearch(0, 3, -SCORE_LIMIT, SCORE_LIMIT), 19998);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(board.pvLength[0], 3);
    EXPECT_EQ(coordinateText(board.pvTable[0][0]), "e2e8");
    EXPECT_EQ(coordinateText(board.pvTable[0][1]), "b8e8");
    EXPECT_EQ(coordinateText(board.pvTable[0][2]), "e1e8");
}

TEST_F(SearchTest, ThirdOccurrenceOnTheLineIsADraw) {
    setFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    prepareSearch();
    const int winning = pvSearch(1, 2, -SCORE_LIMIT, SCORE_LIMIT);
    EXPECT_GT(winning, 300);
    const char* const shuffle[] = {"a1a2", "e8d8", "a2a1", "d8e8"};
    for (int round = 0; round < 2; round++) {
        for (const char* m : shuffle) ASSERT_TRUE(playGameMove(findMove(m)));
        prepareSearch();
        const int score = pvSearch(1, 2, -SCORE_LIMIT, SCORE_LIMIT);
        if (round == 0) EXPECT_EQ(score, winning) << "a second occurrence is not yet a draw";
        else EXPECT_EQ(score, 0);
    }
}

TEST_F(SearchTest, NullMoveNeedsMoreThanTheLimitInPiecesAndNoCheck) {
    // The null move is one node more, and the quiet endings give it nothing to search.
    struct Case {
        const char* fen;
        int follow;
        bool tried;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", 0, true},    // a knight, 270, is enough
        {"4k3/8/8/8/8/8/8/4KB2 w - - 0 1", 0, true},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 0, false},  // pawns do not count
        {"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", 1, false},   // not on the first path
        {"4k3/8/8/8/8/8/8/r3KN2 w - - 0 1", 0, false},  // in check
        {"4k3/8/8/8/8/3n4/8/4KN2 w - - 0 1", 0, false},  // in check by a knight
        {"4k3/8/8/8/8/8/8/r3KNK1 w - - 0 1", 0, false},  // one of two kings in check
        {"4k3/8/8/8/8/8/8/4KNK1 w - - 0 1", 0, true},    // two kings, neither in check
    };
    for (const Case& c : cases) {
        uint64_t nodes[2];
        for (int limit = 0; limit < 2; limit++) {
            setFen(c.fen);
            NULLMOVE_LIMIT = limit == 0 ? 269 : 100000;
            prepareSearch();
            board.pvFollow = c.follow;
            pvSearch(1, 1, -SCORE_LIMIT, SCORE_LIMIT);
            nodes[limit] = board.nodeCount;
        }
        EXPECT_EQ(nodes[0], nodes[1] + (c.tried ? 1 : 0)) << c.fen << " follow " << c.follow;
    }
    NULLMOVE_LIMIT = 269;
}

TEST_F(SearchTest, HistoryCountsForTheSideThatMoved) {
    // A full-window node of depth 1 raises alpha and adds 1 to its best move, in the
    // table of the side to move only.
    // No move of these gives check, so no evasion node of the other side is searched.
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"}) {
        setFen(fen);
        prepareSearch();
        pvSearch(1, 1, -SCORE_LIMIT, SCORE_LIMIT);
        const Move best = board.pvTable[1][1];
        const bool white = board.sideToMove == SIDE_WHITE;
        uint64_t own = 0, other = 0;
        for (int f = 0; f < 64; f++)
            for (int t = 0; t < 64; t++) {
                own += white ? board.historyWhite[f][t] : board.historyBlack[f][t];
                other += white ? board.historyBlack[f][t] : board.historyWhite[f][t];
            }
        EXPECT_EQ(own, 1u) << fen;
        EXPECT_EQ(other, 0u) << fen;
        const uint32_t counter = white ? board.historyWhite[best.moveFrom()][best.moveTo()]
                                       : board.historyBlack[best.moveFrom()][best.moveTo()];
        EXPECT_EQ(counter, 1u) << fen;
    }
}

TEST_F(SearchTest, PickNextMoveOrdering) {
    setFen(MIDDLEGAME);
    prepareSearch();
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    const int count = board.plyStart[1];
    ASSERT_GT(count, 6);
    std::vector<Move> generated(board.moveStack, board.moveStack + count);

    // All counters 0: the generator's order stands.
    for (int i = 0; i < count; i++) {
        pickNextMove(0, i, 3);
        EXPECT_EQ(board.moveStack[i], generated[i]);
    }

    // The higher counter first; between equal counters the earlier move.
    const Move a = generated[2], b = generated[4], c = generated[5];
    board.historyWhite[a.moveFrom()][a.moveTo()] = 9;
    board.historyWhite[b.moveFrom()][b.moveTo()] = 9;
    board.historyWhite[c.moveFrom()][c.moveTo()] = 20;
    board.historyBlack[generated[0].moveFrom()][generated[0].moveTo()] = 100;   // the other side's table
    pickNextMove(0, 0, 3);
    EXPECT_EQ(board.moveStack[0], c);
    pickNextMove(0, 1, 3);
    EXPECT_EQ(board.moveStack[1], a);
    pickNextMove(0, 2, 3);
    EXPECT_EQ(board.moveStack[2], b);

    // On the first path the previous best line comes first, but only above depth 1.
    std::copy(generated.begin(), generated.end(), board.moveStack);
    board.pvFollow = 1;
    board.bestLine[0] = generated[count - 1];
    pickNextMove(0, 0, 1);
    EXPECT_EQ(board.moveStack[0], c);
    std::copy(generated.begin(), generated.end(), board.moveStack);
    pickNextMove(0, 0, 2);
    EXPECT_EQ(board.moveStack[0], generated[count - 1]);
    EXPECT_EQ(board.moveStack[count - 1], generated[0]);
}

// ---------------------------------------------------------------- quiescence

TEST_F(SearchTest, QuiescenceStandsPatOrTakesTheCaptures) {
    // Quiet: the evaluation or alpha, whichever is greater; at or above beta the evaluation itself.
    setFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    prepareSearch();
    const int eval = evaluate();
    EXPECT_EQ(quiescenceSearch(1, eval - 50, eval + 50), eval);
    EXPECT_EQ(quiescenceSearch(1, eval + 10, eval + 50), eval + 10);
    EXPECT_EQ(quiescenceSearch(1, eval - 50, eval - 10), eval);
    EXPECT_EQ(board.pvLength[1], 1);
    EXPECT_EQ(board.nodeCount, 0u);

    // A free queen: the capture is the line.
    setFen("4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1");
    prepareSearch();
    const int standPat = evaluate();
    EXPECT_GT(quiescenceSearch(1, -SCORE_LIMIT, SCORE_LIMIT), standPat + 700);
    ASSERT_EQ(board.pvLength[1], 2);
    EXPECT_EQ(coordinateText(board.pvTable[1][1]), "e4d5");

    // A capture that mates: its score comes back whole, far beyond beta.
    setFen("r5k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    prepareSearch();
    const int level = evaluate();
    EXPECT_EQ(quiescenceSearch(1, level, level + 1), 20001 - 2);
}

TEST_F(SearchTest, QuiescenceInCheckSearchesTheEvasions) {
    setFen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    prepareSearch();
    EXPECT_EQ(quiescenceSearch(4, -SCORE_LIMIT, SCORE_LIMIT), 4 - 20001);
    // Not mate: the king steps out of the check rather than standing pat.
    setFen("R5k1/5pp1/8/8/8/8/8/6K1 b - - 0 1");
    prepareSearch();
    EXPECT_GT(quiescenceSearch(4, -SCORE_LIMIT, SCORE_LIMIT), -5000);
    EXPECT_GT(board.nodeCount, 0u);
}

TEST_F(SearchTest, InCheckTheAnswersAreTriedWhereverTheOrderPutsThem) {
    // Rook check along the first rank, answered only by the blocks Nd1 and Qd1 (in the
    // second case also Bxa1 and the block Be1). The other moves, which cannot answer the
    // check, are given the higher counters, so that the answers come last in the order.
    struct Case { const char* fen; const char* answers; };
    const Case cases[] = {
        {"k7/3Q4/8/8/8/8/5NPP/r6K w - - 0 1", "f2d1 d7d1"},
        {"k7/3Q4/8/8/8/2B5/5NPP/r6K w - - 0 1", "f2d1 d7d1 c3a1 c3e1"},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        prepareSearch();
        board.plyStart[1] = 0;
        const int end = generateMoves(0);
        const std::string answers = c.answers;
        for (int i = 0; i < end; i++) {
            const Move m = board.moveStack[i];
            const std::string text = coordinateText(m);
            if (answers.find(text) == std::string::npos) board.historyWhite[m.moveFrom()][m.moveTo()] = 100;
        }
        const int score = pvSearch(1, 1, -SCORE_LIMIT, SCORE_LIMIT);
        EXPECT_GT(score, -5000) << c.fen;
        ASSERT_EQ(board.pvLength[1], 2) << c.fen;
        EXPECT_NE(answers.find(coordinateText(board.pvTable[1][1])), std::string::npos) << c.fen;
    }
}

// ---------------------------------------------------------------- bounds

TEST_F(SearchTest, LastPlyIsScoredByTheEvaluation) {
    setFen(KIWIPETE);
    prepareSearch();
    const int eval = evaluate();
    EXPECT_EQ(pvSearch(MAX_PLY - 1, 5, -SCORE_LIMIT, SCORE_LIMIT), eval);
    EXPECT_EQ(quiescenceSearch(MAX_PLY - 1, -SCORE_LIMIT, SCORE_LIMIT), eval);
    EXPECT_EQ(board.nodeCount, 0u);
    // In check as well: there is no ply left for the evasions.
    setFen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    prepareSearch();
    EXPECT_EQ(quiescenceSearch(MAX_PLY - 1, -SCORE_LIMIT, SCORE_LIMIT), evaluate());
}

TEST_F(SearchTest, DeepLinesStopAtTheLastPly) {
    // A search that starts near the end of the per-ply arrays keeps within them and
    // within the game record, and restores the board.
    setFen(KIWIPETE);
    const uint64_t key = board.hashKey;
    for (int start = MAX_PLY - 8; start < MAX_PLY; start++) {
        prepareSearch();
        const int score = pvSearch(start, 4, -SCORE_LIMIT, SCORE_LIMIT);
        EXPECT_GT(score, -SCORE_LIMIT);
        EXPECT_LT(score, SCORE_LIMIT);
        EXPECT_EQ(board.hashKey, key);
        EXPECT_EQ(board.gamePlies, 0);
        EXPECT_EQ(board.linePlies, 0);
        EXPECT_TRUE(boardIsConsistent()) << boardProblems();
        for (int p = 0; p < MAX_PLY; p++) {
            EXPECT_GE(board.pvLength[p], 0);
            EXPECT_LE(board.pvLength[p], MAX_PLY);
            EXPECT_GE(board.plyStart[p], 0);
            EXPECT_LE(board.plyStart[p], MOVE_STACK_SIZE);
        }
    }
}

TEST_F(SearchTest, FullMoveStackIsScoredByTheEvaluation) {
    setFen(CROWDED);
    ASSERT_FALSE(leftInCheck());
    const int bound = moveBound();
    const int eval = evaluate();
    prepareSearch();
    board.plyStart[5] = MOVE_STACK_SIZE - bound + 1;   // one move too few
    EXPECT_EQ(pvSearch(5, 3, -SCORE_LIMIT, SCORE_LIMIT), eval);
    EXPECT_EQ(board.nodeCount, 0u);
    EXPECT_EQ(quiescenceSearch(5, -SCORE_LIMIT, SCORE_LIMIT), eval);

    // Just enough room for this node: its list fills the end of the stack, and the
    // nodes below it find none left.
    prepareSearch();
    board.plyStart[5] = MOVE_STACK_SIZE - bound;
    const int score = pvSearch(5, 3, -SCORE_LIMIT, SCORE_LIMIT);
    EXPECT_GT(score, 0);
    EXPECT_LT(score, SCORE_LIMIT);
    EXPECT_GT(board.nodeCount, 218u);
    EXPECT_EQ(board.plyStart[0], 0);   // the word after the stack
    EXPECT_EQ(board.plyStart[5], MOVE_STACK_SIZE - bound);
    EXPECT_LE(board.plyStart[6], MOVE_STACK_SIZE);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}
