// Making and unmaking moves: every move kind restores the position byte for byte, and
// the incrementally kept key and material equal those of a set-up from scratch.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

// Squares count from a1 = 0 along the ranks to h8 = 63, so "e2" gives 4 + 8 * 1 = 12. Only the
// first two characters are read, which lets callers point into the middle of a longer text such as
// "e2e4".
int sq(const char* name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

// The position part of the board: everything before the move stack.
constexpr size_t POSITION_BYTES = offsetof(Board, moveStack);

// Each call of differenceFromScratch overwrites this copy, so nothing else may keep a position in
// it.
Board saved;   // static: the board object is about 89 kB

// After a move, the board must equal a set-up of the same squares and state: sets,
// unions, material and key all computed from scratch. Leaves the board as it was.
std::string differenceFromScratch() {
    // The copy has to come first, because the set-up below rebuilds the same global board.
    saved = board;
    // The squares go through a local array so that the set-up does not read its input from the
    // board it is filling.
    int32_t squares[64];
    std::memcpy(squares, board.square, sizeof squares);
    setFromSquares(squares, board.sideToMove, board.fiftyMove, board.castleWhite, board.castleBlack, board.epSquare);
    std::string what;
    // Each mismatch adds its own words, so a failed comparison with the empty string shows which
    // group of fields went wrong.
    if (board.hashKey != saved.hashKey) what += "hash key; ";
    if (board.material != saved.material || board.whitePawnMaterial != saved.whitePawnMaterial ||
        board.blackPawnMaterial != saved.blackPawnMaterial || board.whitePieceMaterial != saved.whitePieceMaterial ||
        board.blackPieceMaterial != saved.blackPieceMaterial)
        what += "material; ";
    // The byte comparison also catches position fields that the checks above do not name, such as
    // the piece sets and their unions.
    if (std::memcmp(&board, &saved, POSITION_BYTES) != 0) what += "position fields; ";
    // The whole object is put back, history and move lists included, since the caller goes on to
    // unmake the move from it.
    board = saved;
    return what;
}

// Makes and unmakes the move, checking both directions.
void checkMakeUnmake(Move m) {
    // Kept apart from saved, which differenceFromScratch overwrites between the make and the
    // unmake below.
    static Board before;
    before = board;
    makeMove(m);
    EXPECT_EQ(board.linePlies, before.linePlies + 1);
    // The entry at the old line length holds the move and the state before it. Rights, en passant
    // square and fifty-move count cannot be worked out backwards from the move alone, so the entry
    // must carry the old values.
    EXPECT_EQ(board.gameLine[before.linePlies].move, m);
    EXPECT_EQ(board.gameLine[before.linePlies].hashKey, before.hashKey);
    EXPECT_EQ(board.gameLine[before.linePlies].castleWhite, before.castleWhite);
    EXPECT_EQ(board.gameLine[before.linePlies].castleBlack, before.castleBlack);
    EXPECT_EQ(board.gameLine[before.linePlies].epSquare, before.epSquare);
    EXPECT_EQ(board.gameLine[before.linePlies].fiftyMove, before.fiftyMove);
    EXPECT_EQ(board.sideToMove, before.sideToMove ^ 1);
    // Runs while the move is still on the board, and hands that position back unchanged for
    // boardProblems and unmakeMove.
    EXPECT_EQ(differenceFromScratch(), "");
    EXPECT_EQ(boardProblems(), "");
    unmakeMove(m);
    // The comparison stops at the move stack, since generated moves are not part of the position.
    EXPECT_EQ(std::memcmp(&board, &before, POSITION_BYTES), 0) << "position not restored";
    EXPECT_EQ(board.linePlies, before.linePlies);
}

// One row of the table: a position, a move in coordinates and a check on the global board once the
// move is made. The check is a plain function pointer, so its lambda may capture nothing.
struct MoveCase {
    const char* name;
    const char* fen;
    const char* move;
    // What the position must show after the move.
    void (*after)();
};

// Squares are numbers as sq gives them: 20 is e3 and 43 is d6. Material is White's minus Black's,
// with 70 for a pawn, 270 knight, 280 bishop, 470 rook and 900 queen. Several rows start with a
// fifty-move count above zero, so that a reset to 0 differs from a count left alone.
const MoveCase MOVE_CASES[] = {
    {"quiet knight move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 5 1", "g1f3",
     [] { EXPECT_EQ(board.fiftyMove, 6); EXPECT_EQ(board.epSquare, 0); }},
    {"white double step", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 5 1", "e2e4",
     [] { EXPECT_EQ(board.epSquare, 20); EXPECT_EQ(board.fiftyMove, 0); }},
    {"black double step", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "d7d5",
     [] { EXPECT_EQ(board.epSquare, 43); }},
    {"single step", "4k3/8/8/8/8/8/3P4/4K3 w - - 3 9", "d2d3", [] { EXPECT_EQ(board.epSquare, 0); EXPECT_EQ(board.fiftyMove, 0); }},
    {"capture", "4k3/8/8/3p4/8/4N3/8/4K3 w - - 7 1", "e3d5",
     [] {
         EXPECT_EQ(board.fiftyMove, 0);
         EXPECT_EQ(board.blackPawnMaterial, 0);
         // Before the capture the balance was 270 - 70 = 200; with the pawn gone only the knight
         // counts.
         EXPECT_EQ(board.material, 270);
     }},
    {"white en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6",
     [] {
         // The captured pawn stands behind the target square, on d5 (35) and not on d6 (43), so
         // this square must be cleared separately.
         EXPECT_EQ(board.square[sq("d5")], EMPTY);
         EXPECT_EQ(board.square[sq("d6")], WHITE_PAWN);
         EXPECT_EQ(board.blackPawns, 0u);
         EXPECT_EQ(board.blackPawnMaterial, 0);
         EXPECT_EQ(board.material, 70);
     }},
    {"black en passant", "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", "d4e3",
     [] {
         // For Black the taken pawn is one rank above the target: the move ends on e3 (20) and
         // clears e4 (28).
         EXPECT_EQ(board.square[sq("e4")], EMPTY);
         EXPECT_EQ(board.whitePawns, 0u);
         EXPECT_EQ(board.material, -70);
     }},
    {"white king-side castling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1",
     [] {
         EXPECT_EQ(board.square[sq("f1")], WHITE_ROOK);
         EXPECT_EQ(board.square[sq("h1")], EMPTY);
         EXPECT_EQ(board.square[sq("g1")], WHITE_KING);
         EXPECT_EQ(board.castleWhite, 0);
         // The value 3 is both rights together, CASTLE_OO and CASTLE_OOO; White's castling must
         // leave Black's alone.
         EXPECT_EQ(board.castleBlack, 3);
         // Castling is neither a capture nor a pawn move, so the count goes on from 0 to 1.
         EXPECT_EQ(board.fiftyMove, 1);
     }},
    {"white queen-side castling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1",
     [] {
         EXPECT_EQ(board.square[sq("d1")], WHITE_ROOK);
         EXPECT_EQ(board.square[sq("a1")], EMPTY);
         EXPECT_EQ(board.castleWhite, 0);
     }},
    {"black king-side castling", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8",
     [] {
         EXPECT_EQ(board.square[sq("f8")], BLACK_ROOK);
         EXPECT_EQ(board.square[sq("h8")], EMPTY);
         EXPECT_EQ(board.castleBlack, 0);
         EXPECT_EQ(board.castleWhite, 3);
     }},
    {"black queen-side castling", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8",
     [] {
         EXPECT_EQ(board.square[sq("d8")], BLACK_ROOK);
         EXPECT_EQ(board.square[sq("a8")], EMPTY);
         EXPECT_EQ(board.castleBlack, 0);
     }},
    {"king move drops both rights", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1e2",
     [] { EXPECT_EQ(board.castleWhite, 0); EXPECT_EQ(board.castleBlack, 3); }},
    {"king capture drops both rights", "r3k2r/8/8/8/8/8/3p4/R3K2R w KQkq - 0 1", "e1d2",
     [] { EXPECT_EQ(board.castleWhite, 0); EXPECT_EQ(board.fiftyMove, 0); }},
    {"rook leaves a1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1b1",
     [] { EXPECT_EQ(board.castleWhite, CASTLE_OO); EXPECT_EQ(board.castleBlack, 3); }},
    {"rook leaves h1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h5", [] { EXPECT_EQ(board.castleWhite, CASTLE_OOO); }},
    {"rook leaves a8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a5", [] { EXPECT_EQ(board.castleBlack, CASTLE_OO); }},
    {"rook leaves h8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "h8g8", [] { EXPECT_EQ(board.castleBlack, CASTLE_OOO); }},
    {"rook move without the right", "r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1", "a1a2",
     [] { EXPECT_EQ(board.castleWhite, CASTLE_OO); }},
    {"rook captures rook on h8", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h8",
     [] {
         // One move costs each side a right: White's rook has left h1 and Black's rook on h8 is
         // gone. Both keep the queen-side right.
         EXPECT_EQ(board.castleWhite, CASTLE_OOO);
         EXPECT_EQ(board.castleBlack, CASTLE_OOO);
         // Two white rooks against one black: 940 - 470 = 470.
         EXPECT_EQ(board.material, 470);
     }},
    {"rook captures rook on a8", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a8",
     [] { EXPECT_EQ(board.castleWhite, CASTLE_OO); EXPECT_EQ(board.castleBlack, CASTLE_OO); }},
    {"bishop captures rook on a1", "r3k2r/8/8/8/8/8/1b6/R3K2R b KQkq - 0 1", "b2a1",
     [] { EXPECT_EQ(board.castleWhite, CASTLE_OO); EXPECT_EQ(board.castleBlack, 3); }},
    {"knight captures rook on h1", "r3k2r/8/8/8/8/6n1/8/R3K2R b KQkq - 0 1", "g3h1",
     [] { EXPECT_EQ(board.castleWhite, CASTLE_OOO); }},
    {"promotion to queen", "8/P3k3/8/8/8/8/8/4K3 w - - 0 1", "a7a8q",
     [] {
         EXPECT_EQ(board.square[sq("a8")], WHITE_QUEEN);
         // The pawn must leave its set as well as the board, and its 70 must go from the balance,
         // leaving 900 and not 970.
         EXPECT_EQ(board.whitePawns, 0u);
         EXPECT_EQ(board.material, 900);
     }},
    {"promotion to rook", "8/P3k3/8/8/8/8/8/4K3 w - - 0 1", "a7a8r", [] { EXPECT_EQ(board.material, 470); }},
    {"promotion to bishop", "8/P3k3/8/8/8/8/8/4K3 w - - 0 1", "a7a8b", [] { EXPECT_EQ(board.material, 280); }},
    {"promotion to knight", "8/P3k3/8/8/8/8/8/4K3 w - - 0 1", "a7a8n", [] { EXPECT_EQ(board.material, 270); }},
    {"knight promotion taking a rook", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n",
     [] {
         EXPECT_EQ(board.material, 270);   // 70 - 470 before, +200 +470
         // The rook was Black's only piece beside the king, so zero here also shows that the king
         // is not counted.
         EXPECT_EQ(board.blackPieceMaterial, 0);
     }},
    {"queen promotion taking a cornered rook", "r3k3/1P6/8/8/8/8/8/4K3 w q - 0 1", "b7a8q",
     [] {
         // The move promotes, captures and takes away a castling right at once, as the rook falls
         // on its home square a8.
         EXPECT_EQ(board.castleBlack, 0);
         // From 70 - 470 = -400, the promotion adds 900 - 70 = 830 and the capture 470, which
         // makes 900.
         EXPECT_EQ(board.material, 900);
     }},
    {"black promotion to queen", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1q",
     [] { EXPECT_EQ(board.square[sq("a1")], BLACK_QUEEN); EXPECT_EQ(board.material, -900); }},
    {"black promotion to rook", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1r", [] { EXPECT_EQ(board.material, -470); }},
    {"black promotion to bishop", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1b", [] { EXPECT_EQ(board.material, -280); }},
    {"black promotion to knight", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1n", [] { EXPECT_EQ(board.material, -270); }},
    {"black promotion taking a cornered rook", "4k3/8/8/8/8/8/6p1/4K2R b K - 0 1", "g2h1q",
     [] {
         EXPECT_EQ(board.castleWhite, 0);
         EXPECT_EQ(board.whitePieceMaterial, 0);
         EXPECT_EQ(board.blackPieceMaterial, 900);
     }},
    {"move leaving the own king attacked", "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", "e1f2",
     [] { EXPECT_TRUE(leftInCheck()); }},
};

class MakeMoveTest : public testing::Test {
protected:
    // Runs before each test of the fixture, so a test started on its own finds the engine
    // initialised too.
    void SetUp() override { initEngineOnce(); }
};

// The first generated move with these coordinates, legal or not.
Move generatedMove(const std::string& text) {
    board.plyStart[0] = 0;
    // The generator returns the index just past its last move, so this ply's list runs from
    // plyStart[0] up to but not including plyStart[1].
    board.plyStart[1] = generateMoves(0);
    for (int i = 0; i < board.plyStart[1]; i++) {
        const Move m = board.moveStack[i];
        const int from = sq(text.c_str()), to = sq(text.c_str() + 2);
        if (static_cast<int>(m.moveFrom()) != from || static_cast<int>(m.moveTo()) != to) continue;
        // Without a fifth character the promotion piece is not compared, and the first promotion
        // in the list with these squares is returned.
        if (text.size() > 4) {
            const char promo = text[4];
            // Masking with 7 drops the colour bit, so one set of codes serves both sides: a black
            // queen, 15, becomes 7.
            const unsigned kind = m.movePromotion() & 7;
            // Any letter other than q, r or b is taken as a knight, code 3.
            const unsigned want = promo == 'q' ? 7 : promo == 'r' ? 6 : promo == 'b' ? 5 : 3;
            if (kind != want) continue;
        }
        return m;
    }
    // Callers recognise a failed search by the zero moveInt.
    return Move{};
}

}  // namespace

TEST_F(MakeMoveTest, EveryMoveKind) {
    for (const MoveCase& c : MOVE_CASES) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.fen + " " + c.move);
        setFen(c.fen);
        const Move m = generatedMove(c.move);
        // A fatal check, so an unfound move is not passed on to makeMove; it also ends the test,
        // leaving the later rows unrun.
        ASSERT_NE(m.moveInt, 0u) << "move not generated";
        checkMakeUnmake(m);
        // checkMakeUnmake has already taken the move back, so it is made again for the row's own
        // check to look at.
        makeMove(m);
        c.after();
        unmakeMove(m);
    }
}

TEST_F(MakeMoveTest, DoubleStepKeyCarriesTheEnPassantSquareForOneMove) {
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const uint64_t start = board.hashKey;
    const Move e4 = findMove("e2e4");
    makeMove(e4);
    // XOR both removes and adds a key: the pawn leaves e2 (12) and enters e4 (28), the en passant
    // key of e3 (20) comes in, and the side key flips.
    EXPECT_EQ(board.hashKey, start ^ hashKeys.pieceKey[12][WHITE_PAWN] ^ hashKeys.pieceKey[28][WHITE_PAWN] ^
                                 hashKeys.epKey[20] ^ hashKeys.sideKey);
    const uint64_t afterE4 = board.hashKey;
    // Looked up only now, because it is a black move and needs the position after e4.
    const Move nf6 = findMove("g8f6");
    makeMove(nf6);
    EXPECT_EQ(board.epSquare, 0);
    // The knight goes from g8 (62) to f6 (45). The en passant key of 20 appears a second time and
    // so cancels the one that e4 put in.
    EXPECT_EQ(board.hashKey, afterE4 ^ hashKeys.pieceKey[62][BLACK_KNIGHT] ^ hashKeys.pieceKey[45][BLACK_KNIGHT] ^
                                 hashKeys.epKey[20] ^ hashKeys.sideKey);
    EXPECT_EQ(differenceFromScratch(), "");
    // The moves come off in reverse order, last made first.
    unmakeMove(nf6);
    unmakeMove(e4);
    EXPECT_EQ(board.hashKey, start);
}

TEST_F(MakeMoveTest, CastlingTakesBothKeysOut) {
    setFen("r3k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    const uint64_t before = board.hashKey;
    makeMove(findMove("e1g1"));
    // King e1 to g1 (4 to 6) and rook h1 to f1 (7 to 5). Castling on one side uses up both rights,
    // so the queen-side key leaves the hash as well.
    EXPECT_EQ(board.hashKey, before ^ hashKeys.pieceKey[4][WHITE_KING] ^ hashKeys.pieceKey[6][WHITE_KING] ^
                                 hashKeys.pieceKey[7][WHITE_ROOK] ^ hashKeys.pieceKey[5][WHITE_ROOK] ^
                                 hashKeys.whiteOOKey ^ hashKeys.whiteOOOKey ^ hashKeys.sideKey);
}

// Every legal and illegal generated move of positions rich in special moves, one ply and
// two plies deep.
TEST_F(MakeMoveTest, EveryGeneratedMoveOfRichPositions) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
        "8/8/3p4/KPp4r/1R3pPk/8/4P3/8 w - c6 0 1",
        "r3k2r/8/8/8/8/8/6p1/R3K2R b KQkq - 0 1",
    };
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        setFen(fen);
        board.plyStart[0] = 0;
        board.plyStart[1] = generateMoves(0);
        for (int i = 0; i < board.plyStart[1]; i++) {
            const Move m = board.moveStack[i];
            SCOPED_TRACE(testing::Message() << "move 0x" << std::hex << m.moveInt);
            checkMakeUnmake(m);
            makeMove(m);
            // Illegal moves have had their own make and unmake check above; only legal ones are
            // followed by replies.
            if (!leftInCheck()) {
                // The replies are written after the first list, which the outer loop is still
                // reading. With 20 moves in that list they start at index 20.
                board.plyStart[2] = generateMoves(board.plyStart[1]);
                for (int j = board.plyStart[1]; j < board.plyStart[2]; j++) checkMakeUnmake(board.moveStack[j]);
            }
            unmakeMove(m);
        }
    }
}

