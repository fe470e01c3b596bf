// The xboard protocol lines read while a search runs: the lines absorbed at once, the
// line that stops the search and is handed to the line reader, lines in pieces, long
// lines, the end of input, and the clock's time-out before the input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "frontend/xboard.h"
#include "frontend/xboardclock.h"
#include "search/search.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "pipedstdin.h"
#include "testsupport.h"

namespace {

class XboardPolling : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        newGame();
        setXboardMode(1);
        board.searchTimer.zero();
        board.searchStartMs = 0;
        board.maxSearchTime = 1000000;
        searchLimits = SearchLimits{};
        searchLimits.timeMs = 1000000;   // the stopped stopwatch reads 0: no time-out
        board.stopSearch = 0;
    }
    void TearDown() override {
        initSettings();
        searchLimits = SearchLimits{};
        board.stopSearch = 0;
        board.maxSearchTime = DEFAULT_SEARCH_TIME_MS;
        board.maxSearchDepth = DEFAULT_SEARCH_DEPTH;
    }

    static void check() {
        board.pollCountdown = 0;
        checkTimeAndInput();
        EXPECT_EQ(board.pollCountdown, POLL_INTERVAL);
    }
    static void expectSearchGoesOn() {
        EXPECT_EQ(board.stopSearch, 0);
        EXPECT_EQ(commandInput.pending, 0);
        EXPECT_EQ(commandInput.partial, 0);
        EXPECT_EQ(commandInput.length, 0);
    }
    static void expectPending(const char* line) {
        EXPECT_EQ(board.stopSearch, 1);
        EXPECT_EQ(commandInput.pending, 1);
        EXPECT_EQ(commandInput.partial, 0);
        EXPECT_STREQ(commandBuffer, line);
        EXPECT_EQ(commandInput.length, static_cast<int>(std::strlen(line)) - 1);
    }
    static void expectLineRead(const char* line) {
        ASSERT_TRUE(readLine(commandInput) == LineRead::LINE) << line;
        EXPECT_STREQ(commandBuffer, line);
    }

    PipedStdin input;
};

}  // namespace

TEST_F(XboardPolling, AbsorbedLinesLetTheSearchGoOn) {
    input.send(".\n");
    check();
    expectSearchGoesOn();
    for (const char* line : {"?\n", "bk\n", "hint\n", "\n", "   \n"}) {
        input.send(line);
        check();
        expectSearchGoesOn();
        EXPECT_EQ(input.waiting(), 0) << line;
    }

    ponderEnabled = 1;
    postThinking = 1;
    input.send("easy\n");
    check();
    EXPECT_EQ(ponderEnabled, 0);
    input.send("nopost\n");
    check();
    EXPECT_EQ(postThinking, 0);
    input.send("post\n");
    check();
    EXPECT_EQ(postThinking, 1);

    board.maxSearchTime = 4321;
    input.send("otim 1000\n");
    check();
    EXPECT_EQ(opponentTimeMs, 10000);
    input.send("time 6000\n");
    check();
    EXPECT_EQ(engineTimeMs, 60000);
    EXPECT_EQ(board.maxSearchTime, 4321u);   // the budget of the running search stays
    expectSearchGoesOn();

    // Several waiting at once: one line a check.
    input.send("post\n?\nbk\nhint\neasy\n");
    ponderEnabled = 1;
    postThinking = 0;
    check();
    EXPECT_EQ(postThinking, 1);
    EXPECT_EQ(ponderEnabled, 1);
    for (int i = 0; i < 4; i++) check();
    expectSearchGoesOn();
    EXPECT_EQ(ponderEnabled, 0);
    EXPECT_EQ(input.waiting(), 0);
}

TEST_F(XboardPolling, ClockFiguresStayInRange) {
    struct Case {
        const char* line;
        int32_t engine, opponent;
    };
    const Case cases[] = {
        {"time 300000000\n", 1000000000, 0},    // x10 would leave a 32-bit int
        {"otim 999999999999\n", 0, 1000000000},
        {"time -50\n", 10, 0},                  // as the protocol interpreter keeps it
        {"otim -50\n", 0, 0},
    };
    for (const Case& c : cases) {
        engineTimeMs = opponentTimeMs = 0;
        input.send(c.line);
        check();
        EXPECT_EQ(engineTimeMs, c.engine) << c.line;
        EXPECT_EQ(opponentTimeMs, c.opponent) << c.line;
        expectSearchGoesOn();
    }
}

