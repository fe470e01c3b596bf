// Time control: the budget from the protocol clock, the time-out check, and the
// protocol lines read while a search runs (standard input is a pipe in these tests).
#include <gtest/gtest.h>

#include <sys/ioctl.h>
#include <unistd.h>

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
#include "search/searchparams.h"
#include "testsupport.h"
#include "search/searchlimits.h"

TEST(AllotMoveTime, BudgetsFromTheClock) {
    struct Case {
        int32_t engine, opponent, increment, plies;
        uint64_t budget;
    };
    const Case cases[] = {
        {1000, 0, 0, 0, 1},                 // below the margin: left 1, budget 0, raised to 1
        {0, 0, 0, 0, 1},
        {-5000, 3000, 0, 0, 1},
        {62000, 60000, 0, 10, 857},         // not ahead: 60 000 / 70
        {302000, 200000, 0, 0, 83750},      // ahead: 3 750 + 0.8 x 100 000
        {6000, 0, 5000, 0, 4000},           // the increment exceeds what is left: all of it
        {62000, 60000, 0, 60, 3000},        // togo stays at 20
        {62000, 60000, 0, 300, 3000},
        {100000, 50000, 2000, 0, 40025},    // 2 000 + 1 225 + 0.8 x 46 000
        {12000, 0, 9000, 70, 8000},         // 10 300 is more than left: 0.8 x 10 000
        {1000000000, 0, 0, 0, 812498375},   // the largest clock figure stays in range
    };
    initEngineOnce();
    for (const Case& c : cases) {
        engineTimeMs = c.engine;
        opponentTimeMs = c.opponent;
        incrementMs = c.increment;
        board.linePlies = c.plies;
        board.maxSearchTime = 12345;
        allotMoveTime();
        EXPECT_EQ(board.maxSearchTime, c.budget) << c.engine << " " << c.opponent << " " << c.increment << " "
                                                 << c.plies;
    }
    board.linePlies = 0;
    initSettings();
}

namespace {

class PollingTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        commandInput.partial = 0;
        setXboardMode(1);
        board.searchTimer.zero();
        board.searchStartMs = 0;
        board.maxSearchTime = 1000000;
        searchLimits = SearchLimits{};
        searchLimits.timeMs = 1000000;
        board.stopSearch = 0;
        // Standard input becomes the read end of a pipe, read as the program reads it:
        // unbuffered, so that the waiting count covers everything not yet read.
        savedStdin = dup(0);
        ASSERT_GE(savedStdin, 0);
        ASSERT_NE(std::freopen("/dev/null", "rb", stdin), nullptr);
        std::setvbuf(stdin, nullptr, _IONBF, 0);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        ASSERT_GE(dup2(fds[0], 0), 0);
        close(fds[0]);
        writeEnd = fds[1];
    }
    void TearDown() override {
        if (writeEnd >= 0) close(writeEnd);
        dup2(savedStdin, 0);
        close(savedStdin);
        std::clearerr(stdin);
        initSettings();
        commandInput.partial = 0;
        board.stopSearch = 0;
        board.maxSearchTime = 2000;
    }

    void send(const std::string& bytes) { ASSERT_EQ(write(writeEnd, bytes.data(), bytes.size()), (ssize_t)bytes.size()); }
    void endInput() {
        close(writeEnd);
        writeEnd = -1;
    }
    static int waiting() {
        int n = 0;
        ioctl(0, FIONREAD, &n);
        return n;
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

    int savedStdin = -1;
    int writeEnd = -1;
};

}  // namespace

TEST_F(PollingTest, AbsorbedLinesLetTheSearchGoOn) {
    send(".\n");
    check();
    expectSearchGoesOn();
    for (const char* line : {"?\n", "bk\n", "hint\n", "\n", "   \n"}) {
        send(line);
        check();
        expectSearchGoesOn();
        EXPECT_EQ(waiting(), 0) << line;
    }

    ponderEnabled = 1;
    postThinking = 1;
    send("easy\n");
    check();
    EXPECT_EQ(ponderEnabled, 0);
    send("nopost\n");
    check();
    EXPECT_EQ(postThinking, 0);
    send("post\n");
    check();
    EXPECT_EQ(postThinking, 1);

    board.maxSearchTime = 4321;
    send("otim 1000\n");
    check();
    EXPECT_EQ(opponentTimeMs, 10000);
    send("time 6000\n");
    check();
    EXPECT_EQ(engineTimeMs, 60000);
    EXPECT_EQ(board.maxSearchTime, 4321u);   // the budget of the running search stays
    expectSearchGoesOn();
}

TEST_F(PollingTest, ClockFiguresStayInRange) {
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
        send(c.line);
        check();
        EXPECT_EQ(engineTimeMs, c.engine) << c.line;
        EXPECT_EQ(opponentTimeMs, c.opponent) << c.line;
        expectSearchGoesOn();
    }
}

TEST_F(PollingTest, AnyOtherLineStopsAndWaitsForTheInterpreter) {
    for (const char* line : {"usermove e2e4\n", "quit\n", "force\n", "timex 5\n", "? \t\n"}) {
        board.stopSearch = 0;
        commandInput.pending = 0;
        send(line);
        check();
        if (std::strcmp(line, "? \t\n") == 0) {
            expectSearchGoesOn();   // the word is "?"
            continue;
        }
        expectPending(line);
        EXPECT_EQ(waiting(), 0);
    }
}

// A clock figure is followed at once by the next waiting line; any other absorbed line
// lets the search go on, and the next check reads on.
TEST_F(PollingTest, SeveralLinesAreTakenOneAtATime) {
    send("otim 100\npost\nusermove e2e4\nquit\n");
    postThinking = 0;
    check();
    EXPECT_EQ(opponentTimeMs, 1000);
    EXPECT_EQ(postThinking, 1);
    EXPECT_EQ(board.stopSearch, 0);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(waiting(), 19);
    check();
    expectPending("usermove e2e4\n");
    EXPECT_EQ(waiting(), 5);   // "quit\n" is the interpreter's next read
}

