// Attack tests and the move generator: the order of the moves, castling and en passant
// conditions, and positions crowded past anything a game reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "board/tables.h"
#include "movegen/attacks.h"
#include "movegen/attacksinline.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

int sq(const std::string& name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

std::string squareName(int s) { return std::string(1, static_cast<char>('a' + s % 8)) + static_cast<char>('1' + s / 8); }

// e2e4, or a7a8q for a promotion.
std::string coordinates(Move m) {
    std::string text = squareName(m.moveFrom()) + squareName(m.moveTo());
    if (m.isPromotion()) text += "   n brq"[m.movePromotion() & 7];
    return text;
}

// The first generated move with this coordinate text, legal or not.
Move generatedMove(const std::string& text) {
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    for (int i = 0; i < board.plyStart[1]; i++)
        if (coordinates(board.moveStack[i]) == text) return board.moveStack[i];
    return Move{};
}

std::vector<std::string> generated() {
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    std::vector<std::string> moves;
    for (int i = 0; i < board.plyStart[1]; i++) moves.push_back(coordinates(board.moveStack[i]));
    return moves;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool contains(const std::vector<std::string>& moves, const std::string& move) {
    for (const std::string& m : moves)
        if (m == move) return true;
    return false;
}

// Attack by walking the pieces of one side over the square array.
bool attackedBySlowly(int target, int side) {
    const int tf = target % 8, tr = target / 8;
    for (int s = 0; s < 64; s++) {
        const int code = board.square[s];
        if (code == EMPTY || ((code & 8) != 0) != (side != 0)) continue;
        const int f = s % 8, r = s / 8, df = tf - f, dr = tr - r;
        const int adf = df < 0 ? -df : df, adr = dr < 0 ? -dr : dr;
        switch (code & 7) {
            case WHITE_PAWN:
                if (adf == 1 && dr == (side == 0 ? 1 : -1)) return true;
                break;
            case WHITE_KNIGHT:
                if ((adf == 1 && adr == 2) || (adf == 2 && adr == 1)) return true;
                break;
            case WHITE_KING:
                if (adf <= 1 && adr <= 1 && (adf || adr)) return true;
                break;
            default: {
                const bool straight = (df == 0) != (dr == 0);
                const bool diagonal = adf == adr && adf != 0;
                const int kind = code & 7;
                if (!((straight && (kind == WHITE_ROOK || kind == WHITE_QUEEN)) ||
                      (diagonal && (kind == WHITE_BISHOP || kind == WHITE_QUEEN))))
                    break;
                const int sf = (df > 0) - (df < 0), sr = (dr > 0) - (dr < 0);
                bool clear = true;
                for (int x = f + sf, y = r + sr; x != tf || y != tr; x += sf, y += sr)
                    if (board.square[8 * y + x] != EMPTY) clear = false;
                if (clear) return true;
            }
        }
    }
    return false;
}

// A random placement of up to 64 pieces of any kind, side, rights and en passant square.
void setRandomPosition(std::mt19937& random, int pieces) {
    static const int codes[12] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
    int32_t squares[64] = {};
    for (int i = 0; i < pieces; i++) squares[random() % 64] = codes[random() % 12];
    setFromSquares(squares, static_cast<int>(random() % 2), 0, static_cast<int>(random() % 4),
                   static_cast<int>(random() % 4), static_cast<int>(random() % 64));
}

class MoveGenTest : public testing::Test {
protected:
    void SetUp() override { initEngineOnce(); }
};

}  // namespace

// --- attack tests ------------------------------------------------------------------

TEST_F(MoveGenTest, StartPositionHasNoCheck) {
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_FALSE(inCheck());
    EXPECT_FALSE(leftInCheck());
    EXPECT_FALSE(squaresAttacked(squareBit[sq("f1")] | squareBit[sq("g1")], SIDE_BLACK));
    EXPECT_TRUE(squaresAttacked(squareBit[sq("f3")], SIDE_WHITE));
    EXPECT_TRUE(squaresAttacked(squareBit[sq("a6")], SIDE_BLACK));
    EXPECT_FALSE(squaresAttacked(0, SIDE_WHITE));
    EXPECT_FALSE(squaresAttacked(0, SIDE_BLACK));
}

TEST_F(MoveGenTest, AttacksOnChosenSquares) {
    struct Case { const char* fen; const char* targets; int attacker; bool attacked; };
    const Case cases[] = {
        {"4r1k1/8/8/8/4N3/8/8/4K3 w - - 0 1", "e1", SIDE_BLACK, false},   // piece between
        {"4r1k1/8/8/8/8/8/8/4K3 w - - 0 1", "e1", SIDE_BLACK, true},      // file open
        {"6k1/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1", SIDE_BLACK, true},      // pawn d2 takes towards e1
        {"6k1/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1", SIDE_BLACK, false},     // pawn e2 only pushes
        {"6k1/8/8/8/8/8/3P4/4K3 w - - 0 1", "e3", SIDE_WHITE, true},
        {"6k1/8/8/8/8/8/3P4/6K1 w - - 0 1", "c1", SIDE_WHITE, false},    // a white pawn never hits backwards
        {"6k1/8/8/b7/1n6/8/8/4K3 w - - 0 1", "d2", SIDE_BLACK, false},   // bishop blocked by its own knight
        {"6k1/8/8/b7/1q6/8/8/4K3 w - - 0 1", "d2", SIDE_BLACK, true},    // the queen itself counts
        {"6k1/8/8/b7/8/8/8/4K3 w - - 0 1", "e1", SIDE_BLACK, true},
        {"6k1/8/8/8/8/8/8/R3K3 w - - 0 1", "h1", SIDE_WHITE, false},    // the king blocks the rook
        {"6k1/8/8/8/8/8/8/R3K3 w - - 0 1", "d1", SIDE_WHITE, true},
        {"6k1/8/8/8/8/5n2/8/4K3 w - - 0 1", "e1", SIDE_BLACK, true},     // knight
        {"6k1/8/8/8/8/8/8/4K3 w - - 0 1", "a1 b1 c1", SIDE_BLACK, false},
        {"6k1/8/8/8/8/8/8/4K3 w - - 0 1", "a1 f8 c1", SIDE_BLACK, true},  // one of several
        {"6k1/8/8/8/8/8/8/4K3 w - - 0 1", "h7 h8 a1", SIDE_BLACK, true},
        {"7k/8/8/8/8/8/8/Q3K3 w - - 0 1", "h8", SIDE_WHITE, true},        // queen along the long diagonal
        {"7k/8/8/8/8/8/1P6/Q3K3 w - - 0 1", "h8", SIDE_WHITE, false},
        {"7k/8/8/8/8/8/8/3BK3 w - - 0 1", "h5", SIDE_WHITE, true},
        {"7k/8/8/8/8/8/8/3BK3 w - - 0 1", "a4", SIDE_WHITE, true},
        {"7k/8/8/8/8/8/8/3RK3 w - - 0 1", "d8", SIDE_WHITE, true},
        {"7k/8/8/8/8/8/8/3RK3 w - - 0 1", "e2", SIDE_WHITE, true},       // king adjacent
        {"7k/8/8/8/8/8/8/3RK3 w - - 0 1", "c2", SIDE_WHITE, false},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        BitMap targets = 0;
        for (const std::string& name : split(c.targets)) targets |= squareBit[sq(name)];
        EXPECT_EQ(squaresAttacked(targets, static_cast<unsigned char>(c.attacker)), c.attacked)
            << c.fen << " targets " << c.targets;
    }
}

TEST_F(MoveGenTest, LeftInCheckLooksAtTheSideThatMoved) {
    // The bishop on e2 shields the white king from the rook on e8.
    setFen("4r1k1/8/8/8/8/8/4B3/4K3 w - - 0 1");
    makeMove(generatedMove("e2d3"));
    EXPECT_TRUE(leftInCheck());
    EXPECT_FALSE(inCheck());   // Black to move: the black king is tested
    unmakeMove(board.gameLine[0].move);

    setFen("4k3/8/8/8/8/8/8/4K2R w - - 0 1");
    makeMove(findMove("h1h8"));
    EXPECT_FALSE(leftInCheck());
    EXPECT_TRUE(inCheck());
}

TEST_F(MoveGenTest, SquaresAttackedAgreesWithAWalkOverThePieces) {
    std::mt19937 random(99);
    for (int trial = 0; trial < 300; trial++) {
        setRandomPosition(random, 4 + trial % 28);
        for (int s = 0; s < 64; s++)
            for (int side = 0; side < 2; side++)
                ASSERT_EQ(squaresAttacked(squareBit[s], static_cast<unsigned char>(side)), attackedBySlowly(s, side))
                    << "trial " << trial << " square " << s << " side " << side;
    }
}

// --- generation order ----------------------------------------------------------------

TEST_F(MoveGenTest, StartPositionOrder) {
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(generated(), split("a2a3 a2a4 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 g2g3 g2g4 h2h3 h2h4 "
                                 "b1a3 b1c3 g1f3 g1h3"));
    // For Black the double step reaches the lower square, so it comes first.
    setFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(generated(), split("a7a5 a7a6 b7b5 b7b6 c7c5 c7c6 d7d5 d7d6 e7e5 e7e6 f7f5 f7f6 g7g5 g7g6 h7h5 h7h6 "
                                 "b8a6 b8c6 g8f6 g8h6"));
}

TEST_F(MoveGenTest, PawnTargetsAscend) {
    setFen("4k3/8/8/8/8/3p1p2/4P3/4K3 w - - 0 1");
    EXPECT_EQ(generated(), split("e2d3 e2e3 e2f3 e2e4 e1d1 e1f1 e1d2 e1f2"));
    // Black mirrors it: the lowest square first, so the double step leads.
    setFen("4k3/4p3/3P1P2/8/8/8/8/4K3 b - - 0 1");
    EXPECT_EQ(generated(), split("e7e5 e7d6 e7e6 e7f6 e8d7 e8f7 e8d8 e8f8"));
}

TEST_F(MoveGenTest, PromotionsComeQueenRookBishopKnight) {
    setFen("n3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    std::vector<std::string> moves = generated();
    moves.resize(8);
    EXPECT_EQ(moves, split("b7a8q b7a8r b7a8b b7a8n b7b8q b7b8r b7b8b b7b8n"));
    for (int i = 0; i < 8; i++) {
        const Move m = board.moveStack[i];
        EXPECT_EQ(m.movePiece(), static_cast<unsigned>(WHITE_PAWN));
        EXPECT_EQ(m.moveCaptured(), i < 4 ? static_cast<unsigned>(BLACK_KNIGHT) : 0u);
        const unsigned order[4] = {WHITE_QUEEN, WHITE_ROOK, WHITE_BISHOP, WHITE_KNIGHT};
        EXPECT_EQ(m.movePromotion(), order[i % 4]);
    }
    setFen("4k3/8/8/8/8/8/6p1/4K2R b K - 0 1");
    moves = generated();
    moves.resize(8);
    EXPECT_EQ(moves, split("g2g1q g2g1r g2g1b g2g1n g2h1q g2h1r g2h1b g2h1n"));
    const unsigned black[4] = {BLACK_QUEEN, BLACK_ROOK, BLACK_BISHOP, BLACK_KNIGHT};
    for (int i = 0; i < 8; i++) EXPECT_EQ(board.moveStack[i].movePromotion(), black[i % 4]);
}

TEST_F(MoveGenTest, PieceKindsInOrderAndCastlingLast) {
    setFen("4k3/8/8/8/8/8/P7/RNBQK2R w K - 0 1");
    // Pawn, knight, bishop, rooks (a1 has none), queen, king, then castling.
    EXPECT_EQ(generated(), split("a2a3 a2a4 b1d2 b1a3 b1c3 c1b2 c1d2 c1a3 c1e3 c1f4 c1g5 c1h6 "
                                 "h1f1 h1g1 h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8 "
                                 "d1c2 d1d2 d1e2 d1b3 d1d3 d1f3 d1a4 d1d4 d1g4 d1d5 d1h5 d1d6 d1d7 d1d8 "
                                 "e1f1 e1d2 e1e2 e1f2 e1g1"));
    EXPECT_TRUE(board.moveStack[board.plyStart[1] - 1].isCastleOO());
    EXPECT_EQ(board.moveStack[board.plyStart[1] - 1], whiteOO);
}

TEST_F(MoveGenTest, EnPassantFollowsThePawnsOtherMoves) {
    setFen("4k3/8/3p4/2pPp3/8/8/8/4K3 w - e6 0 1");
    const std::vector<std::string> moves = generated();
    EXPECT_EQ(moves, split("d5e6 e1d1 e1f1 e1d2 e1e2 e1f2"));
    const Move ep = board.moveStack[0];
    EXPECT_TRUE(ep.isEnPassant());
    EXPECT_EQ(ep.moveCaptured(), static_cast<unsigned>(BLACK_PAWN));
    EXPECT_EQ(ep.movePromotion(), static_cast<unsigned>(WHITE_PAWN));

    setFen("4k3/8/8/8/3pP3/2P5/8/4K3 b - e3 0 1");
    EXPECT_EQ(generated(), split("d4c3 d4d3 d4e3 e8d7 e8e7 e8f7 e8d8 e8f8"));
    EXPECT_EQ(board.moveStack[2].moveCaptured(), static_cast<unsigned>(WHITE_PAWN));
    EXPECT_EQ(board.moveStack[2].movePromotion(), static_cast<unsigned>(BLACK_PAWN));

    // Two pawns can take en passant; each lists it after its own moves.
    setFen("4k3/8/8/3PpP2/8/8/8/4K3 w - e6 0 1");
    EXPECT_EQ(generated(), split("d5d6 d5e6 f5f6 f5e6 e1d1 e1f1 e1d2 e1e2 e1f2"));
    EXPECT_TRUE(board.moveStack[1].isEnPassant());
    EXPECT_TRUE(board.moveStack[3].isEnPassant());
}

TEST_F(MoveGenTest, EnPassantNeedsThePawnBehindItsSquare) {
    struct Case { const char* fen; const char* move; bool generatedMove; };
    const Case cases[] = {
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
        {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", "e5d6", false},   // nothing on d5
        {"4k3/8/8/3nP3/8/8/8/4K3 w - d6 0 1", "e5d6", false},  // a knight is no pawn
        {"4k3/8/8/3PP3/8/8/8/4K3 w - d6 0 1", "e5d6", false},  // nor is an own pawn
        {"4k3/8/8/8/8/8/3Pp3/K7 w - e3 0 1", "d2e3", false},   // square on the wrong rank for White
        {"k7/3pP3/8/8/8/8/8/4K3 b - e6 0 1", "d7e6", false},   // and for Black
        {"4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", "d4e3", true},
        {"4k3/8/8/8/3p4/8/8/4K3 b - e3 0 1", "d4e3", false},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        EXPECT_EQ(contains(generated(), c.move), c.generatedMove) << c.fen;
    }
}

TEST_F(MoveGenTest, AnyEnPassantSquareIsSafe) {
    // Pawns on every rank, both colours, so every ep square meets pawns around it.
    for (int side = 0; side < 2; side++) {
        for (int ep = 0; ep < 64; ep++) {
            setFen("k7/pPpPpPpP/PpPpPpPp/pPpPpPpP/PpPpPpPp/pPpPpPpP/PpPpPpPp/7K w - - 0 1");
            int32_t squares[64];
            std::memcpy(squares, board.square, sizeof squares);
            setFromSquares(squares, side, 0, 0, 0, ep);
            board.plyStart[0] = 0;
            board.plyStart[1] = generateMoves(0);
            for (int i = 0; i < board.plyStart[1]; i++) {
                const Move m = board.moveStack[i];
                if (!m.isEnPassant()) continue;
                EXPECT_EQ(static_cast<int>(m.moveTo()), ep);
                EXPECT_EQ(rankOf[ep], side == SIDE_WHITE ? 6 : 3);
                EXPECT_EQ(board.square[side == SIDE_WHITE ? ep - 8 : ep + 8], side == SIDE_WHITE ? BLACK_PAWN : WHITE_PAWN);
                makeMove(m);
                EXPECT_EQ(boardProblems(), "");
                unmakeMove(m);
            }
        }
    }
}

TEST_F(MoveGenTest, DoubleStepNeedsBothSquaresFree) {
    setFen("4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1");
    EXPECT_FALSE(contains(generated(), "e2e4"));
    EXPECT_FALSE(contains(generated(), "e2e3"));
    setFen("4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1");
    EXPECT_TRUE(contains(generated(), "e2e3"));
    EXPECT_FALSE(contains(generated(), "e2e4"));
    setFen("4k3/4p3/4N3/8/8/8/8/4K3 b - - 0 1");
    EXPECT_FALSE(contains(generated(), "e7e5"));
    // A pawn on the third rank has no double step.
    setFen("4k3/8/8/8/8/4P3/8/4K3 w - - 0 1");
    EXPECT_FALSE(contains(generated(), "e3e5"));
}

TEST_F(MoveGenTest, CastlingConditions) {
    struct Case { const char* fen; bool kingSide, queenSide; const char* why; };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true, "free and safe"},
        {"4k3/8/b7/8/8/8/8/R3K2R w KQ - 0 1", false, true, "bishop attacks f1"},
        {"1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true, "b1 attacked does not matter"},
        {"4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", false, false, "king in check"},
        {"4k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", false, true, "g1 attacked"},
        {"2r1k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, false, "c1 attacked"},
        {"3rk3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, false, "d1 attacked"},
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false, "b1 occupied"},
        {"4k3/8/8/8/8/8/8/R3Kn1R w KQ - 0 1", false, true, "f1 occupied by an enemy"},
        {"4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1", false, true, "g1 occupied"},
        {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", true, false, "only the king-side right"},
        {"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", false, true, "only the queen-side right"},
        {"4k3/8/8/8/8/8/8/R3K2R w kq - 0 1", false, false, "Black's rights only"},
        {"4k3/8/8/8/8/8/8/4K3 w KQ - 0 1", false, false, "rights without rooks"},
        {"4k3/8/8/8/8/8/8/R2K3R w KQ - 0 1", false, false, "rights without the king on e1"},
        {"4k3/8/8/8/8/8/8/R3K2N w KQ - 0 1", false, true, "a knight on h1"},
        {"4k3/8/8/8/8/8/8/n3K2R w KQ - 0 1", true, false, "an enemy knight on a1"},
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", true, true, "Black free and safe"},
        {"r3k2r/8/8/8/8/B7/8/4K3 b kq - 0 1", false, true, "bishop attacks f8"},
        {"r3k2r/8/8/8/8/8/8/1R2K3 b kq - 0 1", true, true, "b8 attacked does not matter"},
        {"r3k2r/8/8/8/8/8/8/2R1K3 b kq - 0 1", true, false, "c8 attacked"},
        {"r3k2r/8/8/8/8/8/8/4KR2 b kq - 0 1", false, true, "f8 attacked"},
        {"r3k2r/8/8/8/8/8/8/4R1K1 b kq - 0 1", false, false, "black king in check"},
        {"r3k3/8/8/8/8/8/8/4K3 b kq - 0 1", false, true, "no rook on h8"},
        {"4k3/8/8/8/8/8/8/4K3 b kq - 0 1", false, false, "Black rights without rooks"},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        const bool white = board.sideToMove == SIDE_WHITE;
        const Move oo = white ? whiteOO : blackOO, ooo = white ? whiteOOO : blackOOO;
        generated();
        bool foundOO = false, foundOOO = false;
        for (int i = 0; i < board.plyStart[1]; i++) {
            foundOO |= board.moveStack[i] == oo;
            foundOOO |= board.moveStack[i] == ooo;
        }
        EXPECT_EQ(foundOO, c.kingSide) << c.why << ": " << c.fen;
        EXPECT_EQ(foundOOO, c.queenSide) << c.why << ": " << c.fen;
    }
}

TEST_F(MoveGenTest, IllegalMovesAreGeneratedAndRejectedAfterMaking) {
    // The knight on e2 is pinned by the rook on e8.
    setFen("4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1");
    const std::vector<std::string> moves = generated();
    EXPECT_TRUE(contains(moves, "e2c3"));   // pinned knight
    int legal = 0;
    for (int i = 0; i < board.plyStart[1]; i++) {
        const Move m = board.moveStack[i];
        makeMove(m);
        const bool illegal = leftInCheck();
        unmakeMove(m);
        if (m.movePiece() == WHITE_KNIGHT) {
            EXPECT_TRUE(illegal) << coordinates(m);
        }
        if (!illegal) legal++;
    }
    EXPECT_EQ(legal, 4);   // Kd1, Kf1, Kd2, Kf2

    setFen("4k3/8/8/8/8/8/3r4/4K3 w - - 0 1");
    EXPECT_TRUE(contains(generated(), "e1e2"));   // into the rook's rank, still generated
}

// --- crowded positions --------------------------------------------------------------

TEST_F(MoveGenTest, TheMostMovesOfAKnownPosition) {
    setFen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    const std::vector<std::string> moves = generated();
    int legal = 0;
    for (int i = 0; i < board.plyStart[1]; i++) {
        makeMove(board.moveStack[i]);
        if (!leftInCheck()) legal++;
        unmakeMove(board.moveStack[i]);
    }
    EXPECT_EQ(legal, 218);
}

// Near the end of moveStack the generator writes nothing rather than run past it, and
// at any index it writes only inside the list.
TEST_F(MoveGenTest, CrowdedPositionsStayInsideTheMoveStack) {
    const char* fens[] = {
        "QQQQQQQQ/Q7/8/4k3/8/8/q7/qqqqqqqK w - - 0 1",               // nine queens a side
        "QQQQQQQQ/QQQQQQQ1/8/8/8/8/1qqqqqqq/qqqqqqqq w - - 0 1",      // thirty queens
        "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/8/8/8/K7 w - - 0 1",      // 32 queens, room to move
        "7k/8/8/8/qqqqqqqq/qqqqqqqq/qqqqqqqq/qqqqqqqq b - - 0 1",
        "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1",
        "rnbqkbnr/PPPPPPPP/8/8/8/8/pppppppp/RNBQKBNR w KQkq - 0 1",   // promotions by capture
    };
    static Board before;
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        setFen(fen);
        const int full = generateMoves(0);
        ASSERT_GT(full, 0);
        ASSERT_LE(full, MOVE_STACK_SIZE);
        std::vector<Move> reference(board.moveStack, board.moveStack + full);
        for (int index : {0, 1, 100, MOVE_STACK_SIZE / 2, MOVE_STACK_SIZE - 1100, MOVE_STACK_SIZE - full - 1,
                          MOVE_STACK_SIZE - full, MOVE_STACK_SIZE - full + 1, MOVE_STACK_SIZE - 1, MOVE_STACK_SIZE}) {
            if (index < 0) continue;
            SCOPED_TRACE(index);
            for (Move& m : board.moveStack) m.moveInt = 0xDEADBEEF;
            before = board;
            const int end = generateMoves(index);
            ASSERT_GE(end, index);
            ASSERT_LE(end, MOVE_STACK_SIZE);
            if (end != index) {
                ASSERT_EQ(end - index, full);
                for (int i = 0; i < full; i++) EXPECT_EQ(board.moveStack[index + i], reference[i]);
            }
            for (int i = 0; i < MOVE_STACK_SIZE; i++)
                if (i < index || i >= end) {
                    ASSERT_EQ(board.moveStack[i].moveInt, 0xDEADBEEFu) << i;
                }
            // Nothing else of the board changed.
            EXPECT_EQ(std::memcmp(&board, &before, offsetof(Board, moveStack)), 0);
            EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&board) + offsetof(Board, plyStart),
                                  reinterpret_cast<const char*>(&before) + offsetof(Board, plyStart),
                                  sizeof(Board) - offsetof(Board, plyStart)),
                      0);
        }
    }
}

