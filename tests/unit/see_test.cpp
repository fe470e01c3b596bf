#include <gtest/gtest.h>

#include <random>
#include <string>
#include "board/board.h"
#include "board/tables.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "movegen/see.h"
#include "testsupport.h"

namespace {

int squareOf(const char* name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

// The pseudo-legal move with this coordinate text (e2e4, b7b8q), or the empty move.
Move generatedMove(const std::string& text) {
    const int from = squareOf(text.c_str()), to = squareOf(text.c_str() + 2);
    const char promotion = text.size() > 4 ? text[4] : 0;
    const int end = generateMoves(0);
    for (int i = 0; i < end; i++) {
        const Move m = board.moveStack[i];
        if (static_cast<int>(m.moveFrom()) != from || static_cast<int>(m.moveTo()) != to) continue;
        if (!m.isPromotion() && promotion == 0) return m;
        static const char letters[] = "   n brq";
        const int kind = m.movePromotion() & 7;
        if (m.isPromotion() && promotion != 0 && letters[kind] == promotion) return m;
    }
    return Move{};
}

struct SeeCase {
    const char* name;
    const char* fen;
    const char* move;
    int expected;
};

const SeeCase SEE_CASES[] = {
    {"UndefendedKnightTakenByPawn", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 270},
    {"PawnTakesPawnDefendedByPawn", "4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 0},
    {"RookXrayOnTheFile", "4k3/8/3p4/4p3/8/8/4R3/4R1K1 w - - 0 1", "e2e5", -330},
    {"QueenTakesDefendedPawn", "4k3/8/3p4/4p3/8/8/4Q3/6K1 w - - 0 1", "e2e5", -830},
    {"KingMayNotRecaptureUnderXray", "8/8/3k4/4p3/8/8/4R3/4R1K1 w - - 0 1", "e2e5", 70},
    {"KingRecapturesALoneRook", "8/8/3k4/4p3/8/8/4R3/6K1 w - - 0 1", "e2e5", -400},
    {"KingRecapturesWhenNoAttackerIsLeft", "4k3/8/4p3/3pK3/8/8/8/3R4 w - - 0 1", "d1d5", -330},
    {"PromotionCaptureToQueen", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8q", 1100},
    {"PromotionCaptureToKnight", "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", 470},
    {"DefendedPromotionCapture", "1n1rk3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8q", 200},
    {"QuietPromotionPush", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8q", 830},
    {"QuietUnderPromotionPush", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8r", 400},
    {"DefendedPromotionPush", "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8q", -70},
    {"BlackPromotionCapture", "4k3/8/8/8/8/8/p7/1N2K3 b - - 0 1", "a2b1q", 1100},
    {"EnPassantUndefended", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 70},
    {"EnPassantDefended", "4k3/2p5/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 0},
    {"BlackEnPassant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", 70},
    {"BishopXrayToQueenBehind", "7k/8/8/4p3/3n4/8/1B6/Q6K w - - 0 1", "b2d4", 60},
    {"BishopWithoutQueenBehind", "7k/8/8/4p3/3n4/8/1B6/7K w - - 0 1", "b2d4", -10},
    {"QueenInFrontRevealsBishop", "4r1k1/8/8/4r3/8/2Q5/1B6/6K1 w - - 0 1", "c3e5", 40},
    {"QueenWithoutBishopBehind", "4r1k1/8/8/4r3/8/2Q5/8/6K1 w - - 0 1", "c3e5", -430},
    {"BlackQueenBehindBishop", "k7/q7/1b6/8/3N4/8/8/3R3K b - - 0 1", "b6d4", 270},
    {"BlackBishopAlone", "k7/8/1b6/8/3N4/8/8/3R3K b - - 0 1", "b6d4", -10},
    {"RookBeforePawnOnWhitePromotionRank", "2Nrq3/1P6/6k1/8/8/8/8/2R4K b - - 0 1", "d8c8", -200},
    {"RookBeforePawnOnBlackPromotionRank", "2r4k/8/8/8/8/6K1/1p6/2nRQ3 w - - 0 1", "d1c1", -200},
    {"PawnFirstOffThePromotionRank", "4k3/8/1p6/2Nr4/1P6/8/8/2R4K b - - 0 1", "d5c5", -200},
};

class SeeCases : public ::testing::TestWithParam<SeeCase> {};

TEST_P(SeeCases, ExchangeOutcome) {
    const SeeCase& c = GetParam();
    setFen(c.fen);
    const Move m = generatedMove(c.move);
    ASSERT_NE(m.moveInt, 0u) << c.move;
    EXPECT_EQ(see(m), c.expected);
    EXPECT_TRUE(boardIsConsistent());
}

INSTANTIATE_TEST_SUITE_P(See, SeeCases, ::testing::ValuesIn(SEE_CASES),
                         [](const ::testing::TestParamInfo<SeeCase>& param) { return std::string(param.param.name); });

BitMap squares(std::initializer_list<const char*> names) {
    BitMap set = 0;
    for (const char* n : names) set |= squareBit[squareOf(n)];
    return set;
}

TEST(AttacksTo, EveryKindOfBothColours) {
    // e4 is seen by a pawn, a knight and sliders of each colour along all eight lines and by
    // the black king; the black queen on a8 stands behind its bishop and does not count.
    setFen("q3r3/1b6/8/2n2p2/R6Q/3Pk3/5N2/K6B w - - 0 1");
    EXPECT_EQ(attacksTo(squareOf("e4")),
              squares({"a4", "h4", "h1", "b7", "e8", "f2", "c5", "d3", "f5", "e3"}));
}

TEST(RevealNextAttacker, AddsOnlyTheFirstRemainingSliderBehind) {
    setFen("4k3/4q3/4r3/8/4R3/8/8/4K3 w - - 0 1");
    const int e4 = squareOf("e4"), e6 = squareOf("e6"), e7 = squareOf("e7");
    BitMap attackers = attacksTo(e4);
    EXPECT_EQ(attackers, squares({"e6"}));
    BitMap remaining = ~0ULL ^ squareBit[e6];
    attackers = revealNextAttacker(attackers ^ squareBit[e6], remaining, e4, NORTH);
    EXPECT_EQ(attackers, squares({"e7"}));
    // Behind the queen stands only a king, which is no slider.
    remaining ^= squareBit[e7];
    EXPECT_EQ(revealNextAttacker(0, remaining, e4, NORTH), 0u);
    // Nothing on the other side, and no line for a knight's step or no heading.
    EXPECT_EQ(revealNextAttacker(0, remaining, e4, SOUTH), 0u);
    EXPECT_EQ(revealNextAttacker(squareBit[e6], ~0ULL, e4, 0), squareBit[e6]);
    EXPECT_EQ(revealNextAttacker(squareBit[e6], ~0ULL, e4, 17), squareBit[e6]);
}

// Every square around e4 is taken: queens fill the eight lines to the edges and knights
// stand on the eight knight squares. White has 17 attackers, Black 18, so the exchange
// runs to 34 captures, past the 33 a board of 32 men could need.
void setCrowdedBoard() {
    initEngineOnce();
    int32_t squaresArray[64] = {};
    auto put = [&](const char* name, int code) { squaresArray[squareOf(name)] = code; };
    put("e4", BLACK_PAWN);
    for (const char* s : {"d2", "f2", "c3", "g3"}) put(s, WHITE_KNIGHT);
    for (const char* s : {"c5", "g5", "d6", "f6"}) put(s, BLACK_KNIGHT);
    for (const char* s : {"e3", "e2", "e1", "f3", "g2", "h1", "d3", "c2", "b1", "f4", "g4", "h4", "d4"})
        put(s, WHITE_QUEEN);
    for (const char* s : {"e5", "e6", "e7", "e8", "f5", "g6", "h7", "d5", "c6", "b7", "a8", "c4", "b4", "a4"})
        put(s, BLACK_QUEEN);
    setFromSquares(squaresArray, SIDE_WHITE, 0, 0, 0, 0);
}

TEST(See, CrowdedSquareRunsTheWholeExchange) {
    setCrowdedBoard();
    EXPECT_EQ(bitCnt(attacksTo(squareOf("e4"))), 8 + 8);   // the knights and the first queen of each line
    Move m;
    m.clearMove();
    m.setMovePiece(WHITE_KNIGHT);
    m.setMoveFrom(squareOf("c3"));
    m.setMoveTo(squareOf("e4"));
    m.setMoveCaptured(BLACK_PAWN);
    // Knights are traded first; Black then owns the last queen capture, so a queen that
    // takes the fourth black knight is lost for it and White stops after the first trade:
    // pawn 70 won, knight 270 lost.
    EXPECT_EQ(see(m), 70 - 270);
}

// The move ordering takes captureNeverLoses instead of playing the exchange out: every
// capture it answers true for must score at least 0. The back-rank cases are the ones it
// must refuse (a recapturing pawn promotes there); then every capture along random games.
TEST(See, CaptureNeverLosesHoldsForEveryCaptureItAccepts) {
    initEngineOnce();
    struct Case { const char* fen; const char* move; bool accepted; };
    const Case cases[] = {
        {"4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", true},        // pawn takes knight
        {"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", true},      // pawn takes a defended pawn
        {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", false},       // queen takes a defended pawn
        {"r3k3/1P6/8/8/8/8/8/r3K2R w - - 0 1", "h1h8", false},       // on the back rank (no pawn needed)
        {"4k3/8/8/8/1R6/8/p7/1r2K3 w - - 0 1", "b4b1", false},       // rook takes rook, a pawn retakes promoting
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 3", "e5d6", true},        // en passant
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        const Move move = generatedMove(c.move);
        ASSERT_NE(move.moveInt, 0u) << c.fen << " " << c.move;
        EXPECT_EQ(captureNeverLoses(move), c.accepted) << c.fen << " " << c.move;
        if (captureNeverLoses(move)) EXPECT_GE(see(move), 0) << c.fen << " " << c.move;
    }
    setFen("4k3/8/8/8/1R6/8/p7/1r2K3 w - - 0 1");
    EXPECT_LT(see(generatedMove("b4b1")), 0);   // why the back ranks are refused

    const char* const starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    };
    std::mt19937 random(20261225);
    int accepted = 0;
    for (const char* start : starts) {
        for (int game = 0; game < 60; game++) {
            setFen(start);
            for (int ply = 0; ply < 100; ply++) {
                board.plyStart[0] = 0;
                const int end = generateMoves(0);
                int legal = 0;
                for (int i = 0; i < end; i++) {
                    const Move move = board.moveStack[i];
                    if (!isLegalMove(move)) continue;
                    board.moveStack[legal++] = move;
                    if (!move.isCapture() || !captureNeverLoses(move)) continue;
                    accepted++;
                    EXPECT_GE(see(move), 0) << start << " game " << game << " move " << move.moveInt;
                }
                if (legal == 0) break;
                ASSERT_TRUE(playGameMove(board.moveStack[random() % legal]));
            }
        }
    }
    EXPECT_GT(accepted, 0);
}

}  // namespace
