#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>
#include "board/board.h"
#include "board/makemove.h"
#include "eval/evaluate.h"
#include "eval/pstables.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

const char* const START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

int evaluateFen(const std::string& fen) {
    setFen(fen);
    return evaluate();
}

// The same placement with the other side to move.
std::string withSide(const std::string& fen, char side) {
    std::string out = fen;
    const size_t blank = out.find(' ');
    out[blank + 1] = side;
    return out;
}

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Every term from White's point of view; each total below is added up by hand from the
// piece-square, nearness and pawn-structure tables.
struct EvalCase {
    const char* name;
    const char* fen;   // White to move
    int material, imbalance, pawns, knights, bishops, rooks, queens, kings;
    int total() const { return material + imbalance + pawns + knights + bishops + rooks + queens + kings; }
};

const EvalCase EVAL_CASES[] = {
    {"ImbalanceOneBlackPawnMissing", "rnbqkbnr/1ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     70, 6, 0, 0, 0, 0, 0, 0},
    {"MiddleGameQueenAndRookEach", "r2qk3/8/8/8/8/8/8/R2Q2K1 w - - 0 1",
     0, 0, 0, 0, 0, 0, 0, 40},
    {"MiddleGameKingShields", "r2qk3/5ppp/8/8/8/8/5PPP/R2Q2K1 w - - 0 1",
     0, 0, 0, 0, 0, 0, 0, 58},
    {"EndgameBlackAtFourteenUnits", "rnb1kb2/8/8/8/8/8/8/R2Q2K1 w - - 0 1",
     70, 27, 0, 30, 20, 0, -10, -20},
    {"EndgameWhiteAtThirteenUnits", "r2qk3/8/8/8/8/8/8/R1BR2K1 w - - 0 1",
     -150, -33, 0, 0, -20, 10, 10, -20},
    {"WhitePassedPawnPairEndgame", "4k3/8/8/8/PP6/8/8/4K3 w - - 0 1",
     140, 51, 88, 0, 0, 0, 0, 0},
    {"BlackPassedPawnPairEndgame", "4k3/8/8/pp6/8/8/8/4K3 w - - 0 1",
     -140, -51, -48, 0, 0, 0, 0, 0},
    {"IsolatedBlockedPawnsEndgame", "4k3/8/8/3p4/3P4/8/8/4K3 w - - 0 1",
     0, 0, -20, 0, 0, 0, 0, 0},
    {"WhiteRookBehindPasser", "k7/8/8/4P3/8/8/8/4R2K w - - 0 1",
     540, 51, 12, 0, 0, 30, 0, 0},
    {"WhiteRookInFrontOfPasser", "k7/4R3/8/4P3/8/8/8/7K w - - 0 1",
     540, 51, 12, 0, 0, 18, 0, 0},
    {"BlackRookBehindPasser", "4r2k/8/8/8/4p3/8/8/K7 w - - 0 1",
     -540, -51, -12, 0, 0, -30, 0, 0},
    {"TwoDoubledPawns", "k7/8/8/8/8/4P3/4P3/7K w - - 0 1",
     140, 51, -66, 0, 0, 0, 0, 0},
    {"ThreeDoubledPawns", "k7/8/8/8/4P3/4P3/4P3/7K w - - 0 1",
     210, 54, -66, 0, 0, 0, 0, 0},
    {"WhiteBackwardPawn", "6k1/8/8/2p5/4P3/3P4/8/6K1 w - - 0 1",
     70, 45, 48, 0, 0, 0, 0, 0},
    {"BlackBackwardPawn", "6k1/8/3p4/4p3/2P5/8/8/6K1 w - - 0 1",
     -70, -45, -48, 0, 0, 0, 0, 0},
    {"PawnsOnTheLastRanks", "1P2k3/P7/8/8/8/8/6p1/3K3p w - - 0 1",
     0, 0, 15, 0, 0, 0, 0, 0},
    {"BishopPairAgainstOneBishop", "2b1k3/8/8/8/8/8/8/2B1KB2 w - - 0 1",
     280, 45, 0, 0, 0, 0, 0, 0},
    {"OppositeBishopsNoDraw", "4k3/8/8/3b4/8/8/8/2B1K3 w - - 0 1",
     0, 0, 0, 0, -32, 0, 0, 0},
    {"KnightAgainstKnightNoDraw", "n3k3/8/8/8/3N4/8/8/4K3 w - - 0 1",
     0, 0, 0, 20, 0, 0, 0, 0},
    {"TwoKnightsNoDraw", "4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1",
     540, 51, 0, -60, 0, 0, 0, 0},
    {"PiecesNearTheEnemyKing", "6k1/8/4NQ2/8/8/1b6/2r5/K7 w - - 0 1",
     420, 39, 0, 9, -4, -20, 13, -10},
    {"BlackWithoutKing", "8/6p1/8/8/8/2N5/8/4K3 w - - 0 1",
     200, 42, -8, 5, 0, 0, 0, 30},
    {"WhiteWithoutKing", "n7/6P1/8/8/8/8/8/k7 w - - 0 1",
     -200, -42, 18, 10, 0, 0, 0, 0},
};

class EvalTotals : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvalTotals, MatchesTheHandCountForEitherSideToMove) {
    const EvalCase& c = GetParam();
    EXPECT_EQ(evaluateFen(c.fen), c.total());
    EXPECT_EQ(evaluateFen(withSide(c.fen, 'b')), -c.total());
}