TEST_F(MoveGenTest, RandomPlacementsGenerateSoundMoves) {
    std::mt19937 random(4242);
    for (int trial = 0; trial < 400; trial++) {
        setRandomPosition(random, 1 + trial % 64);
        SCOPED_TRACE(trial);
        const BitMap own = board.sideToMove == SIDE_WHITE ? board.whitePieces : board.blackPieces;
        const int end = generateMoves(0);
        ASSERT_LE(end, MOVE_STACK_SIZE);
        board.plyStart[0] = 0;
        board.plyStart[1] = end;
        for (int i = 0; i < end; i++) {
            const Move m = board.moveStack[i];
            const int piece = static_cast<int>(m.movePiece());
            ASSERT_EQ(board.square[m.moveFrom()], piece);
            ASSERT_TRUE(own & squareBit[m.moveFrom()]);
            ASSERT_FALSE(own & squareBit[m.moveTo()]);
            if (!m.isEnPassant()) {
                ASSERT_EQ(static_cast<int>(m.moveCaptured()), board.square[m.moveTo()]);
            }
            makeMove(m);
            ASSERT_EQ(boardProblems(), "");
            unmakeMove(m);
        }
        ASSERT_EQ(boardProblems(), "");
    }
}

TEST_F(MoveGenTest, RightsWithoutPiecesStayAsGiven) {
    setFen("4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1");
    generated();
    EXPECT_EQ(board.castleWhite, CASTLE_OO | CASTLE_OOO);
    EXPECT_EQ(board.castleBlack, CASTLE_OO | CASTLE_OOO);
}