TEST_F(PollingTest, LineInPiecesIsNeitherLostNorSplit) {
    send("usermove e2");
    check();
    EXPECT_EQ(board.stopSearch, 0);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(commandInput.length, 11);
    EXPECT_STREQ(commandBuffer, "usermove e2");

    check();   // nothing new
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(commandInput.length, 11);

    send("e4");
    check();
    EXPECT_EQ(commandInput.partial, 1);
    send("\notim 5\n");
    check();
    expectPending("usermove e2e4\n");
    EXPECT_EQ(waiting(), 7);

    // An absorbed word split before its number keeps the whole number.
    std::string rest;
    for (int c; (c = std::getc(stdin)) != '\n';) rest += static_cast<char>(c);
    ASSERT_EQ(rest, "otim 5");
    board.stopSearch = 0;
    commandInput.pending = 0;
    send("time 12");
    check();
    send("34\n");
    check();
    EXPECT_EQ(engineTimeMs, 12340);
    expectSearchGoesOn();
}

TEST_F(PollingTest, LongLineIsCutAtTheBufferAndItsRestDropped) {
    const std::string word = "usermove ";
    const std::string longLine = word + std::string(400, 'x');
    const std::string kept = longLine.substr(0, COMMAND_BUFFER_SIZE - 1);

    send(longLine + "\nquit\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 1);
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    EXPECT_EQ(std::string(commandBuffer), kept);
    EXPECT_EQ(waiting(), 5);

    // The same line in pieces.
    std::string rest;
    for (int c; (c = std::getc(stdin)) != '\n';) rest += static_cast<char>(c);
    board.stopSearch = 0;
    commandInput.pending = 0;
    send(longLine.substr(0, 200));
    check();
    send(longLine.substr(200, 150));
    check();
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    send(longLine.substr(350) + "\n");
    check();
    EXPECT_EQ(commandInput.pending, 1);
    EXPECT_EQ(std::string(commandBuffer), kept);
    EXPECT_EQ(waiting(), 0);
}

TEST_F(PollingTest, EndOfInputStopsTheSearch) {
    endInput();
    check();
    EXPECT_EQ(commandInput.ended, 1);
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 0);
}

TEST_F(PollingTest, LastLineWithoutNewlineStillCounts) {
    send("quit");
    check();
    EXPECT_EQ(commandInput.partial, 1);
    endInput();
    check();
    EXPECT_EQ(commandInput.ended, 1);
    expectPending("quit\n");

    // An absorbed one is acted on, and the end still stops the search.
    std::clearerr(stdin);
    commandInput.ended = 0;
    commandInput.pending = 0;
    board.stopSearch = 0;
    postThinking = 0;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    dup2(fds[0], 0);
    close(fds[0]);
    writeEnd = fds[1];
    send("post");
    endInput();
    check();   // the four characters that were waiting
    EXPECT_EQ(commandInput.partial, 1);
    EXPECT_EQ(postThinking, 0);
    check();
    EXPECT_EQ(postThinking, 1);
    EXPECT_EQ(commandInput.ended, 1);
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 0);
}

TEST_F(PollingTest, TimeOutComesBeforeTheInput) {
    board.searchStartMs = 0 - 5ull;   // the stopped stopwatch reads 0: 5 ms have passed
    searchLimits.timeMs = 5;
    send("quit\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);   // 5 ms is not beyond 5 ms: the line is read and stops it
    expectPending("quit\n");

    board.stopSearch = 0;
    commandInput.pending = 0;
    searchLimits.timeMs = 4;
    send("quit\n");
    check();
    EXPECT_EQ(board.stopSearch, 1);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(waiting(), 5);   // not read

    board.stopSearch = 0;
    searchLimits.infinite = true;       // analysis knows no time-out
    check();
    expectPending("quit\n");
}

TEST_F(PollingTest, ConsoleModeReadsNothing) {
    setXboardMode(0);
    send("quit\n");
    check();
    EXPECT_EQ(waiting(), 5);
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(commandInput.length, 0);
}

TEST_F(PollingTest, AnalysisRunsUntilTheNextCommand) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    SearchLimits analysis;
    analysis.depth = MAX_SEARCH_DEPTH;
    analysis.infinite = true;
    postThinking = 0;
    send("usermove e2e4\n");
    testing::internal::CaptureStdout();
    const Move move = findBestMove(analysis);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(move.moveInt, 0u);
    expectPending("usermove e2e4\n");
    // Stopped at the first check; the nodes after it only run out the current node.
    EXPECT_GE(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL));
    EXPECT_LT(board.nodeCount, static_cast<uint64_t>(POLL_INTERVAL) + 5000);
    EXPECT_EQ(output, "\n");
}

TEST_F(PollingTest, AbsorbedLineDuringASearchLetsItFinish) {
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    board.maxSearchDepth = 5;
    engineTimeMs = opponentTimeMs = 100000000;
    postThinking = 1;
    send("otim 1000\n");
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
    board.maxSearchDepth = 16;
}

// The line reader finishes a line whose start the polling has read.
TEST_F(PollingTest, LineReaderCompletesAPartialLine) {
    send("usermove e2");
    check();
    ASSERT_EQ(commandInput.partial, 1);
    send("e4\nquit\n");
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_STREQ(commandBuffer, "usermove e2e4\n");
    EXPECT_EQ(commandInput.length, 13);
    EXPECT_EQ(commandInput.partial, 0);
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_STREQ(commandBuffer, "quit\n");
}