INSTANTIATE_TEST_SUITE_P(Evaluate, EvalTotals, ::testing::ValuesIn(EVAL_CASES),
                         caseName<EvalCase>);

TEST(Evaluate, InitialPositionIsLevelForEitherSide) {
    EXPECT_EQ(evaluateFen(START_FEN), 0);
    EXPECT_EQ(evaluateFen(withSide(START_FEN, 'b')), 0);
}

struct DrawCase {
    const char* name;
    const char* fen;
};

const DrawCase DRAW_CASES[] = {
    {"KingsOnly", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"WhiteKnight", "4k3/8/8/8/8/8/8/3NK3 w - - 0 1"},
    {"BlackKnight", "3nk3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"WhiteBishop", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1"},
    {"BlackBishop", "2b1k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"LightBishopEach", "2b1k3/8/8/8/8/8/8/4KB2 w - - 0 1"},
    {"TwoDarkBishops", "4k3/8/8/8/8/4B3/8/2B1K3 w - - 0 1"},
    {"ThreeLightBishopsOfBothSides", "2b1k3/8/8/3b4/8/8/8/4KB2 w - - 0 1"},
};

class EvalDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(EvalDraws, ScoreZeroForEitherSideToMove) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(evaluateFen(c.fen), 0);
    EXPECT_EQ(evaluateFen(withSide(c.fen, 'b')), 0);
}

INSTANTIATE_TEST_SUITE_P(Evaluate, EvalDraws, ::testing::ValuesIn(DRAW_CASES),
                         caseName<DrawCase>);