// Perft's leaf ply tests quiet moves against a view of the king taken before them; it must
// answer as the full test does after every such move.
TEST_F(MoveGenTest, KingViewAnswersAsTheFullTestAfterQuietMoves) {
    std::mt19937 random(777);
    int compared = 0;
    for (int trial = 0; trial < 600; trial++) {
        setRandomPosition(random, 3 + trial % 30);
        const bool black = board.sideToMove == SIDE_BLACK;
        const BitMap king = black ? board.blackKing : board.whiteKing;
        if (king == 0 || (king & (king - 1)) != 0) continue;
        const int square = static_cast<int>(firstOne(king));
        const KingView view = black ? kingView<SIDE_WHITE>(square) : kingView<SIDE_BLACK>(square);
        const int end = generateMoves(0);
        for (int i = 0; i < end; i++) {
            const Move m = board.moveStack[i];
            if (m.isCapture() || (m.movePiece() & 7) == WHITE_KING) continue;
            makeMove(m);
            ASSERT_EQ(view.attackedAfterQuietMove(), leftInCheck()) << "trial " << trial << " move " << coordinates(m);
            unmakeMove(m);
            compared++;
        }
    }
    EXPECT_GT(compared, 1000);
}

// The search tests each move with what it knew before the move (in check or not, and how the
// check can be answered); that must answer as the full test after every generated move: in
// random placements (any number of kings, checks of every kind) and in positions built around
// pins, double checks, interpositions and en passant.
TEST_F(MoveGenTest, LegalityFromTheNodeAnswersAsTheFullTest) {
    const auto compareAll = [](const std::string& where, int& inCheckMoves) {
        const bool checked = inCheck();
        const BitMap evasions = checked ? checkEvasions() : ALL_SQUARES;
        const int end = generateMoves(0);
        for (int i = 0; i < end; i++) {
            const Move m = board.moveStack[i];
            makeMove(m);
            ASSERT_EQ(leftInCheckAfter(m, checked, evasions), leftInCheck()) << where << " move " << coordinates(m);
            unmakeMove(m);
            if (checked) inCheckMoves++;
        }
    };
    int inCheckMoves = 0;
    const char* const fens[] = {
        "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1",           // rook check next to the king: take it or step aside
        "4k3/8/8/8/1b6/8/3N4/4K2R w K - 0 1",        // knight pinned on the diagonal; castling
        "4k3/8/8/2b5/8/8/8/R3K3 w Q - 0 1",          // bishop check from afar: interpose or take
        "4k3/8/8/8/8/5n2/8/R3K2r w Q - 0 1",         // double check: only the king moves
        "4k3/8/8/8/8/3p4/8/4K3 w - - 0 1",           // pawn check
        "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1",          // en passant would uncover the rook
        "8/8/8/1k1pP1K1/8/8/8/8 w - d6 0 1",         // en passant takes a checking pawn
        "4k3/4r3/8/8/8/8/4Q3/4K3 w - - 0 1",         // queen pinned on the file, may move along it
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    };
    for (const char* fen : fens) {
        for (int side = 0; side < 2; side++) {
            std::string text = fen;
            if (side == 1) text[text.find(' ') + 1] = text[text.find(' ') + 1] == 'w' ? 'b' : 'w';
            setFen(text);
            if (leftInCheck()) continue;   // the side not to move may not stand in check
            compareAll(text, inCheckMoves);
        }
    }
    std::mt19937 random(31337);
    for (int trial = 0; trial < 3000; trial++) {
        setRandomPosition(random, 3 + trial % 30);
        compareAll("trial " + std::to_string(trial), inCheckMoves);
    }
    EXPECT_GT(inCheckMoves, 5000);
}