TEST_F(XboardPolling, AnyOtherLineStopsAndWaitsForTheInterpreter) {
    for (const char* line : {"usermove e2e4\n", "quit\n", "force\n", "timex 5\n", "? \t\n"}) {
        board.stopSearch = 0;
        commandInput.pending = 0;
        input.send(line);
        check();
        if (std::strcmp(line, "? \t\n") == 0) {
            expectSearchGoesOn();   // the word is "?"
            continue;
        }
        expectPending(line);
        EXPECT_EQ(input.waiting(), 0);
    }
}

// A clock figure is followed at once by the next waiting line; any other absorbed line
// lets the search go on, and the next check reads on. The line that stops the search is
// handed over whole; the lines behind it stay for the line reader.
TEST_F(XboardPolling, SeveralLinesAreTakenOneAtATime) {
    input.send("otim 100\npost\n.\n\ntime 2000\nusermove e2e4\nping 1\n");
    postThinking = 0;
    check();   // "otim" and the "post" after it
    EXPECT_EQ(opponentTimeMs, 1000);
    EXPECT_EQ(postThinking, 1);
    expectSearchGoesOn();
    EXPECT_EQ(input.waiting(), 34);
    check();   // "."
    expectSearchGoesOn();
    check();   // the empty line
    expectSearchGoesOn();
    EXPECT_EQ(engineTimeMs, 0);
    check();   // "time" and the "usermove" after it
    EXPECT_EQ(engineTimeMs, 20000);
    expectPending("usermove e2e4\n");
    EXPECT_EQ(input.waiting(), 7);   // "ping 1\n" is the interpreter's next read

    input.endInput();   // a reader that waited for more would fail rather than hang
    expectLineRead("usermove e2e4\n");
    EXPECT_EQ(commandInput.length, 13);
    expectLineRead("ping 1\n");
    EXPECT_FALSE(readLine(commandInput) == LineRead::LINE);
}

// A line whose newline has not come yet is kept and completed by a later check.
TEST_F(XboardPolling, LineInPiecesIsNeitherLostNorSplit) {
    input.send("otim 5\nusermove e2");
    check();
    EXPECT_EQ(opponentTimeMs, 50);
    EXPECT_EQ(board.stopSearch, 0);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(commandInput.length, 11);
    EXPECT_STREQ(commandBuffer, "usermove e2");

    check();   // nothing new
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(commandInput.length, 11);

    input.send("e4");
    check();
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(board.stopSearch, 0);
    input.send("\notim 5\n");
    check();
    expectPending("usermove e2e4\n");
    EXPECT_EQ(input.waiting(), 7);
    expectLineRead("usermove e2e4\n");
    expectLineRead("otim 5\n");

    // An absorbed word split before its number keeps the whole number.
    board.stopSearch = 0;
    input.send("time 12");
    check();
    input.send("34\n");
    check();
    EXPECT_EQ(engineTimeMs, 12340);
    expectSearchGoesOn();
}