TEST(Evaluate, ADrawScoreOtherThanZeroIsNegatedForBlack) {
    const int saved = DRAW_SCORE;
    DRAW_SCORE = 5;
    EXPECT_EQ(evaluateFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1"), 5);
    EXPECT_EQ(evaluateFen("4k3/8/8/8/8/8/8/4K3 b - - 0 1"), -5);
    DRAW_SCORE = saved;
}

TEST(Evaluate, APawnOnTheBoardPreventsTheDrawRules) {
    // King, knight and pawn against king: the lone-knight rule does not apply.
    EXPECT_NE(evaluateFen("4k3/8/8/8/8/8/4P3/3NK3 w - - 0 1"), 0);
    EXPECT_NE(evaluateFen("4k3/p7/8/8/8/8/8/3NK3 w - - 0 1"), 0);
}

// A term measured by switching its weight off: the change is that weight times its count.
int termDelta(int& weight, const char* fen) {
    const int saved = weight;
    const int with = evaluateFen(fen);
    weight = 0;
    const int without = evaluateFen(fen);
    weight = saved;
    return with - without;
}

TEST(Evaluate, DoubledPawnsCostTenEach) {
    EXPECT_EQ(termDelta(DOUBLED_PAWN_PENALTY, "k7/8/8/8/8/4P3/4P3/7K w - - 0 1"), -20);
    EXPECT_EQ(termDelta(DOUBLED_PAWN_PENALTY, "k7/8/8/8/4P3/4P3/4P3/7K w - - 0 1"), -30);
    EXPECT_EQ(termDelta(DOUBLED_PAWN_PENALTY, "k7/4p3/4p3/8/8/8/8/7K b - - 0 1"), -20);
}

TEST(Evaluate, PassedAndIsolatedTermsAreDoubledForWhiteOnlyInTheEndgame) {
    // Endgame: White's connected passers earn 40 each, Black's 20 each.
    EXPECT_EQ(termDelta(PASSED_PAWN_BONUS, "4k3/8/8/8/PP6/8/8/4K3 w - - 0 1"), 80);
    EXPECT_EQ(termDelta(PASSED_PAWN_BONUS, "4k3/8/8/pp6/8/8/8/4K3 b - - 0 1"), 40);
    // An isolated pawn costs White 40 and Black 20 in the endgame.
    EXPECT_EQ(termDelta(ISOLATED_PAWN_PENALTY, "4k3/8/8/3p4/3P4/8/8/4K3 w - - 0 1"), -40 + 20);
    // So a position and its colour mirror, each seen by its stronger side, differ by 2 x 20.
    EXPECT_EQ(evaluateFen("4k3/8/8/8/PP6/8/8/4K3 w - - 0 1") - evaluateFen("4k3/8/8/pp6/8/8/8/4K3 b - - 0 1"), 40);
    // In the middle game both colours count the plain weights.
    EXPECT_EQ(termDelta(PASSED_PAWN_BONUS, "r2qk3/8/8/8/PP6/8/8/R2QK3 w - - 0 1"), 40);
    EXPECT_EQ(termDelta(PASSED_PAWN_BONUS, "r2qk3/8/8/pp6/8/8/8/R2QK3 b - - 0 1"), 40);
}

TEST(Evaluate, RookBehindPassedPawn) {
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "k7/8/8/4P3/8/8/8/4R2K w - - 0 1"), 20);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "k7/4R3/8/4P3/8/8/8/7K w - - 0 1"), 0);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "4r2k/8/8/8/4p3/8/8/K7 b - - 0 1"), 20);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "7k/8/8/8/4p3/8/4r3/K7 b - - 0 1"), 0);
    // A pawn that is not passed earns its rook nothing.
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "k7/3p4/8/4P3/8/8/8/4R2K w - - 0 1"), 0);
    // Between two passers of its file a rook stands below the more advanced one; above both,
    // below none. A passer of another file does not count.
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "k7/8/4P3/8/4R3/8/4P3/7K w - - 0 1"), 20);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "k7/4R3/4P3/8/8/8/4P3/7K w - - 0 1"), 0);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "7k/4p3/8/4r3/8/4p3/8/K7 b - - 0 1"), 20);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "7k/4p3/8/8/8/4p3/4r3/K7 b - - 0 1"), 0);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "k7/8/8/3P4/8/8/8/4R2K w - - 0 1"), 0);
    EXPECT_EQ(termDelta(ROOK_BEHIND_PASSER_BONUS, "4r2k/8/8/8/8/3p4/8/K7 b - - 0 1"), 0);
}

TEST(Evaluate, BishopPairNeedsBothSquareColours) {
    EXPECT_EQ(termDelta(BISHOP_PAIR_BONUS, "2b1k3/8/8/8/8/8/8/2B1KB2 w - - 0 1"), 20);
    EXPECT_EQ(termDelta(BISHOP_PAIR_BONUS, "4k3/8/8/8/8/4B3/8/2B1K2n w - - 0 1"), 0);
    // One bishop on each half of the board: c1 and c8 differ in colour, c1 and d8 do not.
    EXPECT_EQ(termDelta(BISHOP_PAIR_BONUS, "2B1k3/8/8/8/8/8/8/2B1K3 w - - 0 1"), 20);
    EXPECT_EQ(termDelta(BISHOP_PAIR_BONUS, "3Bk3/8/8/8/8/8/8/2B1K3 w - - 0 1"), 0);
    EXPECT_EQ(termDelta(BISHOP_PAIR_BONUS, "2b1k3/8/8/8/8/8/8/2b1K3 b - - 0 1"), 20);
}