// The two passes of the strong search's staged generation: the noisy moves are exactly the
// captures and promotions of the full list, the quiet ones the rest, each once, in random
// placements (pawns on the seventh, stray en passant squares, castling rights) and in
// positions with every kind of promotion, en passant and castling.
TEST_F(MoveGenTest, NoisyAndQuietPassesSplitTheFullList) {
    const auto expectSplit = [](const std::string& where) {
        std::vector<uint32_t> all, noisy, quiet;
        const int end = generateMoves(0);
        for (int i = 0; i < end; i++) all.push_back(board.moveStack[i].moveInt);
        const int noisyEnd = generateNoisyMoves(0);
        for (int i = 0; i < noisyEnd; i++) {
            const Move m = board.moveStack[i];
            EXPECT_TRUE(m.isCapture() || m.isPromotion()) << where << " noisy " << coordinates(m);
            noisy.push_back(m.moveInt);
        }
        // The quiet pass appends after whatever the list holds, as the search calls it.
        const int quietEnd = generateQuietMoves(noisyEnd);
        for (int i = noisyEnd; i < quietEnd; i++) {
            const Move m = board.moveStack[i];
            EXPECT_FALSE(m.isCapture() || m.isPromotion()) << where << " quiet " << coordinates(m);
            quiet.push_back(m.moveInt);
        }
        std::vector<uint32_t> both = noisy;
        both.insert(both.end(), quiet.begin(), quiet.end());
        std::sort(all.begin(), all.end());
        std::sort(both.begin(), both.end());
        EXPECT_EQ(both, all) << where;
    };
    const char* const fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 b kq - 0 1",
        "1r2k3/P1P5/8/3pP3/8/8/1p1p4/R3K3 w Q d6 0 1",   // promotions by push and capture, en passant
        "1r2k3/P1P5/8/8/3pP3/8/1p1p4/R3K3 b Q e3 0 1",
    };
    for (const char* fen : fens) {
        setFen(fen);
        expectSplit(fen);
    }
    std::mt19937 random(2512);
    for (int trial = 0; trial < 400; trial++) {
        setRandomPosition(random, 1 + trial % 64);
        expectSplit("random placement " + std::to_string(trial));
    }
}

