#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>
#include "board/board.h"
#include "board/notation.h"
#include "movegen/captures.h"
#include "movegen/movegen.h"
#include "movegen/see.h"
#include "testsupport.h"

namespace {

int squareOf(const char* name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

std::string coordinates(Move m) {
    char text[8];
    moveToCoordinates(m, text);
    std::string s = text;
    for (char& c : s) c = static_cast<char>(c | 0x20);   // promotion letters in either case
    return s;
}

struct Generated {
    std::vector<std::string> moves;
    std::vector<int> scores;
};

Generated capturesFrom(const std::string& fen, int start = 0) {
    setFen(fen);
    const int end = generateCaptures(start);
    Generated g;
    for (int i = start; i < end; i++) {
        g.moves.push_back(coordinates(board.moveStack[i]));
        g.scores.push_back(see(board.moveStack[i]));
    }
    return g;
}

TEST(GenerateCaptures, StartPositionHasNone) {
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(generateCaptures(7), 7);
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_EQ(generateCaptures(7), 7);
}

TEST(GenerateCaptures, EvenExchangeIsDropped) {
    EXPECT_TRUE(capturesFrom("4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1").moves.empty());
}

TEST(GenerateCaptures, PromotionsByCaptureAndPushInScoreOrder) {
    const Generated g = capturesFrom("n3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    const std::vector<std::string> moves = {"b7a8q", "b7b8q", "b7a8r", "b7a8b", "b7a8n", "b7b8r", "b7b8b", "b7b8n"};
    const std::vector<int> scores = {1100, 830, 670, 480, 470, 400, 210, 200};
    EXPECT_EQ(g.moves, moves);
    EXPECT_EQ(g.scores, scores);

    // The words carry the captured piece and the promotion piece.
    setFen("n3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    ASSERT_EQ(generateCaptures(0), 8);
    const Move first = board.moveStack[0], push = board.moveStack[1];
    EXPECT_EQ(first.movePiece(), static_cast<unsigned>(WHITE_PAWN));
    EXPECT_EQ(first.moveCaptured(), static_cast<unsigned>(BLACK_KNIGHT));
    EXPECT_EQ(first.movePromotion(), static_cast<unsigned>(WHITE_QUEEN));
    EXPECT_EQ(push.moveCaptured(), 0u);
    EXPECT_EQ(push.movePromotion(), static_cast<unsigned>(WHITE_QUEEN));
}

TEST(GenerateCaptures, BlackPromotionsUseBlackPieces) {
    const Generated g = capturesFrom("4k3/8/8/8/8/8/1p6/N3K3 b - - 0 1");
    const std::vector<std::string> moves = {"b2a1q", "b2b1q", "b2a1r", "b2a1b", "b2a1n", "b2b1r", "b2b1b", "b2b1n"};
    EXPECT_EQ(g.moves, moves);
    setFen("4k3/8/8/8/8/8/1p6/N3K3 b - - 0 1");
    generateCaptures(0);
    EXPECT_EQ(board.moveStack[0].movePiece(), static_cast<unsigned>(BLACK_PAWN));
    EXPECT_EQ(board.moveStack[0].movePromotion(), static_cast<unsigned>(BLACK_QUEEN));
    EXPECT_EQ(board.moveStack[0].moveCaptured(), static_cast<unsigned>(WHITE_KNIGHT));
}

TEST(GenerateCaptures, EqualScoresKeepGenerationOrder) {
    // Three undefended knights worth 270 each: the pawn's capture comes first, then the
    // knight's by target square; the bishop on h7 (280) leads and the pawn on g3 (70) ends.
    const Generated g = capturesFrom("k7/7b/8/3n4/n3P3/2N3p1/5Q2/6KR w - - 0 1");
    const std::vector<std::string> moves = {"h1h7", "e4d5", "c3a4", "c3d5", "f2g3"};
    const std::vector<int> scores = {280, 270, 270, 270, 70};
    EXPECT_EQ(g.moves, moves);
    EXPECT_EQ(g.scores, scores);
}

TEST(GenerateCaptures, KingCaptureOfADefendedPieceIsDropped) {
    const Generated g = capturesFrom("4k3/8/8/8/8/4p3/3p4/4Kn2 w - - 0 1");
    EXPECT_EQ(g.moves, std::vector<std::string>{"e1f1"});
}

TEST(GenerateCaptures, EnPassant) {
    setFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    ASSERT_EQ(generateCaptures(0), 1);
    const Move m = board.moveStack[0];
    EXPECT_TRUE(m.isEnPassant());
    EXPECT_EQ(m.moveTo(), static_cast<unsigned>(squareOf("d6")));
    EXPECT_EQ(m.moveCaptured(), static_cast<unsigned>(BLACK_PAWN));
    EXPECT_EQ(see(m), 70);

    setFen("4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1");
    ASSERT_EQ(generateCaptures(0), 1);
    EXPECT_TRUE(board.moveStack[0].isEnPassant());
    EXPECT_EQ(board.moveStack[0].moveCaptured(), static_cast<unsigned>(WHITE_PAWN));
}

TEST(GenerateCaptures, StrayEnPassantSquareGivesNothing) {
    // No pawn behind the square.
    EXPECT_TRUE(capturesFrom("4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1").moves.empty());
    EXPECT_TRUE(capturesFrom("4k3/8/8/8/4p3/8/8/4K3 b - d3 0 1").moves.empty());
    // A square on the wrong rank for the side to move, though an enemy pawn stands behind it.
    EXPECT_TRUE(capturesFrom("7k/8/8/8/8/8/3pP3/7K w - d3 0 1").moves.empty());
    EXPECT_TRUE(capturesFrom("7k/3Pp3/8/8/8/8/8/7K b - d6 0 1").moves.empty());
}

TEST(GenerateCaptures, NoRoomLeavesTheStackAlone) {
    setFen("n3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    const int last = MOVE_STACK_SIZE - 1;
    board.moveStack[last].moveInt = 0x12345u;
    EXPECT_EQ(generateCaptures(last), last);
    EXPECT_EQ(board.moveStack[last].moveInt, 0x12345u);
    EXPECT_EQ(generateCaptures(-1), -1);
    // Room for exactly this position's bound still works.
    const int start = MOVE_STACK_SIZE - moveBound();
    EXPECT_EQ(generateCaptures(start), start + 8);
}

// The reference: every capture and promotion of the full generator, in its order, scored
// and stably sorted by score with the losing and even ones removed.
std::vector<uint32_t> referenceCaptures() {
    const int end = generateMoves(0);
    std::vector<std::pair<int, uint32_t>> kept;
    for (int i = 0; i < end; i++) {
        const Move m = board.moveStack[i];
        if (!m.isCapture() && !m.isPromotion()) continue;
        const int v = see(m);
        if (v >= MIN_CAPTURE_GAIN) kept.push_back({v, m.moveInt});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<uint32_t> words;
    for (const auto& k : kept) words.push_back(k.second);
    return words;
}

std::vector<uint32_t> generatedCaptures(int start) {
    const int end = generateCaptures(start);
    std::vector<uint32_t> words;
    for (int i = start; i < end; i++) words.push_back(board.moveStack[i].moveInt);
    return words;
}

TEST(GenerateCaptures, AgreesWithTheFullGeneratorOnMiddleGames) {
    const char* const fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
        "4k3/8/8/2pPp3/8/8/8/4K3 w - e6 0 1",
    };
    for (const char* fen : fens) {
        setFen(fen);
        const std::vector<uint32_t> reference = referenceCaptures();
        EXPECT_EQ(generatedCaptures(100), reference) << fen;
        EXPECT_TRUE(boardIsConsistent()) << fen;
    }
}

// Random placements: pawns anywhere (the back ranks too, as set-ups allow), kings in any
// number, en passant squares anywhere, with or without a pawn behind them.
TEST(GenerateCaptures, AgreesWithTheFullGeneratorInRandomPlacements) {
    initEngineOnce();
    std::mt19937 random(20261225);
    static const int codes[12] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
    for (int round = 0; round < 3000; round++) {
        int32_t placed[64] = {};
        const int pieces = 2 + static_cast<int>(random() % 30);
        for (int i = 0; i < pieces; i++) {
            // Every third piece a pawn, so that most placements have several of each colour.
            placed[random() % 64] = i % 3 == 0 ? (random() % 2 ? WHITE_PAWN : BLACK_PAWN) : codes[random() % 12];
        }
        const int side = static_cast<int>(random() % 2);
        // Half the en passant squares on the rank a capture of the side reaches.
        const int ep = random() % 2 ? static_cast<int>(random() % 64) : (side == SIDE_WHITE ? 40 : 16) + static_cast<int>(random() % 8);
        setFromSquares(placed, side, 0, 0, 0, ep);
        const std::vector<uint32_t> reference = referenceCaptures();
        EXPECT_EQ(generatedCaptures(100), reference) << "placement " << round;
    }
}

// White knights on the dark squares and black rooks on the light ones, except for a white
// king on h8 beside a black queen on g8: each knight takes a rook for 470 (a few take the
// queen for 900), well over 128 moves, and the king's capture of the queen, generated
// last, goes in front of all the rook captures.
TEST(GenerateCaptures, KeepsTheOrderWhenMoreThan128MovesSurvive) {
    initEngineOnce();
    int32_t squares[64];
    for (int s = 0; s < 64; s++) squares[s] = ((s / 8 + s) % 2 == 0) ? WHITE_KNIGHT : BLACK_ROOK;
    squares[squareOf("h8")] = WHITE_KING;
    squares[squareOf("g8")] = BLACK_QUEEN;
    setFromSquares(squares, SIDE_WHITE, 0, 0, 0, 0);
    const std::vector<uint32_t> reference = referenceCaptures();
    ASSERT_GT(reference.size(), 128u + 1u);
    for (const int start : {0, 1000, MOVE_STACK_SIZE - moveBound()}) {
        const std::vector<uint32_t> words = generatedCaptures(start);
        EXPECT_EQ(words, reference) << start;
    }
}

}  // namespace