TEST(Evaluate, BackwardPawnPenalty) {
    EXPECT_EQ(termDelta(BACKWARD_PAWN_PENALTY, "6k1/8/8/2p5/4P3/3P4/8/6K1 w - - 0 1"), -8);
    EXPECT_EQ(termDelta(BACKWARD_PAWN_PENALTY, "6k1/8/3p4/4p3/2P5/8/8/6K1 b - - 0 1"), -8);
    // A neighbour beside it keeps the pawn from being backward.
    EXPECT_EQ(termDelta(BACKWARD_PAWN_PENALTY, "6k1/8/8/2p5/4P3/3PP3/8/6K1 w - - 0 1"), 0);
    // Pawns on the last ranks have no square in front of them.
    EXPECT_EQ(termDelta(BACKWARD_PAWN_PENALTY, "1P2k3/P7/8/8/8/8/6p1/3K3p w - - 0 1"), 0);
}

TEST(Evaluate, KingShieldsCountInTheMiddleGameOnly) {
    EXPECT_EQ(termDelta(SHIELD_NEAR_BONUS, "r2qk3/5ppp/8/8/8/8/5PPP/R2Q2K1 w - - 0 1"), 27 - 9);
    EXPECT_EQ(termDelta(SHIELD_FAR_BONUS, "r2qk3/8/8/8/8/5PPP/8/R2Q2K1 w - - 0 1"), 12);
    EXPECT_EQ(termDelta(SHIELD_NEAR_BONUS, "4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1"), 0);
}

TEST(PieceSquareTables, WhiteCopyIsTheMirrorOfTheBlackCopy) {
    initEngineOnce();
    initPieceSquareTables();   // a second call must not flip again
    struct Pair { const int* white; const int* black; };
    const Pair pairs[] = {{pawnTableWhite, pawnTableBlack}, {knightTableWhite, knightTableBlack},
                          {bishopTableWhite, bishopTableBlack}, {rookTableWhite, rookTableBlack},
                          {queenTableWhite, queenTableBlack}, {kingTableWhite, kingTableBlack},
                          {kingEndTableWhite, kingEndTableBlack}};
    for (const Pair& p : pairs)
        for (int s = 0; s < 64; s++) EXPECT_EQ(p.white[s], p.black[s ^ 56]) << s;
    EXPECT_EQ(pawnTableWhite[11], -40);     // d2
    EXPECT_EQ(pawnTableWhite[51], 20);      // d7
    EXPECT_EQ(pawnTableBlack[51], -40);     // a black pawn on d7 scores as a white one on d2
    EXPECT_EQ(knightTableWhite[1], -30);    // b1
    EXPECT_EQ(bishopTableWhite[2], -20);    // c1
    EXPECT_EQ(rookTableWhite[3], 10);       // d1
    EXPECT_EQ(rookTableWhite[52], 15);      // e7
    EXPECT_EQ(kingTableWhite[6], 40);       // g1
    EXPECT_EQ(kingTableWhite[12], -20);     // e2
    EXPECT_EQ(kingEndTableWhite[27], 60);   // d4
}

}  // namespace

// The cache of pawn and king terms must give what computing them again gives: along random
// games (pawn moves, captures, promotions and king moves change what the terms read; most
// moves leave them alone) each evaluation is compared with one made after emptying it.
TEST(Evaluate, CachedPawnTermsEqualTermsComputedAgain) {
    const char* const fens[] = {START_FEN, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", "4k3/1P6/8/8/8/8/6p1/4K3 w - - 0 1"};
    std::mt19937 random(15);
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        for (int game = 0; game < 20; game++) {
            setFen(fen);
            for (int ply = 0; ply < 60; ply++) {
                const int warm = evaluate();
                clearPawnCache();
                ASSERT_EQ(warm, evaluate()) << "game " << game << " ply " << ply;
                board.plyStart[0] = 0;
                const int end = generateMoves(0);
                std::vector<Move> legal;
                for (int i = 0; i < end; i++) {
                    const Move move = board.moveStack[i];
                    makeMove(move);
                    if (!leftInCheck()) legal.push_back(move);
                    unmakeMove(move);
                }
                if (legal.empty()) break;
                makeMove(legal[random() % legal.size()]);
            }
        }
    }
}
