// Board state: the start position, set-up from a square array, the diagram, and the
// packed move word.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/board.h"
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "board/tables.h"
#include "testsupport.h"

namespace {

// The tests share one global board, so the fixture sets up the start position before each test and
// puts it back afterwards, whatever the test did to it.
class BoardTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        newGame();
    }
    void TearDown() override {
        board.boardRotated = 0;
        newGame();
    }
};

std::string shown() {
    testing::internal::CaptureStdout();
    displayBoard();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(BoardTest, NewGameSetsTheStartPosition) {
    const int back[8] = {WHITE_ROOK, WHITE_KNIGHT, WHITE_BISHOP, WHITE_QUEEN, WHITE_KING, WHITE_BISHOP, WHITE_KNIGHT, WHITE_ROOK};
    // The start key holds all four castling keys but no side or en passant key, because White is
    // to move and no pawn has just advanced two squares.
    uint64_t key = hashKeys.whiteOOKey ^ hashKeys.whiteOOOKey ^ hashKeys.blackOOKey ^ hashKeys.blackOOOKey;
    for (int f = 0; f < 8; f++) {
        EXPECT_EQ(board.square[f], back[f]);
        EXPECT_EQ(board.square[8 + f], WHITE_PAWN);
        EXPECT_EQ(board.square[48 + f], BLACK_PAWN);
        // A black piece code is the white code plus 8, so one back-rank array serves both sides.
        EXPECT_EQ(board.square[56 + f], back[f] + 8);
        for (int r = 2; r < 6; r++) EXPECT_EQ(board.square[8 * r + f], EMPTY);
        key ^= hashKeys.pieceKey[f][back[f]] ^ hashKeys.pieceKey[8 + f][WHITE_PAWN] ^
               hashKeys.pieceKey[48 + f][BLACK_PAWN] ^ hashKeys.pieceKey[56 + f][back[f] + 8];
    }
    EXPECT_EQ(board.hashKey, key);
    EXPECT_EQ(board.whitePieces, 0xFFFFULL);
    EXPECT_EQ(board.blackPieces, 0xFFFF000000000000ULL);
    EXPECT_EQ(board.occupiedSquares, 0xFFFF00000000FFFFULL);
    EXPECT_EQ(board.whiteKing, 1ULL << 4);
    EXPECT_EQ(board.blackQueens, 1ULL << 59);
    EXPECT_EQ(board.whitePawns, 0xFF00ULL);
    EXPECT_EQ(board.blackRooks, (1ULL << 56) | (1ULL << 63));
    // Material is White's total minus Black's, so equal armies give zero.
    EXPECT_EQ(board.material, 0);
    EXPECT_EQ(board.whitePawnMaterial, 560);
    EXPECT_EQ(board.blackPawnMaterial, 560);
    // Two rooks at 470, two bishops at 280, two knights at 270 and a queen at 900 make 2940; the
    // king adds nothing. The eight pawns at 70 are counted apart as 560.
    EXPECT_EQ(board.whitePieceMaterial, 2940);
    EXPECT_EQ(board.blackPieceMaterial, 2940);
    EXPECT_EQ(board.sideToMove, SIDE_WHITE);
    EXPECT_EQ(board.castleWhite, CASTLE_OO + CASTLE_OOO);
    EXPECT_EQ(board.castleBlack, CASTLE_OO + CASTLE_OOO);
    // Zero stands for no en passant square. It is also the number of a1, which no pawn can pass
    // over, so the two meanings cannot clash.
    EXPECT_EQ(board.epSquare, 0);
    EXPECT_EQ(board.fiftyMove, 0);
    EXPECT_EQ(board.gamePlies, 0);
    EXPECT_EQ(board.linePlies, 0);
    EXPECT_EQ(board.nodeCount, 0u);
    for (int p = 0; p < MAX_PLY; p++) {
        EXPECT_EQ(board.plyStart[p], 0);
        EXPECT_EQ(board.pvLength[p], 0);
    }
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}

TEST_F(BoardTest, NewGameResetsRotationAndRecord) {
    // SetUp has already cleared these fields, so they get non-zero values first; otherwise the
    // checks would pass even if newGame left them alone.
    board.boardRotated = 1;
    board.linePlies = board.gamePlies = 7;
    board.plyStart[3] = 99;
    board.nodeCount = 5;
    newGame();
    EXPECT_EQ(board.boardRotated, 0);
    EXPECT_EQ(board.linePlies, 0);
    EXPECT_EQ(board.gamePlies, 0);
    EXPECT_EQ(board.plyStart[3], 0);
    EXPECT_EQ(board.nodeCount, 0u);
}

TEST_F(BoardTest, SetFromSquaresBuildsEveryDerivedField) {
    // The zero fill leaves each square empty that is not assigned below.
    int32_t squares[64] = {};
    squares[4] = WHITE_KING;
    squares[12] = WHITE_PAWN;
    squares[3] = WHITE_QUEEN;
    squares[60] = BLACK_KING;
    squares[36] = BLACK_PAWN;   // e5, having just passed e6
    squares[57] = BLACK_KNIGHT;
    // Turned away from its default so that the check after the call can tell a kept view from a
    // reset one; newGame, by contrast, resets it.
    board.boardRotated = 1;
    // After the squares come the side to move, the fifty-move count, White's and Black's castling
    // rights and the en passant square, here e6 (44).
    setFromSquares(squares, SIDE_BLACK, 12, CASTLE_OO, CASTLE_OOO, 44);
    EXPECT_EQ(board.boardRotated, 1);   // the view is kept
    EXPECT_EQ(board.sideToMove, SIDE_BLACK);
    EXPECT_EQ(board.fiftyMove, 12);
    EXPECT_EQ(board.castleWhite, CASTLE_OO);
    EXPECT_EQ(board.castleBlack, CASTLE_OOO);
    EXPECT_EQ(board.epSquare, 44);
    EXPECT_EQ(board.whitePieceMaterial, 900);
    EXPECT_EQ(board.blackPieceMaterial, 270);
    // White's queen and pawn make 970, Black's knight and pawn 340, so the balance is 630.
    EXPECT_EQ(board.material, 900 + 70 - 270 - 70);
    const uint64_t pieces = hashKeys.pieceKey[4][WHITE_KING] ^ hashKeys.pieceKey[12][WHITE_PAWN] ^
                            hashKeys.pieceKey[3][WHITE_QUEEN] ^ hashKeys.pieceKey[60][BLACK_KING] ^
                            hashKeys.pieceKey[36][BLACK_PAWN] ^ hashKeys.pieceKey[57][BLACK_KNIGHT];
    // The side key enters only when Black is to move, and each castling right has its own key. The
    // fifty-move count of 12 leaves no trace in the key.
    EXPECT_EQ(board.hashKey,
              pieces ^ hashKeys.whiteOOKey ^ hashKeys.blackOOOKey ^ hashKeys.sideKey ^ hashKeys.epKey[44]);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();

    // The same placement with White to move and no en passant square differs by exactly those keys.
    const uint64_t withBoth = board.hashKey;
    setFromSquares(squares, SIDE_WHITE, 12, CASTLE_OO, CASTLE_OOO, 44);
    // The en passant key must stay in both positions. No white pawn stands beside e5, so the
    // setter adds the key without asking whether a capture is possible.
    EXPECT_EQ(board.hashKey ^ withBoth, hashKeys.sideKey);
    setFromSquares(squares, SIDE_WHITE, 12, CASTLE_OO, CASTLE_OOO, 0);
    EXPECT_EQ(board.hashKey ^ withBoth, hashKeys.sideKey ^ hashKeys.epKey[44]);
    EXPECT_EQ(board.epSquare, 0);
}

TEST_F(BoardTest, SetFromSquaresClearsTheGameRecord) {
    board.linePlies = board.gamePlies = 3;
    board.plyStart[1] = 20;
    board.pvLength[2] = 4;
    board.nodeCount = 9;
    // Input and output are the same array here, so setFromSquares must not clear board.square
    // before it has read it. The occupancy check below would catch an emptied board.
    setFromSquares(board.square, SIDE_WHITE, 0, 3, 3, 0);   // the square array itself, as FEN set-up does
    EXPECT_EQ(board.linePlies, 0);
    EXPECT_EQ(board.gamePlies, 0);
    EXPECT_EQ(board.plyStart[1], 0);
    EXPECT_EQ(board.pvLength[2], 0);
    EXPECT_EQ(board.nodeCount, 0u);
    EXPECT_EQ(board.occupiedSquares, 0xFFFF00000000FFFFULL);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}

TEST_F(BoardTest, SetFromSquaresKeepsOnlyPieceCodes) {
    // Codes that name no piece would leave a square that no set holds.
    int32_t squares[64] = {};
    // The codes 4, 8 and 12 lie inside the range of piece codes but fall into its gaps, while -1
    // and 16 lie outside it; all must become empty squares.
    squares[0] = 4;
    squares[1] = 8;
    squares[2] = 12;
    squares[3] = -1;
    squares[5] = 16;
    squares[6] = WHITE_KING;
    squares[62] = BLACK_KING;
    setFromSquares(squares, SIDE_WHITE, 0, 0, 0, 0);
    // Square 4 was never filled, so the loop can run through 0 to 5 without a gap.
    for (int s = 0; s < 6; s++) EXPECT_EQ(board.square[s], EMPTY) << s;
    EXPECT_EQ(board.occupiedSquares, (1ULL << 6) | (1ULL << 62));
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}

TEST_F(BoardTest, DisplaysTheStartPositionFromWhitesSide) {
    const char* border = "    +---+---+---+---+---+---+---+---+\n";
    std::string expected = "\n";
    expected += border;
    // A star marks a black piece. It takes the place of the blank that follows a white letter, so
    // both kinds of cell have the same width.
    expected += "  8 | R*| N*| B*| Q*| K*| B*| N*| R*|\n";
    expected += border;
    expected += "  7 | P*| P*| P*| P*| P*| P*| P*| P*|\n";
    for (int rank = 6; rank >= 3; rank--) {
        expected += border;
        expected += "  " + std::to_string(rank) + " |   |   |   |   |   |   |   |   |\n";
    }
    expected += border;
    expected += "  2 | P | P | P | P | P | P | P | P |\n";
    expected += border;
    expected += "  1 | R | N | B | Q | K | B | N | R |\n";
    expected += border;
    expected += "      a   b   c   d   e   f   g   h\n";
    expected += "\n";
    EXPECT_EQ(shown(), expected);
}

TEST_F(BoardTest, DisplaysTheStartPositionFromBlacksSide) {
    board.boardRotated = 1;
    const char* border = "    +---+---+---+---+---+---+---+---+\n";
    // In the turned view the file letters move above the board and run from h to a, and the rank
    // numbers move to the right edge.
    std::string expected = "\n      h   g   f   e   d   c   b   a\n";
    expected += border;
    // With the files reversed, the king on e1 comes before the queen on d1.
    expected += "    | R | N | B | K | Q | B | N | R |  1\n";
    expected += border;
    expected += "    | P | P | P | P | P | P | P | P |  2\n";
    for (int rank = 3; rank <= 6; rank++) {
        expected += border;
        expected += "    |   |   |   |   |   |   |   |   |  " + std::to_string(rank) + "\n";
    }
    expected += border;
    expected += "    | P*| P*| P*| P*| P*| P*| P*| P*|  7\n";
    expected += border;
    expected += "    | R*| N*| B*| K*| Q*| B*| N*| R*|  8\n";
    expected += border;
    expected += "\n";
    EXPECT_EQ(shown(), expected);
}

TEST_F(BoardTest, PieceNames) {
    const char* names[16] = {"  ", "P ", "K ", "N ", "  ", "B ", "R ", "Q ",
                             "  ", "P*", "K*", "N*", "  ", "B*", "R*", "Q*"};
    // The codes 0, 4, 8 and 12 name no piece but still need an entry, as the table is indexed by
    // the raw code. Their two blanks keep a diagram cell at full width.
    for (int code = 0; code < 16; code++) EXPECT_STREQ(pieceNames[code], names[code]) << code;
}

TEST_F(BoardTest, PlayedMovesStopBeforeTheGameRecordRunsOut) {
    // Knights shuffling out and back: the record fills without any capture.
    const char* shuffle[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    int played = 0;
    // Four plies bring both knights home, so the same four moves can be played again until the
    // record is full.
    while (played < MAX_GAME_PLIES) {
        const Move m = findMove(shuffle[played % 4]);
        // An assertion ends the test at the first move that is missing or refused, as the later
        // moves depend on it.
        ASSERT_NE(m.moveInt, 0u) << played;
        ASSERT_TRUE(playGameMove(m)) << played;
        played++;
    }
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
    EXPECT_EQ(board.linePlies, MAX_GAME_PLIES);
    // The index carries on the cycle, so this move fits the position and the refusal comes from
    // the full record alone.
    const Move next = findMove(shuffle[played % 4]);
    EXPECT_FALSE(playGameMove(next));
    // A refused move must leave both counters and the position as they were; a count beyond
    // MAX_GAME_PLIES would claim a record entry that does not exist.
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
    EXPECT_EQ(board.linePlies, MAX_GAME_PLIES);
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();

    // takeBackGameMove returns false once no move is left, which ends the loop.
    while (takeBackGameMove()) {}
    EXPECT_EQ(board.gamePlies, 0);
    EXPECT_EQ(board.linePlies, 0);
    Board fresh = board;
    newGame();
    // Compares the bytes in front of moveStack, so each field placed there must return to its
    // start value. The stack and what follows it are left out, since old moves there are no part
    // of the position.
    EXPECT_EQ(std::memcmp(&fresh, &board, offsetof(Board, moveStack)), 0);
}

// --- the move word ---------------------------------------------------------------

TEST(MoveWordTest, CastlingWords) {
    struct Case { uint32_t word; int from, to, king; bool oo; };
    // The fields are from, to << 6, piece << 12, captured << 16 and promotion << 20. White's short
    // castling is 4 + 0x180 + 0x2000 + 0x200000 = 0x00202184, with 2 as the king's code.
    const Case cases[4] = {{0x00202184u, 4, 6, WHITE_KING, true},
                           {0x00202084u, 4, 2, WHITE_KING, false},
                           {0x00A0AFBCu, 60, 62, BLACK_KING, true},
                           {0x00A0AEBCu, 60, 58, BLACK_KING, false}};
    for (const Case& c : cases) {
        Move m;
        // Each setter replaces just its own field, so the word must be zeroed before it is built
        // up.
        m.clearMove();
        m.setMoveFrom(c.from);
        m.setMoveTo(c.to);
        m.setMovePiece(c.king);
        m.setMoveCaptured(EMPTY);
        // The king's own code in the promotion field is what marks castling. isPromotion must
        // therefore answer no although the field is not zero.
        m.setMovePromotion(c.king);
        EXPECT_EQ(m.moveInt, c.word);
        EXPECT_EQ(m.moveFrom(), static_cast<unsigned>(c.from));
        EXPECT_EQ(m.moveTo(), static_cast<unsigned>(c.to));
        EXPECT_EQ(m.movePiece(), static_cast<unsigned>(c.king));
        EXPECT_EQ(m.moveCaptured(), 0u);
        EXPECT_EQ(m.movePromotion(), static_cast<unsigned>(c.king));
        EXPECT_TRUE(m.isCastle());
        // The two kinds of castling differ only in the target square: the g-file for short, the
        // c-file for long.
        EXPECT_EQ(m.isCastleOO(), c.oo);
        EXPECT_EQ(m.isCastleOOO(), !c.oo);
        EXPECT_FALSE(m.isPromotion());
        EXPECT_FALSE(m.isEnPassant());
        EXPECT_FALSE(m.isCapture());
        EXPECT_FALSE(m.isPawnMove());
    }
}

TEST(MoveWordTest, Predicates) {
    struct Case {
        const char* name;
        unsigned from, to, piece, captured, promotion;
        // These are the expected answers. promotion_ is what isPromotion should return, while
        // promotion above is the piece code stored in the word.
        bool capture, pawn, enPassant, promotion_, castle, castleOO, castleOOO;
    };
    // The promotion field decides the kind of move: the pawn's own code means en passant, another
    // piece code on a pawn move means promotion. The king going from e1 to g1 with zero there is
    // an ordinary move, though its squares match castling.
    const Case cases[] = {
        {"empty move", 0, 0, 0, 0, 0, false, false, false, false, false, false, false},
        {"g7xh8=Q", 54, 63, WHITE_PAWN, BLACK_ROOK, WHITE_QUEEN, true, true, false, true, false, false, false},
        {"black e.p.", 27, 18, BLACK_PAWN, WHITE_PAWN, BLACK_PAWN, true, true, true, false, false, false, false},
        {"white e.p.", 36, 43, WHITE_PAWN, BLACK_PAWN, WHITE_PAWN, true, true, true, false, false, false, false},
        {"b2b1=N", 9, 1, BLACK_PAWN, 0, BLACK_KNIGHT, false, true, false, true, false, false, false},
        {"Nf3", 6, 21, WHITE_KNIGHT, 0, 0, false, false, false, false, false, false, false},
        {"Qxd8", 3, 59, WHITE_QUEEN, BLACK_QUEEN, 0, true, false, false, false, false, false, false},
        {"king e1g1, not castling", 4, 6, WHITE_KING, 0, 0, false, false, false, false, false, false, false},
        {"Kxd2", 60, 51, BLACK_KING, WHITE_PAWN, 0, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // clearMove is not called here, so the check of the whole word also requires a new Move to
        // start at zero.
        Move m;
        m.setMoveFrom(c.from);
        m.setMoveTo(c.to);
        m.setMovePiece(c.piece);
        m.setMoveCaptured(c.captured);
        m.setMovePromotion(c.promotion);
        // For Nf3 this is 6 + (21 << 6) + (3 << 12) = 0x3546; both upper fields stay zero.
        EXPECT_EQ(m.moveInt, c.from | (c.to << 6) | (c.piece << 12) | (c.captured << 16) | (c.promotion << 20));
        EXPECT_EQ(m.moveFrom(), c.from);
        EXPECT_EQ(m.moveTo(), c.to);
        EXPECT_EQ(m.movePiece(), c.piece);
        EXPECT_EQ(m.moveCaptured(), c.captured);
        EXPECT_EQ(m.movePromotion(), c.promotion);
        EXPECT_EQ(m.isCapture(), c.capture);
        EXPECT_EQ(m.isPawnMove(), c.pawn);
        EXPECT_EQ(m.isEnPassant(), c.enPassant);
        EXPECT_EQ(m.isPromotion(), c.promotion_);
        EXPECT_EQ(m.isCastle(), c.castle);
        EXPECT_EQ(m.isCastleOO(), c.castleOO);
        EXPECT_EQ(m.isCastleOOO(), c.castleOOO);
    }
}

TEST(MoveWordTest, SettersMaskTheirFieldAndLeaveTheOthers) {
    Move m;
    // All 24 field bits start set, so a setter that clears part of a neighbouring field shows up
    // in the word.
    m.moveInt = 0x00FFFFFFu;
    m.setMoveFrom(64);   // wider than six bits: only the low bits stay
    EXPECT_EQ(m.moveFrom(), 0u);
    EXPECT_EQ(m.moveInt, 0x00FFFFC0u);
    // 65 is 1000001 in binary; the low six bits leave 1, which lands at bit 6 and gives 0x040.
    m.setMoveTo(65);
    EXPECT_EQ(m.moveTo(), 1u);
    EXPECT_EQ(m.moveInt, 0x00FFF040u);
    m.setMovePiece(0x1F);
    EXPECT_EQ(m.movePiece(), 15u);
    m.setMoveCaptured(0x12);
    EXPECT_EQ(m.moveCaptured(), 2u);
    // Unmasked, the upper digit of 0x35 would spill into bits 24 and 25, which the check of
    // moveInt >> 24 would reveal.
    m.setMovePromotion(0x35);
    EXPECT_EQ(m.movePromotion(), 5u);
    // Read from the top, the word holds promotion 5, captured 2, piece 15, target 1 and origin 0.
    EXPECT_EQ(m.moveInt, 0x0052F040u);
    EXPECT_EQ(m.moveInt >> 24, 0u);
    m.clearMove();
    EXPECT_EQ(m.moveInt, 0u);
    // Checked at compile time: a field added to Move would make it larger than the single word
    // that moveInt compares and copies.
    static_assert(sizeof(Move) == 4, "one word");
}