// Set-ups the rules never reach: two kings of a side (the king square is the lowest),
// none, and a king the side to move can take; every generated move is made and unmade.
TEST_F(MakeMoveTest, KingSquaresInSetUpsWithoutExactlyOneKing) {
    // Pieces by square name and code, and the side to move, for boards given piece by piece
    // instead of as a FEN.
    struct Placement { std::vector<std::pair<const char*, int>> pieces; int side; };
    const Placement placements[] = {
        {{{"a1", WHITE_KING}, {"h1", WHITE_KING}, {"e8", BLACK_KING}, {"b2", BLACK_ROOK}}, SIDE_WHITE},
        {{{"a1", WHITE_KING}, {"h1", WHITE_KING}, {"e8", BLACK_KING}, {"g2", BLACK_QUEEN}}, SIDE_BLACK},
        {{{"e1", WHITE_ROOK}, {"e8", BLACK_KING}, {"a1", WHITE_KING}}, SIDE_WHITE},
        {{{"d4", WHITE_KNIGHT}, {"e6", BLACK_KING}, {"c6", BLACK_KING}}, SIDE_WHITE},
        {{{"e4", WHITE_QUEEN}, {"c3", BLACK_PAWN}}, SIDE_BLACK},
    };
    for (const Placement& p : placements) {
        // Zero stands for an empty square, so only the listed pieces are on the board.
        int32_t squares[64] = {};
        for (const auto& piece : p.pieces) squares[sq(piece.first)] = piece.second;
        // The zeros are the fifty-move count, both sides' castling rights and the en passant
        // square.
        setFromSquares(squares, p.side, 0, 0, 0, 0);
        // Checks the set-up itself first, so that a fault there is not blamed on a move.
        EXPECT_EQ(boardProblems(), "");
        board.plyStart[0] = 0;
        board.plyStart[1] = generateMoves(0);
        for (int i = 0; i < board.plyStart[1]; i++) {
            SCOPED_TRACE(testing::Message() << "move 0x" << std::hex << board.moveStack[i].moveInt);
            // There is no legality filter, so captures of a king are covered, such as the rook on
            // e1 taking the king on e8 in the third placement.
            checkMakeUnmake(board.moveStack[i]);
        }
    }
}