// A move from the table may belong to another position (keys collide). The test made
// before it is played without a list must accept exactly the quiet moves the generator
// writes here, castling aside: tried with every move generated in a series of random
// placements and game positions, each against the position it came from and the next one,
// and with words no generator writes.
TEST_F(MoveGenTest, TheQuietMoveTestAgreesWithTheGenerator) {
    const auto expectAgreement = [](const std::vector<uint32_t>& candidates, const std::string& where) {
        std::vector<uint32_t> quiet;
        const int end = generateQuietMoves(0);
        for (int i = 0; i < end; i++)
            if (!board.moveStack[i].isCastle()) quiet.push_back(board.moveStack[i].moveInt);
        for (const uint32_t word : candidates) {
            Move move;
            move.moveInt = word;
            const bool generated = std::find(quiet.begin(), quiet.end(), word) != quiet.end();
            ASSERT_EQ(isQuietMoveOfPosition(move), generated) << where << " word " << std::hex << word;
        }
    };
    std::mt19937 random(1225);
    std::vector<uint32_t> previous;
    const auto visit = [&](const std::string& where) {
        std::vector<uint32_t> own;
        const int end = generateMoves(0);
        for (int i = 0; i < end; i++) own.push_back(board.moveStack[i].moveInt);
        // Near misses: a piece code changed, a capture mark, bits above the word's fields, a
        // promotion or castling without its mark; and every piece on the board (either
        // colour) to every square.
        std::vector<uint32_t> candidates = own;
        candidates.insert(candidates.end(), previous.begin(), previous.end());
        for (const uint32_t word : own) {
            candidates.push_back(word ^ (8u << 12));
            candidates.push_back(word | (1u << 16));
            candidates.push_back(word | (1u << 24));
            candidates.push_back(word & ~0xF00000u);
        }
        for (uint32_t from = 0; from < 64; from++) {
            if (board.square[from] == EMPTY) continue;
            for (uint32_t to = 0; to < 64; to++)
                candidates.push_back(from | to << 6 | static_cast<uint32_t>(board.square[from]) << 12);
        }
        candidates.push_back(0);
        expectAgreement(candidates, where);
        previous = own;
    };
    for (int trial = 0; trial < 300; trial++) {
        setRandomPosition(random, 2 + trial % 40);
        visit("random placement " + std::to_string(trial));
    }
    const char* const starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    };
    for (const char* start : starts) {
        for (int game = 0; game < 6; game++) {
            setFen(start);
            for (int ply = 0; ply < 50; ply++) {
                visit(std::string(start) + " game " + std::to_string(game) + " ply " + std::to_string(ply));
                const std::vector<Move> legal = legalMoves();
                if (legal.empty()) break;
                ASSERT_TRUE(playGameMove(legal[random() % legal.size()]));
            }
        }
    }
}
