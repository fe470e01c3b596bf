// Move text: algebraic output with disambiguation and marks, coordinate input, the short
// form and the printed variation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/board.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

// Length of the part of Board that lies in front of moveStack. The memcmp checks below compare
// only this prefix, because generating moves may rewrite the stack without changing the position.
// A field declared behind moveStack is not covered by them and needs a check of its own.
constexpr size_t POSITION_BYTES = offsetof(Board, moveStack);

// The tests share the global board, which outlives each fixture object, so every test sets its own
// position with setFen before it looks at anything.
class NotationTest : public testing::Test {
protected:
    void SetUp() override { initEngineOnce(); }
};

// Generates the ply-0 list as the front end does before parsing.
void generateRoot() {
    // The ply-0 list is the half-open range of moveStack from plyStart[0] up to plyStart[1], so
    // the value returned by generateMoves is stored as the end of ply 0 and the start of ply 1.
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
}

// One position, a move in coordinate form (with a lower-case piece letter for a promotion) and the
// exact text expected for it.
struct TextCase {
    const char* fen;
    const char* move;
    const char* text;
};

// The disambiguation rows fix an order: file first, rank if the file is shared, both if neither is
// enough. With queens on a1, c1 and a3 all reaching b2, the c1 queen is alone on its file and
// gives Qcb2. The a3 queen shares its file with a1, so it gives Q3b2. The a1 queen shares its file
// with a3 and its rank with c1, so it needs Qa1b2.
const TextCase TEXT_CASES[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "e4"},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
    {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},                 // file tells them apart
    {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "f1d2", "Nfd2"},
    {"4k3/8/8/8/8/R7/8/R3K3 w - - 0 1", "a1a2", "R1a2"},                  // same file: the rank
    {"4k3/8/8/8/8/R7/8/R3K3 w - - 0 1", "a3a2", "R3a2"},
    {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2"},               // both: file and rank
    {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "c1b2", "Qcb2"},
    {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a3b2", "Q3b2"},
    {"k3r3/8/8/8/8/4N1N1/8/4K3 w - - 0 1", "g3f5", "Nf5"},                // the e3 twin is pinned
    {"k7/8/8/8/8/4N1N1/8/4K3 w - - 0 1", "g3f5", "Ngf5"},
    {"4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1", "e4d6", "Nd6+"},
    {"4k3/8/8/3p4/8/4N3/8/4K3 w - - 0 1", "e3d5", "Nxd5"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6 e.p."},
    {"8/4k3/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6 e.p.+"},          // the longest text
    {"4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", "d4e3", "dxe3 e.p."},
    {"5r1k/4P1pp/8/8/8/8/8/4K3 w - - 0 1", "e7f8q", "exf8=Q#"},
    {"5r1k/4P1pp/8/8/8/8/8/4K3 w - - 0 1", "e7f8n", "exf8=N"},
    {"5r1k/4P1pp/8/8/8/8/8/4K3 w - - 0 1", "e7e8r", "e8=R"},
    {"8/K7/8/8/8/8/4p3/7k b - - 0 1", "e2e1q", "e1=Q"},                  // upper case for Black too
    {"8/K7/8/8/8/8/4p3/7k b - - 0 1", "e2e1b", "e1=B"},
    {"6k1/5ppp/8/8/8/8/8/R3K3 w Q - 0 1", "a1a8", "Ra8#"},
    {"6k1/5ppp/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", "O-O-O"},
    {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O"},                    // gives check, no mark
    {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", "e8c8", "O-O-O"},                  // gives check, no mark
    {"4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8g8", "O-O"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1e2", "Ke2"},
    {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1d2", "Kxd2"},
    {"4k3/8/8/8/8/8/4B3/4K3 w - - 0 1", "e2b5", "Bb5+"},
};

}  // namespace

TEST_F(NotationTest, AlgebraicTexts) {
    // Static keeps the full Board copy off the stack; it is overwritten for each case.
    static Board before;
    for (const TextCase& c : TEXT_CASES) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        setFen(c.fen);
        const Move m = findMove(c.move);
        // A zero moveInt means findMove had no match. The assertion leaves the whole test, so the
        // cases after a bad row do not run.
        ASSERT_NE(m.moveInt, 0u) << "no such legal move";
        // Cleared before the snapshot, so that the loop at the end can demand zero in every
        // plyStart entry and catch a list that moveToText leaves open.
        board.plyStart[0] = 0;
        board.plyStart[1] = 0;
        before = board;
        // The longest expected text, "exd6 e.p.+", has 10 characters, so 11 bytes with its
        // terminator.
        char text[12];
        // Filled with a non-zero byte, so a missing terminator shows up as trailing X characters
        // in the string comparison.
        std::memset(text, 'X', sizeof text);
        EXPECT_TRUE(moveToText(m, text));
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(std::memcmp(&board, &before, POSITION_BYTES), 0) << "the position changed";
        EXPECT_EQ(board.linePlies, before.linePlies);
        for (int p = 0; p < MAX_PLY; p++) EXPECT_EQ(board.plyStart[p], 0) << p;
    }
}

TEST_F(NotationTest, ForeignMoveIsUnknown) {
    setFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // Squares count from a1 = 0 as rank * 8 + file, so e2 is 1 * 8 + 4 = 12 and e4 is 3 * 8 + 4 =
    // 28. This position has no pawns, so the move cannot match.
    Move e4;
    e4.setMoveFrom(12);
    e4.setMoveTo(28);
    e4.setMovePiece(WHITE_PAWN);
    // Starts with other text, so the test fails if moveToText returns false without writing the
    // buffer.
    char text[12] = "junk";
    EXPECT_FALSE(moveToText(e4, text));
    EXPECT_STREQ(text, "unknown");
    EXPECT_EQ(board.plyStart[1], 0);
    EXPECT_EQ(board.plyStart[2], 0);

    // The same word is legal in the start position, but not for Black to move.
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_FALSE(moveToText(e4, text));
    EXPECT_STREQ(text, "unknown");

    // An illegal move of the position is unknown too.
    setFen("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1");
    // King from e1 (4) to f2 (13), a square the e2 rook attacks along its rank. Legal moves such
    // as Kxe2 exist here, so the rejection does not come from an empty list.
    Move intoCheck;
    intoCheck.setMoveFrom(4);
    intoCheck.setMoveTo(13);
    intoCheck.setMovePiece(WHITE_KING);
    EXPECT_FALSE(moveToText(intoCheck, text));
    EXPECT_STREQ(text, "unknown");

    // With no legal move at all (mate), every move is unknown.
    setFen("R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 1");
    // King from g8 (62) to f8 (61), which the a8 rook covers; Black's own pawns block f7, g7 and
    // h7.
    Move any;
    any.setMoveFrom(62);
    any.setMoveTo(61);
    any.setMovePiece(BLACK_KING);
    EXPECT_FALSE(moveToText(any, text));
    EXPECT_STREQ(text, "unknown");
}

TEST_F(NotationTest, MoveTextWorksAboveTheListsInUse) {
    // As during a search: ply 0 and 1 lists are in use and must survive.
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    generateRoot();
    const int rootEnd = board.plyStart[1];
    // The start position has 20 moves, 16 by pawns and 4 by knights, so this copy holds the entire
    // ply-0 list.
    Move saved[20];
    std::memcpy(saved, board.moveStack, sizeof saved);
    const Move nf3 = findMove("g1f3");
    // Builds the root list again after findMove, so the checks below do not depend on what that
    // helper does to the lists.
    generateRoot();
    char text[12];
    EXPECT_TRUE(moveToText(nf3, text));
    EXPECT_STREQ(text, "Nf3");
    EXPECT_EQ(board.plyStart[0], 0);
    EXPECT_EQ(board.plyStart[1], rootEnd);
    // Any list moveToText builds for itself must sit above the root list, and its bounds must be
    // back at zero on return.
    EXPECT_EQ(board.plyStart[2], 0);
    EXPECT_EQ(board.plyStart[3], 0);
    EXPECT_EQ(std::memcmp(saved, board.moveStack, sizeof saved), 0);

    // A queen move from a1 to h8 matches nothing in the start position, so this checks that the
    // failing path also leaves the list bounds as they were.
    Move foreign;
    foreign.setMoveFrom(0);
    foreign.setMoveTo(63);
    foreign.setMovePiece(WHITE_QUEEN);
    EXPECT_FALSE(moveToText(foreign, text));
    EXPECT_EQ(board.plyStart[1], rootEnd);
    EXPECT_EQ(board.plyStart[2], 0);
    EXPECT_EQ(board.plyStart[3], 0);
}

TEST_F(NotationTest, ParseMoveText) {
    struct Case { const char* fen; const char* text; bool found; const char* move; };
    const char* promo = "k7/4P3/8/8/8/8/8/4K3 w - - 0 1";
    const char* blackPromo = "4k3/8/8/8/8/8/3p4/K7 b - - 0 1";
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The move column is null where found is false; it is read only for rows that are found. The
    // byte strings and "a9a1" cover characters outside the valid files and ranks.
    const Case cases[] = {
        {promo, "e7e8q", true, "e7e8q"},
        {promo, "e7e8r", true, "e7e8r"},
        {promo, "e7e8b", true, "e7e8b"},
        {promo, "e7e8n", true, "e7e8n"},
        {promo, "e7e8", false, nullptr},    // a promotion needs its piece
        {promo, "e7e8Q", false, nullptr},   // in lower case
        {promo, "e7e8k", false, nullptr},
        {promo, "e7e8qq", true, "e7e8q"},   // past the fifth character nothing counts
        {blackPromo, "d2d1n", true, "d2d1n"},
        {blackPromo, "d2d1", false, nullptr},
        {start, "e2e4", true, "e2e4"},
        {start, "e2e4x", true, "e2e4"},     // a fifth character after an ordinary move is ignored
        {start, "e2e4q", true, "e2e4"},
        {start, "g1f3", true, "g1f3"},
        {start, "e2e5", false, nullptr},
        {start, "e7e5", false, nullptr},    // Black's move, White to move
        {start, "e2e", false, nullptr},
        {start, "e2", false, nullptr},
        {start, "", false, nullptr},
        {start, "zzzz", false, nullptr},
        {start, "\xff\xff\xff\xff", false, nullptr},
        {start, "\x01\x02\x03\x04\x05", false, nullptr},
        {start, "a9a1", false, nullptr},
        {start, "E2E4", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " \"" + c.text + "\"");
        setFen(c.fen);
        generateRoot();
        Move out;
        // A non-zero start value proves that parseMoveText writes its output in both outcomes: the
        // move when found, zero when not.
        out.moveInt = 0x12345;
        EXPECT_EQ(parseMoveText(c.text, &out), c.found);
        if (c.found) {
            EXPECT_EQ(out, findMove(c.move));
        } else {
            EXPECT_EQ(out.moveInt, 0u);
        }
    }
}

TEST_F(NotationTest, ParseMoveTextLooksOnlyAtThePly0List) {
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // With both bounds equal the list is empty, so even the legal e2e4 is not found: the parser
    // relies on its caller to have generated the moves.
    board.plyStart[0] = 0;
    board.plyStart[1] = 0;   // nothing generated
    Move out;
    EXPECT_FALSE(parseMoveText("e2e4", &out));
    EXPECT_EQ(out.moveInt, 0u);
}

TEST_F(NotationTest, ShortMoveText) {
    struct Case { const char* fen; const char* move; const char* text; };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", "O-O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "e4"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},          // no suffix
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nd2"},              // no disambiguation
        {"5r1k/4P1pp/8/8/8/8/8/4K3 w - - 0 1", "e7f8q", "exf8=Q"},        // no mate mark
        {"8/K7/8/8/8/8/4p3/7k b - - 0 1", "e2e1n", "e1=N"},
        {"4k3/8/8/3p4/8/4N3/8/4K3 w - - 0 1", "e3d5", "Nxd5"},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        const Move m = findMove(c.move);
        // Asserted before the capture begins, so an early exit cannot leave stdout captured.
        ASSERT_NE(m.moveInt, 0u) << c.fen << " " << c.move;
        testing::internal::CaptureStdout();
        printShortMove(m);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.text) << c.fen << " " << c.move;
    }
}

TEST_F(NotationTest, PrintVariation) {
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const char* line[4] = {"e2e4", "e7e5", "d1h5", "b8c6"};
    for (int i = 0; i < 4; i++) {
        board.pvTable[0][i] = findMove(line[i]);
        // Each move must be played before the next is looked up, since e7e5 is legal only once
        // White has moved.
        makeMove(board.pvTable[0][i]);
    }
    // Taken back last move first, so each unmakeMove sees the position its move produced.
    for (int i = 3; i >= 0; i--) unmakeMove(board.pvTable[0][i]);
    board.pvLength[0] = 4;
    static Board before;
    before = board;

    testing::internal::CaptureStdout();
    printVariation(board.pvTable[0], board.pvLength[0]);
    // Each move is followed by one space, the last included. Black's replies get their text only
    // if the earlier moves have been played, so printVariation has to play the line and then
    // restore the board.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "e4 e5 Qh5 Nc6 ");
    EXPECT_EQ(std::memcmp(&board, &before, POSITION_BYTES), 0);
    EXPECT_EQ(board.linePlies, 0);

    // The moves are still in pvTable; the length alone decides how many are printed.
    board.pvLength[0] = 0;
    testing::internal::CaptureStdout();
    printVariation(board.pvTable[0], board.pvLength[0]);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(NotationTest, PrintVariationStopsAtAMoveThatDoesNotFit) {
    // A move that is not legal where it stands is shown as unknown and not played.
    setFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    board.pvTable[0][0] = findMove("e2e4");
    // Nothing has been played yet, so findMove still finds e2e4 with White to move. It stops
    // fitting only when printVariation has played the first e4.
    board.pvTable[0][1] = findMove("e2e4");   // White's move again, with Black to move
    board.pvLength[0] = 2;
    static Board before;
    before = board;
    testing::internal::CaptureStdout();
    printVariation(board.pvTable[0], board.pvLength[0]);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "e4 unknown ");
    // The first move was played before the unknown one was met, so it must be taken back on this
    // path as well.
    EXPECT_EQ(std::memcmp(&board, &before, POSITION_BYTES), 0);
    EXPECT_EQ(board.linePlies, 0);
}