TEST_F(MakeMoveTest, LongSequenceUnwindsToTheStart) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    static Board start;
    start = board;
    // A fixed but varied line: the legal move at 7 * ply modulo their number.
    std::vector<Move> line;
    for (int ply = 0; ply < 40; ply++) {
        // The legal moves need a list of their own, since the generator writes from index 0 again
        // at the next ply.
        std::vector<Move> legal;
        board.plyStart[0] = 0;
        board.plyStart[1] = generateMoves(0);
        for (int i = 0; i < board.plyStart[1]; i++) {
            const Move m = board.moveStack[i];
            makeMove(m);
            // Legality shows only after the move is made: leftInCheck looks at the king of the
            // side that just moved.
            if (!leftInCheck()) legal.push_back(m);
            unmakeMove(m);
        }
        // Mate or stalemate ends the line early.
        if (legal.empty()) break;
        // With 30 legal moves, ply 5 picks index 35 % 30 = 5. The choice depends on nothing
        // random, so a failure can be repeated.
        const Move m = legal[(ply * 7) % legal.size()];
        makeMove(m);
        line.push_back(m);
        ASSERT_EQ(boardProblems(), "") << "after ply " << ply;
    }
    // Guards against a line that ends so soon that the unwinding below would prove little.
    EXPECT_GT(line.size(), 10u);
    EXPECT_EQ(board.linePlies, static_cast<int>(line.size()));
    // Testing before the decrement lets the unsigned index run from the last move down to 0 and
    // stop there without wrapping.
    for (size_t i = line.size(); i-- > 0;) unmakeMove(line[i]);
    // Only the position part can match, as the generator has refilled the move stack along the
    // way.
    EXPECT_EQ(std::memcmp(&board, &start, POSITION_BYTES), 0);
    EXPECT_EQ(board.linePlies, 0);
}
