// The search as the console and xboard show it: the elapsed-time text, the search lines
// in both forms, and the console's progress line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "board/makemove.h"
#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/settings.h"
#include "frontend/xboard.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "testsupport.h"

// Each boundary is tested on both sides, since the form changes just past the round value: 1000 is
// still milliseconds but 1001 is seconds with two decimals, and 3600000 is still 60:00. Digits are
// cut, not rounded: one millisecond short of 100 hours gives 99:59:59.
TEST(SearchOutput, FormatElapsed) {
    struct Case {
        uint64_t ms;
        const char* text;
    };
    const Case cases[] = {
        {0, "0ms"},
        {1, "    1ms"},
        {250, "  250ms"},
        {1000, " 1000ms"},
        {1001, "  1.00s"},
        {2500, "  2.50s"},
        {10000, " 10.00s"},
        {10001, "  10.0s"},
        {12345, "  12.3s"},
        {60000, "  60.0s"},
        {60001, "01:00"},
        {65432, "01:05"},
        {3600000, "60:00"},
        {3600001, "01:00:00"},
        {3723000, "01:02:03"},
        {100ull * 3600000 - 1, "99:59:59"},
    };
    for (const Case& c : cases) {
        char text[16];
        formatElapsed(c.ms, text);
        EXPECT_STREQ(text, c.text) << c.ms;
    }
    char text[16];
    // The largest 64-bit value is over five million million hours, 13 digits before the minutes,
    // so written in full it would not fit in 15 characters and the terminator.
    formatElapsed(~0ull, text);   // never more than the buffer
    EXPECT_LT(std::strlen(text), 16u);
}

// Prints search lines from chosen figures, without running a search: SetUp puts a one-move best
// line in the table, and searchLine sets the clock and node count, then returns what
// reportSearchLine wrote.
class SearchLineTest : public testing::Test {
protected:
    // A line whose time is exactly elapsedMs: the stopwatch is stopped, so it reads 0.
    std::string searchLine(int depth, int score, uint64_t nodes, uint64_t elapsedMs) {
        board.searchTimer.zero();
        // The subtraction is unsigned and wraps: for 1520 the start lies 1520 below zero, and a
        // reading of 0 less that start gives 1520 again.
        board.searchStartMs = 0 - elapsedMs;
        board.nodeCount = nodes;
        testing::internal::CaptureStdout();
        reportSearchLine(depth, score);
        return testing::internal::GetCapturedStdout();
    }
    // The new game comes before findMove, because e2e4 is looked up on the current board.
    void SetUp() override {
        initEngineOnce();
        initSettings();
        showProgress = 0;
        newGame();
        prepareSearch();
        board.pvTable[0][0] = findMove("e2e4");
        board.pvTable[0][1] = Move{};
        board.pvLength[0] = 1;
    }
    // The board outlives the test, so a wrapped start time left in it would distort later elapsed
    // times.
    void TearDown() override {
        board.searchTimer.zero();
        board.searchStartMs = 0;
        initSettings();
    }
};

