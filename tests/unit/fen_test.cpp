// FEN records and position files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/fen.h"
#include "testsupport.h"

namespace {

// The path is built from this source file's own location, so the tests find their data whatever
// the working directory is. It relies on __FILE__ holding a directory part separated by '/', since
// the text after the last one is cut off.
std::string fixture(const char* name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/../fixtures/" + name;
}

// The board's square array as FEN placement text.
std::string placementOf() {
    // Indexed by piece code: 1, 2, 3 are P, K, N and 5, 6, 7 are B, R, Q, with black 8 higher, so
    // 10 is 'k'. The blanks at 0, 4, 8 and 12 hold the places of codes that stand for no piece.
    static const char LETTERS[] = " PKN BRQ pkn brq";
    std::string text;
    for (int rank = 8; rank >= 1; rank--) {
        int empty = 0;
        for (int file = 1; file <= 8; file++) {
            // FEN lists rank 8 first while square 0 is a1, so ranks run downwards here and files
            // upwards: e3 is 8 * 2 + 5 - 1 = 20.
            const int code = board.square[8 * (rank - 1) + file - 1];
            if (code == EMPTY) {
                empty++;
                continue;
            }
            // A run of empty squares is written before the piece that ends it. Without the test
            // for zero, neighbouring pieces would get a '0' between them.
            if (empty) text += static_cast<char>('0' + empty);
            empty = 0;
            text += LETTERS[code];
        }
        // Writes the run that reaches the h-file, which no piece ends; a rank without pieces
        // becomes "8" here.
        if (empty) text += static_cast<char>('0' + empty);
        if (rank > 1) text += '/';
    }
    return text;
}

// One call of setupFen and the board it must leave. In the castling fields 1 is the king's side, 2
// the queen's side and 3 both, so "Qk" gives white 2 and black 1. An epSquare of 0 means none.
// expectedPlacement differs from placement where the input is malformed.
struct FenCase {
    const char* name;
    const char* placement;
    const char* sideText;
    const char* castling;
    const char* ep;
    int fifty;
    const char* expectedPlacement;
    int toMove;
    int castleWhite;
    int castleBlack;
    int epSquare;
};

// Squares are counted even when a piece is dropped. In "piece after a full rank" the first rank
// counts 9, six empty ranks bring it to 57 and the 7 to 64, so the king finds no square left and
// the board stays empty.
const FenCase FEN_CASES[] = {
    {"eight eights", "8/8/8/8/8/8/8/8", "w", "-", "-", 0, "8/8/8/8/8/8/8/8", 0, 0, 0, 0},
    {"after e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", "b", "KQkq", "e3", 0,
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", 1, 3, 3, 20},
    {"setup help example", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N", "b", "-", "-", 0, "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N", 1, 0,
     0, 0},
    {"castling Qk", "r3k2r/8/8/8/8/8/8/R3K2R", "w", "Qk", "-", 7, "r3k2r/8/8/8/8/8/8/R3K2R", 0, 2, 1, 0},
    {"castling dash", "r3k2r/8/8/8/8/8/8/R3K2R", "w", "-", "-", 0, "r3k2r/8/8/8/8/8/8/R3K2R", 0, 0, 0, 0},
    {"leading quote", "\"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", "b", "KQkq", "e3", 0,
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", 1, 3, 3, 20},
    {"ep d6", "4k3/8/8/3pP3/8/8/8/4K3", "w", "-", "d6", 0, "4k3/8/8/3pP3/8/8/8/4K3", 0, 0, 0, 43},
    // A ninth file is counted but dropped; the 64 squares then run out before h1.
    {"nine files", "ppppppppp/8/8/8/8/8/8/RNBQKBNR", "w", "-", "-", 0, "pppppppp/8/8/8/8/8/8/RNBQKBN1", 0, 0, 0, 0},
    {"piece after a full rank", "8p/8/8/8/8/8/8/7K", "w", "-", "-", 0, "8/8/8/8/8/8/8/8", 0, 0, 0, 0},
    {"ranks below the first", "4k3/////////K3", "w", "-", "-", 0, "4k3/8/8/8/8/8/8/8", 0, 0, 0, 0},
    {"digits 0 and 9 ignored", "4k9/8/8/8/8/8/8/4K03", "w", "-", "-", 0, "4k3/8/8/8/8/8/8/4K3", 0, 0, 0, 0},
    {"one long rank", "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "w", "-", "-", 0,
     "KKKKKKKK/8/8/8/8/8/8/8", 0, 0, 0, 0},
    {"ep z9", "4k3/8/8/8/8/8/8/4K3", "b", "-", "z9", 0, "4k3/8/8/8/8/8/8/4K3", 1, 0, 0, 0},
    {"ep one letter", "4k3/8/8/8/8/8/8/4K3", "b", "-", "e", 0, "4k3/8/8/8/8/8/8/4K3", 1, 0, 0, 0},
    {"ep empty", "4k3/8/8/8/8/8/8/4K3", "b", "-", "", 0, "4k3/8/8/8/8/8/8/4K3", 1, 0, 0, 0},
    {"ep with a dash", "4k3/8/8/8/8/8/8/4K3", "b", "-", "e3-", 0, "4k3/8/8/8/8/8/8/4K3", 1, 0, 0, 0},
    {"side other than b", "4k3/8/8/8/8/8/8/4K3", "x", "KQkqz", "-", 3, "4k3/8/8/8/8/8/8/4K3", 0, 3, 3, 0},
};

TEST(SetupFen, RecordsSetEveryField) {
    initEngineOnce();
    for (const FenCase& c : FEN_CASES) {
        SCOPED_TRACE(c.name);
        newGame();
        setupFen(c.placement, c.sideText, c.castling, c.ep, c.fifty);
        EXPECT_EQ(placementOf(), c.expectedPlacement);
        EXPECT_EQ(board.sideToMove, c.toMove);
        EXPECT_EQ(board.castleWhite, c.castleWhite);
        EXPECT_EQ(board.castleBlack, c.castleBlack);
        EXPECT_EQ(board.epSquare, c.epSquare);
        EXPECT_EQ(board.fiftyMove, c.fifty);
        EXPECT_EQ(board.gamePlies, 0);
        EXPECT_TRUE(boardIsConsistent()) << boardProblems();
    }
}

// The 5000 slashes lead far below the first rank before any piece comes, so none of the queens may
// land, and neither they nor the digits may write outside the square array.
TEST(SetupFen, VeryLongPlacementStaysOnTheBoard) {
    initEngineOnce();
    std::string placement(5000, '/');
    placement += std::string(5000, 'q') + "/" + std::string(5000, '8');
    setupFen(placement.c_str(), "w", "-", "-", 0);
    EXPECT_EQ(placementOf(), "8/8/8/8/8/8/8/8");
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}

TEST(SetupFen, FiftyMoveCountIsBounded) {
    initEngineOnce();
    // Counts are clamped to 0..10000, with both sides of the upper limit tried. The smallest int
    // is written as -2147483647 - 1 because 2147483648 itself does not fit in an int.
    const struct {
        int given;
        int kept;
    } cases[] = {{0, 0}, {150, 150}, {10000, 10000}, {10001, 10000}, {2147483647, 10000}, {-1, 0},
                 {-2147483647 - 1, 0}};
    for (const auto& c : cases) {
        setupFen("4k3/8/8/8/8/8/8/4K3", "w", "-", "-", c.given);
        EXPECT_EQ(board.fiftyMove, c.kept) << c.given;
    }
}

// A text that names no square gives 0, the same value as a1. The two cannot be told apart, which
// does no harm for en passant, whose squares lie on ranks 3 and 6. Capital letters are not
// accepted.
TEST(ParseSquareName, NamesAndNonNames) {
    const struct {
        const char* text;
        int square;
    } cases[] = {{"a1", 0}, {"h1", 7}, {"e3", 20}, {"d6", 43}, {"h8", 63}, {"z9", 0}, {"e", 0},
                 {"", 0},   {"a9", 0}, {"i3", 0},  {"E3", 0},  {"-", 0},  {"e0", 0}};
    for (const auto& c : cases) EXPECT_EQ(parseSquareName(c.text), c.square) << c.text;
}

struct ReadResult {
    int result;
    std::string output;
};

// The result is stored before the capture ends, so the output holds what readFen printed during
// this one call. GoogleTest allows one stdout capture at a time, so each call must close its own.
ReadResult read(const std::string& path, int n) {
    testing::internal::CaptureStdout();
    const int result = readFen(path.c_str(), n);
    return {result, testing::internal::GetCapturedStdout()};
}

// The exact text readFen prints for a record it finds. Castling and en passant are given as the
// record spells them, "-" included, and a player whose name is not known yet is an empty string.
std::string report(const std::string& path, int n, const char* white, const char* black, const char* placement,
                   const char* toMove, const char* castling, const char* ep, int fifty, int moveNumber) {
    return "\nDRASK> fen #" + std::to_string(n) + " in " + path + ":\n\n White: " + white + "\n Black: " + black +
           "\n " + placement + "\n " + toMove + " to move next\n Castling: " + castling + "\n EP square: " + ep +
           "\n Fifty move count: " + std::to_string(fifty) + "\n Move number: " + std::to_string(moveNumber) +
           "\n\n";
}

// The board as a comparable value: placement, side, rights, en passant square, clock.
std::string positionOf() {
    // The numbers follow the placement in a fixed order: after e2e4 they read "1 3 3 20 0", for
    // black to move, both rights for each side, e3 and a clock of 0.
    return placementOf() + " " + std::to_string(board.sideToMove) + " " + std::to_string(board.castleWhite) + " " +
           std::to_string(board.castleBlack) + " " + std::to_string(board.epSquare) + " " +
           std::to_string(board.fiftyMove);
}

TEST(ReadFen, EachRecordWithTheNamesKnownAtThatPoint) {
    initEngineOnce();
    const std::string path = fixture("three.fen");

    // The tags after the first record do not name its players.
    ReadResult r = read(path, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.output,
              report(path, 1, "", "", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", "bl", "KQkq", "e3", 0, 1));
    EXPECT_EQ(positionOf(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR 1 3 3 20 0");

    r = read(path, 2);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.output, report(path, 2, "Fischer", "Spassky", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N", "bl", "-", "-", 0, 1));
    // The board still held record 1 before this read, so the zeros also show that its castling
    // rights and en passant square were cleared.
    EXPECT_EQ(positionOf(), "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N 1 0 0 0 0");

    // A new White tag, the Black name from before.
    r = read(path, 3);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.output, report(path, 3, "Tal", "Spassky", "r3k2r/8/8/8/8/8/8/R3K2R", "wt", "Qk", "-", 7, 33));
    EXPECT_EQ(positionOf(), "r3k2r/8/8/8/8/8/8/R3K2R 0 2 1 0 7");
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
}

TEST(ReadFen, FailuresLeaveTheBoardAlone) {
    initEngineOnce();
    // Black to move, one castling right and a clock of 5 differ from an empty or initial board, so
    // a failed read that reset anything of these would show in the last comparison.
    setFen("4k3/8/8/8/8/8/8/4K2R b K - 5 1");
    const std::string before = positionOf();

    const std::string three = fixture("three.fen");
    ReadResult r = read(three, 4);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.output, "DRASK> only 3 fens present in " + three + ", fen #4 not found\n");

    // An empty file opens normally and is reported as holding 0 records, unlike a missing file,
    // which gives the opening error.
    const std::string empty = fixture("empty.fen");
    r = read(empty, 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.output, "DRASK> only 0 fens present in " + empty + ", fen #1 not found\n");

    const std::string missing = fixture("no-such-file.fen");
    r = read(missing, 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.output, "DRASK> error opening file: " + missing + "\n");

    // No record number below 1: not even the file is looked at.
    for (int n : {0, -1, -2147483647 - 1}) {
        // The path is that of the missing file on purpose: had readFen tried to open it, the error
        // message would appear in the output.
        r = read(missing, n);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.output, "");
    }
    // One comparison after the six failed reads is enough, as none of them may change the
    // position.
    EXPECT_EQ(positionOf(), before);
}

TEST(ReadFen, LongTokensAreCutToTheirFields) {
    initEngineOnce();
    const std::string path = fixture("longtokens.fen");
    const ReadResult r = read(path, 1);
    EXPECT_EQ(r.result, 1);
    // Placement 99 characters: the quote and 98 filler characters, none of the pieces.
    // The name token is cut to 127 characters before its ends are dropped, then to 79.
    // The first word of a two-word name loses its last two letters as well.
    EXPECT_EQ(r.output, report(path, 1, std::string(79, 'N').c_str(), "Gar", std::string(98, 'x').c_str(), "bl",
                               "KQkq", "e3", 12, 40));
    // The rest of each cut token is dropped, not read as the next field.
    EXPECT_EQ(positionOf(), "8/8/8/8/8/8/8/8 1 3 3 20 12");
}

}  // namespace
