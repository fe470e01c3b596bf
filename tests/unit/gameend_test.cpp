// Game end: the verdicts in their order, the result lines, the legal-move count, and
// the repetition count they share with the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "frontend/gameend.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "testsupport.h"

namespace {

struct Verdict {
    int over;
    int legalCount;
    Move lastLegal;
    std::string output;
};

constexpr int UNTOUCHED = -7;

Verdict judge() {
    Verdict v{0, UNTOUCHED, Move{}, ""};
    v.lastLegal.moveInt = 0xDEAD;
    const uint64_t key = board.hashKey;
    testing::internal::CaptureStdout();
    v.over = checkGameEnd(&v.legalCount, &v.lastLegal);
    v.output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(board.hashKey, key);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
    return v;
}

void freshGame() {
    initEngineOnce();
    newGame();
}

void play(const std::vector<const char*>& moves) {
    for (const char* m : moves) {
        const Move move = findMove(m);
        ASSERT_NE(move.moveInt, 0u) << m;
        ASSERT_TRUE(playGameMove(move));
    }
}

}  // namespace

TEST(GameEnd, PositionsAndTheirResultLines) {
    struct Case {
        const char* fen;
        const char* output;   // empty: the game goes on
    };
    const Case cases[] = {
        // The side not to move stands in check: its king can be taken.
        {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", "0-1 {Black mates}\n"},
        {"R3k3/8/8/8/8/8/8/4K3 w - - 0 1", "1-0 {White mates}\n"},
        // Mate and stalemate.
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "1-0 {White mates}\n"},
        {"6k1/8/8/8/8/8/5PPP/r5K1 w - - 0 1", "0-1 {Black mates}\n"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "1/2-1/2 {stalemate}\n"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 100 1", "1/2-1/2 {stalemate}\n"},
        // Material: bare kings, a lone minor piece, bishops all on one square colour.
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "1/2-1/2 {material}\n"},
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "1/2-1/2 {material}\n"},
        {"4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", "1/2-1/2 {material}\n"},
        {"1n2k3/8/8/8/8/8/8/4K3 w - - 0 1", "1/2-1/2 {material}\n"},
        {"1n2k3/8/8/8/8/8/8/1N2K3 w - - 0 1", ""},
        {"4k3/8/8/8/8/8/8/1B1BK3 w - - 0 1", "1/2-1/2 {material}\n"},   // b1, d1: light
        {"4k3/8/8/8/8/8/8/1BB1K3 w - - 0 1", ""},                       // b1 light, c1 dark
        {"3bk3/8/8/8/8/8/8/2B1K3 w - - 0 1", "1/2-1/2 {material}\n"},   // d8, c1: dark
        {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", ""},
        {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", ""},
        {"4k3/8/8/8/8/8/8/3RK3 w - - 0 1", ""},
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", ""},   // a pawn, however little else
        {"4k3/p7/8/8/8/8/8/4K3 w - - 0 1", ""},
        // The fifty-move rule.
        {"4k3/8/8/8/8/8/8/R3K3 w - - 99 1", ""},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 100 1", "1/2-1/2 {50-move rule}\n"},
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 100 1", "1/2-1/2 {material}\n"},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        const Verdict v = judge();
        EXPECT_EQ(v.output, c.output) << c.fen;
        EXPECT_EQ(v.over, c.output[0] != '\0') << c.fen;
    }
}

TEST(GameEnd, MatesPlayedFromTheStart) {
    freshGame();
    play({"f2f3", "e7e5", "g2g4", "d8h4"});
    Verdict v = judge();
    EXPECT_EQ(v.output, "0-1 {Black mates}\n");
    EXPECT_EQ(v.legalCount, 0);

    freshGame();
    play({"e2e4", "f7f6", "d2d4", "g7g5", "d1h5"});
    v = judge();
    EXPECT_EQ(v.output, "1-0 {White mates}\n");
    EXPECT_EQ(v.legalCount, 0);
}

TEST(GameEnd, KingCaptureLeavesTheCountsAlone) {
    setFen("4k3/8/8/8/8/8/8/4K2r b - - 0 1");
    const Verdict v = judge();
    EXPECT_EQ(v.over, 1);
    EXPECT_EQ(v.legalCount, UNTOUCHED);
    EXPECT_EQ(v.lastLegal.moveInt, 0xDEADu);
}

TEST(GameEnd, CountsTheLegalMovesAndHandsBackTheLast) {
    freshGame();
    Verdict v = judge();
    EXPECT_EQ(v.over, 0);
    EXPECT_EQ(v.output, "");
    EXPECT_EQ(v.legalCount, 20);
    EXPECT_EQ(v.lastLegal, board.moveStack[board.plyStart[1] - 1]);

    // One legal move: not over, and that move.
    setFen("7k/5Q2/6K1/p7/8/8/8/8 b - - 0 1");
    v = judge();
    EXPECT_EQ(v.over, 0);
    EXPECT_EQ(v.legalCount, 1);
    EXPECT_EQ(v.lastLegal, findMove("a5a4"));

    // Pseudo-legal moves that leave the king attacked do not count.
    setFen("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1");
    v = judge();
    EXPECT_EQ(v.legalCount, 3);   // Kxe2, Kd1, Kf1, and not Kd2, Kf2
}

TEST(GameEnd, RepetitionOnlyAtTheThirdOccurrence) {
    freshGame();
    const std::vector<const char*> dance = {"g1f3", "g8f6", "f3g1", "f6g8"};
    EXPECT_EQ(countRepetitions(), 1);
    play(dance);
    EXPECT_EQ(countRepetitions(), 2);
    EXPECT_EQ(judge().output, "");
    play({"g1f3"});
    EXPECT_EQ(countRepetitions(), 2);   // the position after Nf3 occurred once before
    play({"g8f6", "f3g1", "f6g8"});
    EXPECT_EQ(countRepetitions(), 3);
    EXPECT_EQ(judge().output, "1/2-1/2 {repetition}\n");
}

TEST(CountRepetitions, LooksBackOnlyAsFarAsTheFiftyMoveCount) {
    freshGame();
    play({"g1f3", "g8f6", "f3g1", "f6g8"});
    ASSERT_EQ(board.fiftyMove, 4);
    EXPECT_EQ(countRepetitions(), 2);
    board.fiftyMove = 3;   // as after a capture three plies ago
    EXPECT_EQ(countRepetitions(), 1);
    board.fiftyMove = 1;
    EXPECT_EQ(countRepetitions(), 1);

    // A record's fifty-move count larger than the line: only the records there are.
    setFen("4k3/8/8/8/8/8/8/R3K3 w - - 60 1");
    EXPECT_EQ(countRepetitions(), 1);
    play({"a1a2", "e8d8", "a2a1", "d8e8"});
    EXPECT_EQ(countRepetitions(), 2);
}
