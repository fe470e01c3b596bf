// The test-suite runner: the log's name, the console lines, the log, the node total.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "board/board.h"
#include "frontend/consolesearch.h"
#include "frontend/testsuite.h"
#include "testsupport.h"

namespace {

std::string logName(const char* input, int size = 88) {
    char out[128];
    // The whole buffer is filled with a marker, so that a write beyond the given size can be seen
    // afterwards. The size must not exceed the 128 bytes here.
    std::memset(out, '#', sizeof out);
    testLogName(input, out, size);
    // Nothing may be written past the size given.
    for (int i = size; i < static_cast<int>(sizeof out); i++) EXPECT_EQ(out[i], '#') << "written at " << i;
    return out;
}

TEST(TestLogName, EverythingFromTheFirstDotBecomesLog) {
    // The cut is at the first dot of the whole path, not of its last part. "./wac.epd" begins with
    // a dot and so keeps nothing before the suffix, and "suites.d/wac.epd" loses its file name.
    const struct {
        const char* input;
        const char* log;
    } cases[] = {
        {"wac.epd", "wac.log"},
        {"tests.old.fen", "tests.log"},
        {"./wac.epd", ".log"},
        {"suites.d/wac.epd", "suites.log"},
        {"wac", "wac.log"},
        {"", ".log"},
        {"wac.", "wac.log"},
    };
    for (const auto& c : cases) EXPECT_EQ(logName(c.input), c.log) << c.input;
}

TEST(TestLogName, LongNamesKeepTheSuffix) {
    // The size includes the terminating null: of 8 bytes, ".log" takes 4 and the null 1, which
    // leaves 3 for the name. With 5 bytes nothing but the suffix fits.
    EXPECT_EQ(logName("abcdefghij", 8), "abc.log");
    EXPECT_EQ(logName("abcdefghij.epd", 8), "abc.log");
    EXPECT_EQ(logName("abc.epd", 8), "abc.log");
    EXPECT_EQ(logName("abcd.epd", 8), "abc.log");
    EXPECT_EQ(logName("abc", 5), ".log");
    // No room for the suffix: an empty name rather than part of one.
    EXPECT_EQ(logName("abc", 4), "");
    // 79 characters, the suffix and the null make 84 bytes, so the default size of 88 does not
    // shorten the name.
    const std::string longest(79, 'w');
    EXPECT_EQ(logName(longest.c_str()), longest + ".log");
}

// Runs each test in a fresh directory of its own, so that the relative file names
// (whose log names depend on every dot) stay free of the temporary path.
class TestSuiteRun : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        newGame();
        // The limits live in the global board, so they are saved here and put back in TearDown;
        // other tests would otherwise run with a depth of 2.
        savedDepth = board.maxSearchDepth;
        savedTime = board.maxSearchTime;
        board.maxSearchDepth = 2;
        board.maxSearchTime = 2000;
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/drask-testsuite-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
    }
    void TearDown() override {
        // Leaves the directory before removing it, so that the process does not stay in one that
        // no longer exists.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
        board.maxSearchDepth = savedDepth;
        board.maxSearchTime = savedTime;
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the runner opens the file.
    static void write(const char* name, const std::string& text) { std::ofstream(name) << text; }
    // A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
    // comparison.
    static std::string contents(const char* name) {
        std::ifstream in(name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The console output of one run.
    static std::string run(const char* fileName) {
        testing::internal::CaptureStdout();
        runTestSuite(fileName);
        // Standard output must be back on the console: this line is captured too.
        std::printf("after\n");
        return testing::internal::GetCapturedStdout();
    }
    static uint64_t totalNodes(const std::string& log) {
        std::smatch match;
        const std::regex total("TOTAL NODES SEARCHED = ([0-9]+)\n");
        // A log without a total gives the largest value instead of 0, so the tests that expect 0
        // nodes also prove that the summary was written.
        if (!std::regex_search(log, match, total)) return UINT64_MAX;
        return std::stoull(match[1]);
    }

    std::filesystem::path directory, previous;
    int savedDepth = 0;
    uint64_t savedTime = 0;
};

const std::string RULE = "+++++++++++++++++++++++++++++++++++++++";
// Has to match the limits chosen in SetUp: depth 2, and 2000 ms shown as 2 s.
const std::string SETTINGS = "START OF TEST:\nMAX SEARCH DEPTH = 2\nMAX SEARCH TIME = 2s\n";
const std::string FILES = "      a   b   c   d   e   f   g   h\n";

std::string fixtureText(const char* name) {
    // The fixtures are found from this source file's path because SetUp has already changed the
    // working directory. A relative __FILE__ would be looked up from the temporary directory.
    std::string here = __FILE__;
    std::ifstream in(here.substr(0, here.find_last_of('/')) + "/../fixtures/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(TestSuiteRun, ThreeRecordsThreeSearchesOneLog) {
    write("suite.fen", fixtureText("three.fen"));
    board.maxSearchTime = 2999;   // whole seconds, rounded down
    // The console gets only the settings and one line per position; reports and search output go
    // to the log.
    EXPECT_EQ(run("suite.fen"),
              SETTINGS + "DRASK> position #1\nDRASK> position #2\nDRASK> position #3\nafter\n");
    // The flag must be 1 again once the run has ended, so that later searches show their progress.
    EXPECT_EQ(showProgress, 1);

    const std::string log = contents("suite.log");
    const std::string header = "\n\n" + RULE + "\n" + SETTINGS + RULE + "\n";
    ASSERT_EQ(log.substr(0, header.size()), header);
    // Each record's report, its board and its search output, in file order.
    size_t at = 0;
    for (int n = 1; n <= 3; n++) {
        SCOPED_TRACE(n);
        // Each search starts from the previous hit, so the parts must appear in this order; a
        // report standing before its predecessor would not be found.
        at = log.find("DRASK> fen #" + std::to_string(n) + " in suite.fen:\n", at);
        ASSERT_NE(at, std::string::npos);
        at = log.find(FILES, at);
        ASSERT_NE(at, std::string::npos);
        at = log.find("depth  score   nodes     time  knps PV\n", at);
        ASSERT_NE(at, std::string::npos);
    }
    // The runner learns the number of records by asking for one too many: the failed request for
    // fen #4 ends the run and leaves this message before the summary.
    at = log.find("DRASK> only 3 fens present in suite.fen, fen #4 not found\n\n\n" + RULE + "\nSUMMARY:\n", at);
    ASSERT_NE(at, std::string::npos) << log;
    // Times and speeds vary between runs, so any number will do, but the node total may not start
    // with 0: the searches must have been counted.
    const std::regex summary("SUMMARY:\nTOTAL TIME SEARCHED  = [0-9]+ ms\nTOTAL NODES SEARCHED = [1-9][0-9]*\n"
                             "AVG SEARCH SPEED     = [0-9]+ knps\n\\+{39}\n$");
    EXPECT_TRUE(std::regex_search(log, summary)) << log.substr(at);
    // The board stays at the last record.
    EXPECT_EQ(board.castleWhite, CASTLE_OOO);
    EXPECT_EQ(board.fiftyMove, 7);
}

TEST_F(TestSuiteRun, GameOverAndForcedMovesAddNoNodes) {
    const std::string searched = "[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3\"]\n";
    // Black is mated by the queen on g7, which the king on g6 protects, so there is no move to
    // search.
    const std::string mated = "[FEN \"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1\"]\n";
    // The rook on b1 covers b7 and b8, so the king on a8 can only go to a7 and the move is played
    // without a search.
    const std::string forced = "[FEN \"k7/8/8/8/8/8/8/KR6 b - - 0 1\"]\n";
    write("alone.fen", searched);
    write("mixed.fen", searched + mated + forced);
    run("alone.fen");
    run("mixed.fen");
    const std::string alone = contents("alone.log"), mixed = contents("mixed.log");
    EXPECT_NE(mixed.find("forced move: "), std::string::npos) << mixed;
    // The search is deterministic: the two positions without a search add nothing.
    EXPECT_GT(totalNodes(alone), 0u);
    EXPECT_EQ(totalNodes(mixed), totalNodes(alone));

    write("none.fen", mated + forced);
    run("none.fen");
    EXPECT_EQ(totalNodes(contents("none.log")), 0u);
}

TEST_F(TestSuiteRun, MissingAndEmptyInputsStillGiveALog) {
    write("empty.epd", "");
    // No position line appears for either input. What went wrong is told in the log, not on the
    // console.
    EXPECT_EQ(run("empty.epd"), SETTINGS + "after\n");
    EXPECT_EQ(run("missing.epd"), SETTINGS + "after\n");
    const std::string summary = "\n\n" + RULE + "\nSUMMARY:\nTOTAL TIME SEARCHED  = ";
    const std::string header = "\n\n" + RULE + "\n" + SETTINGS + RULE + "\n";
    for (const char* name : {"empty.log", "missing.log"}) {
        const std::string log = contents(name);
        const std::string message = std::strcmp(name, "empty.log") == 0
                                        ? "DRASK> only 0 fens present in empty.epd, fen #1 not found\n"
                                        : "DRASK> error opening file: missing.epd\n";
        // Compares only up to the elapsed time, the first part that differs between runs.
        EXPECT_EQ(log.substr(0, header.size() + message.size() + summary.size()), header + message + summary)
            << log;
        EXPECT_EQ(totalNodes(log), 0u);
    }
}

TEST_F(TestSuiteRun, ALogThatCannotBeWrittenRunsNoTest) {
    // The directory does not exist in the fresh working directory, so the log cannot be created.
    // Here the message has to go to the console.
    EXPECT_EQ(run("no-such-dir/x/wac"),
              SETTINGS + "DRASK> error opening log file: no-such-dir/x/wac.log, test not run\nafter\n");
    EXPECT_EQ(showProgress, 1);

    // An input named like its own log would be emptied by the log.
    const std::string record = "[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n";
    write("suite.log", record);
    // The log name of "suite.log" is "suite.log" again, so opening the log for writing would
    // destroy the records before they are read. The check below confirms that the file is
    // untouched.
    EXPECT_EQ(run("suite.log"), SETTINGS + "DRASK> the log would overwrite suite.log, test not run\nafter\n");
    EXPECT_EQ(contents("suite.log"), record);
}

}  // namespace
