// The console interpreter: the commands whose effect is a setting rather than text, and a
// key pressed during a search (the line reader itself: linereader_test.cpp).
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "pipedstdin.h"
#include "testsupport.h"

// The settings commands, run as the interpreter runs them: the line in commandBuffer,
// the first word as the command.
class SettingsCommand : public testing::Test {
protected:
    void SetUp() override {
        savedDepth = board.maxSearchDepth;
        savedTime = board.maxSearchTime;
        savedStopFrac = STOP_FRAC;
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        board.maxSearchDepth = savedDepth;
        board.maxSearchTime = savedTime;
        STOP_FRAC = savedStopFrac;
    }
    static void run(const char* line) {
        char word[WORD_SIZE];
        ASSERT_TRUE(setCommandLine(line, word));
        EXPECT_TRUE(consoleCommand(word));
    }
    int32_t savedDepth = 0;
    uint64_t savedTime = 0;
    double savedStopFrac = 0;
};

TEST_F(SettingsCommand, SearchDepthIsLimitedAndKeptWithoutANumber) {
    struct Case {
        const char* line;
        int before;
        int after;
    };
    const Case cases[] = {
        {"sd 0", 16, 1}, {"sd 99", 16, 64}, {"sd 7", 16, 7}, {"sd", 12, 12},
        {"sd x", 12, 12}, {"sd -2147483648", 16, 1}, {"sd 99999999999", 16, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        board.maxSearchDepth = c.before;
        run(c.line);
        EXPECT_EQ(board.maxSearchDepth, c.after);
    }
}

TEST_F(SettingsCommand, TimeIsAtLeastOneSecondAndNeverWraps) {
    struct Case {
        const char* line;
        uint64_t before;
        uint64_t after;
    };
    const Case cases[] = {
        {"time 0", 2000, 1000},
        {"time -5", 2000, 1000},
        {"time 7", 2000, 7000},
        {"time", 2000, 2000},
        {"time", 2999, 2000},   // whole seconds, rounded toward zero
        {"time 99999999999", 2000, static_cast<uint64_t>(INT_MAX) * 1000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        board.maxSearchTime = c.before;
        run(c.line);
        EXPECT_EQ(board.maxSearchTime, c.after);
    }
}

TEST_F(SettingsCommand, StopFractionIsAPercentageAtSinglePrecision) {
    struct Case {
        const char* line;
        double before;
        double after;
    };
    const Case cases[] = {
        {"stopfrac 0", 0.6, static_cast<double>(0.01f)},
        {"stopfrac 250", 0.6, 1.0},
        {"stopfrac 60", 0.5, static_cast<double>(0.6f)},
        {"stopfrac", 0.6, static_cast<double>(0.6f)},   // the fallback is the current percentage
        {"stopfrac -3", 0.6, static_cast<double>(0.01f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        STOP_FRAC = c.before;
        run(c.line);
        EXPECT_EQ(STOP_FRAC, c.after);
    }
}

TEST_F(SettingsCommand, CommandWordsAreExactAndCaseSensitive) {
    board.maxSearchDepth = 16;
    run("SD 5");
    run("sd5");
    run("sdx 5");
    EXPECT_EQ(board.maxSearchDepth, 16);
}

// A key pressed during a console search is a line waiting in the line reader's input:
// the console hook stops the search at its next check without reading it, and the line
// is the next one readLine gives.
class ConsoleKey : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();   // console mode
        showProgress = 0;
        board.searchTimer.zero();
        board.searchStartMs = 0;
        searchLimits = SearchLimits{};
        searchLimits.timeMs = 1000000;   // the stopped stopwatch reads 0: no time-out
        board.stopSearch = 0;
        savedDepth = board.maxSearchDepth;
        savedTime = board.maxSearchTime;
    }
    void TearDown() override {
        initSettings();
        searchLimits = SearchLimits{};
        board.stopSearch = 0;
        board.maxSearchDepth = savedDepth;
        board.maxSearchTime = savedTime;
    }
    static void expectLineRead(const char* line) {
        ASSERT_TRUE(readLine(commandInput) == LineRead::LINE) << line;
        EXPECT_STREQ(commandBuffer, line);
    }

    PipedStdin input;
    int32_t savedDepth = 0;
    uint64_t savedTime = 0;
};

TEST_F(ConsoleKey, CheckStopsTheSearchAndReadsNothing) {
    ASSERT_EQ(searchHooks, &CONSOLE_SEARCH_HOOKS);
    EXPECT_FALSE(lineWaiting(commandInput));
    EXPECT_FALSE(CONSOLE_SEARCH_HOOKS.pollInput());
    input.send("quit\n");
    EXPECT_TRUE(lineWaiting(commandInput));
    EXPECT_TRUE(CONSOLE_SEARCH_HOOKS.pollInput());
    board.pollCountdown = 0;
    checkTimeAndInput();
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(input.waiting(), 5);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(commandInput.partial, 0);
    EXPECT_EQ(commandInput.length, 0);
    expectLineRead("quit\n");
    EXPECT_FALSE(lineWaiting(commandInput));
}

TEST_F(ConsoleKey, KeyPressStopsASearchAndIsTheNextLineRead) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    board.maxSearchDepth = 8;
    board.maxSearchTime = 1000000000;
    input.send("d\n");
    testing::internal::CaptureStdout();
    const Move move = findBestMove(settingsLimits());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(move.moveInt, 0u);
    // Stopped at the first check; the nodes after it only run out the current node.
    EXPECT_GE(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL));
    EXPECT_LT(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL) + 5000);
    EXPECT_EQ(output.rfind("depth  score", 0), 0u) << output;
    EXPECT_EQ(input.waiting(), 2);
    input.endInput();
    expectLineRead("d\n");
}

// The end of the input is no key: the search runs to its depth.
TEST_F(ConsoleKey, EndOfInputLetsTheSearchFinish) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    board.maxSearchDepth = 5;
    board.maxSearchTime = 1000000000;
    input.endInput();
    EXPECT_FALSE(lineWaiting(commandInput));
    testing::internal::CaptureStdout();
    findBestMove(settingsLimits());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_GT(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL));
    EXPECT_EQ(board.stopSearch, 0);
    EXPECT_NE(output.find("\n    5 "), std::string::npos) << output;
    EXPECT_TRUE(readLine(commandInput) == LineRead::ENDED);
}