// A line longer than the buffer is cut as the line reader cuts one, whole or in pieces:
// nothing is written past the buffer and the rest never runs as a command.
TEST_F(XboardPolling, LongLineIsCutAtTheBufferAndItsRestDropped) {
    const std::string word = "usermove ";
    const std::string longLine = word + std::string(400, 'x');
    const std::string kept = longLine.substr(0, COMMAND_BUFFER_SIZE - 1);

    input.send(longLine + "\nquit\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 1);
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    EXPECT_EQ(std::string(commandBuffer), kept);
    EXPECT_EQ(input.waiting(), 5);
    expectLineRead(kept.c_str());
    expectLineRead("quit\n");

    // The same line in pieces.
    board.stopSearch = 0;
    input.send(longLine.substr(0, 200));
    check();
    input.send(longLine.substr(200, 150));
    check();
    EXPECT_EQ(board.stopSearch, 0);
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    input.send(longLine.substr(350) + "\nping 2\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 1);
    EXPECT_EQ(std::string(commandBuffer), kept);
    EXPECT_EQ(input.waiting(), 7);
    input.endInput();   // a reader that waited for more would fail rather than hang
    expectLineRead(kept.c_str());
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    EXPECT_EQ(std::strlen(commandBuffer), static_cast<size_t>(COMMAND_BUFFER_SIZE - 1));
    expectLineRead("ping 2\n");
}

TEST_F(XboardPolling, EndOfInputStopsTheSearch) {
    input.endInput();
    check();
    EXPECT_EQ(commandInput.ended, 1);
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 0);
}

TEST_F(XboardPolling, LastLineWithoutNewlineStillCounts) {
    input.send("quit");
    check();
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(board.stopSearch, 0);
    input.endInput();
    check();
    EXPECT_EQ(commandInput.ended, 1);
    expectPending("quit\n");
    expectLineRead("quit\n");
    EXPECT_FALSE(readLine(commandInput) == LineRead::LINE);

    // An absorbed one is acted on, and the end still stops the search.
    input.renew();
    resetLineInput(commandInput);
    board.stopSearch = 0;
    postThinking = 0;
    input.send("post");
    input.endInput();
    check();   // the four characters that were waiting
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(postThinking, 0);
    check();
    EXPECT_EQ(postThinking, 1);
    EXPECT_EQ(commandInput.ended, 1);
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 0);
}

TEST_F(XboardPolling, TimeOutComesBeforeTheInput) {
    board.searchStartMs = 0 - 5ull;   // the stopped stopwatch reads 0: 5 ms have passed
    searchLimits.timeMs = 5;
    input.send("quit\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);   // 5 ms is not beyond 5 ms: the line is read and stops it
    expectPending("quit\n");

    board.stopSearch = 0;
    commandInput.pending = 0;
    searchLimits.timeMs = 4;
    input.send("quit\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(input.waiting(), 5);   // not read

    board.stopSearch = 0;
    searchLimits.infinite = true;       // analysis knows no time-out
    check();
    expectPending("quit\n");
}

// A command during a search goes through the line reader: it stops the search, is left
// pending in commandInput, and is the next line read.
TEST_F(XboardPolling, AnalysisRunsUntilTheNextCommand) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    SearchLimits analysis;
    analysis.depth = MAX_SEARCH_DEPTH;
    analysis.infinite = true;
    postThinking = 0;
    input.send("usermove e2e4\n");
    testing::internal::CaptureStdout();
    const Move move = findBestMove(analysis);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(move.moveInt, 0u);
    expectPending("usermove e2e4\n");
    // Stopped at the first check; the nodes after it only run out the current node.
    EXPECT_GE(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL));
    EXPECT_LT(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL) + 5000);
    EXPECT_EQ(output, "\n");
    input.endInput();
    expectLineRead("usermove e2e4\n");
    EXPECT_EQ(commandInput.pending, 0);
}

TEST_F(XboardPolling, AbsorbedLineDuringASearchLetsItFinish) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    board.maxSearchDepth = 5;
    engineTimeMs = opponentTimeMs = 100000000;
    postThinking = 1;
    input.send("otim 1000\n");
    testing::internal::CaptureStdout();
    findBestMove(settingsLimits());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_GT(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL));
    EXPECT_EQ(opponentTimeMs, 10000);
    EXPECT_EQ(board.stopSearch, 0);
    EXPECT_EQ(commandInput.pending, 0);
    // The last thinking line is the depth-5 line, in the protocol form.
    const size_t last = output.rfind('\n', output.size() - 2);
    int depth = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + (last == std::string::npos ? 0 : last + 1), "%d", &depth), 1);
    EXPECT_EQ(depth, 5);
}

// The search ends by its own rules while only the start of a line has come: the line
// reader finishes that line rather than begin a new one with the rest.
TEST_F(XboardPolling, LineReaderCompletesAPartialLine) {
    input.send("usermove e2");
    check();
    EXPECT_EQ(board.stopSearch, 0);
    ASSERT_EQ(commandInput.partial, 1);
    input.send("e4\nquit\n");
    input.endInput();   // a reader that waited for more would fail rather than hang
    expectLineRead("usermove e2e4\n");
    EXPECT_EQ(commandInput.length, 13);
    EXPECT_EQ(commandInput.partial, 0);
    expectLineRead("quit\n");
}