TEST_F(SearchLineTest, ConsoleColumns) {
    struct Case {
        int depth, score;
        uint64_t nodes, ms;
        const char* line;
    };
    // Node counts change form just past 10000, 100000, 1000000, 10000000 and 100000000. The speed
    // is nodes divided by milliseconds, cut to a whole number: 10000000 / 65432 gives 152. With no
    // time elapsed it is a dash, which avoids dividing by zero.
    const Case cases[] = {
        {5, 35, 12340, 1520, "    5  +0.35  12.34K    1.52s     8 e4      \n"},
        {1, 0, 1, 0, "    1  +0.00       1      0ms     - e4      \n"},
        {3, -120, 10000, 4, "    3  -1.20   10000      4ms  2500 e4      \n"},
        {3, 20000, 10001, 4, "    3 +200.00  10.00K      4ms  2500 e4      \n"},
        {3, -19999, 100000, 1000, "    3 -199.99 100.00K   1000ms   100 e4      \n"},
        {7, 5, 100001, 1000, "    7  +0.05  100.0K   1000ms   100 e4      \n"},
        {7, 5, 1000000, 1000, "    7  +0.05 1000.0K   1000ms  1000 e4      \n"},
        {7, 5, 1000001, 1000, "    7  +0.05   1000K   1000ms  1000 e4      \n"},
        {9, 5, 10000000, 65432, "    9  +0.05  10000K    01:05   152 e4      \n"},
        {9, 5, 10000001, 65432, "    9  +0.05  10.00M    01:05   152 e4      \n"},
        {9, 5, 100000000, 12345, "    9  +0.05 100.00M    12.3s  8100 e4      \n"},
        {9, 5, 100000001, 3723000, "    9  +0.05    100M 01:02:03    26 e4      \n"},
        {12, 5, 5000000000ull, 1000, "   12  +0.05   5000M   1000ms 5000000 e4      \n"},
    };
    for (const Case& c : cases) EXPECT_EQ(searchLine(c.depth, c.score, c.nodes, c.ms), c.line) << c.nodes;
}

TEST_F(SearchLineTest, ProtocolForm) {
    setXboardMode(1);
    // The protocol's time is in hundredths of a second, cut: 1520 ms gives 152 and 9 ms gives 0.
    // Score and nodes stay plain integers.
    EXPECT_EQ(searchLine(5, 35, 12340, 1520), "    5     35      152     12340 e4 \n");
    EXPECT_EQ(searchLine(2, 20000, 0, 9), "    2  20000        0         0 e4 \n");
    EXPECT_EQ(searchLine(30, -19999, 12345678901ull, 123456789), "   30 -19999 12345678 12345678901 e4 \n");
}

TEST_F(SearchLineTest, KeepsTheBestLineEvenWhenSilent) {
    setXboardMode(1);
    postThinking = 0;
    board.bestLine[1] = findMove("d2d4");   // beyond the new line: left alone
    EXPECT_EQ(searchLine(5, 35, 100, 10), "");
    // The length follows pvLength[0], which SetUp made 1, so the old second move is outside the
    // line though still stored.
    EXPECT_EQ(board.bestLineLength, 1);
    EXPECT_EQ(coordinateText(board.bestLine[0]), "e2e4");
    EXPECT_EQ(coordinateText(board.bestLine[1]), "d2d4");
}

TEST_F(SearchLineTest, ProgressLineOverwritesItself) {
    board.plyStart[0] = 0;
    // The root moves fill the stack from 0 up to this end, 20 in the opening position, which is
    // the total in the expected text.
    board.plyStart[1] = generateMoves(0);
    int index = 0;
    while (coordinateText(board.moveStack[index]) != "g1f3") index++;
    const Move move = board.moveStack[index];
    makeMove(move);
    // Taken with the move made, the state in which reportRootMove is called.
    const uint64_t key = board.hashKey;
    board.searchTimer.zero();
    board.searchStartMs = 0;

    // The texts of the root moves are made when the search starts, before any is made.
    showProgress = 1;
    unmakeMove(move);
    testing::internal::CaptureStdout();
    searchHooks->searchStarts();
    makeMove(move);
    reportRootMove(index, 1);
    char expected[120];
    // The move's place is counted from 1, so it is index + 1, whatever order the generator uses.
    // The closing carriage return, with no newline, lets the next output overwrite the line.
    std::snprintf(expected, sizeof expected,
                  "depth  score   nodes     time  knps PV\n             (%2d/20)      0ms       Nf3...    \r", index + 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    EXPECT_EQ(board.hashKey, key);   // the board stays as the search left it

    for (int mode = 0; mode < 2; mode++) {
        showProgress = mode;   // off, or on but under the protocol
        setXboardMode(mode);
        testing::internal::CaptureStdout();
        reportRootMove(index, 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    unmakeMove(move);
}
