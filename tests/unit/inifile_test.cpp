// The initialization file: its key lines one by one, and whole files.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "frontend/inifile.h"
#include "search/searchparams.h"

namespace {

// Every setting the file can change, set to its start value, and given back afterwards.
class IniFile : public testing::Test {
protected:
    // The settings and the file name are globals that other tests in the same program also use, so
    // they are saved before anything is overwritten. The values set here must equal START, which
    // the tests compare against: DEFAULT_SEARCH_DEPTH has to be 16 and DEFAULT_SEARCH_TIME_MS
    // 2000.
    void SetUp() override {
        saved = {board.maxSearchDepth, board.maxSearchTime, NULLMOVE_REDUCTION, NULLMOVE_LIMIT, STOP_FRAC};
        std::memcpy(savedName, iniFileName, sizeof savedName);
        board.maxSearchDepth = DEFAULT_SEARCH_DEPTH;
        board.maxSearchTime = DEFAULT_SEARCH_TIME_MS;
        NULLMOVE_REDUCTION = 4;
        NULLMOVE_LIMIT = 269;
        STOP_FRAC = 0.6;
    }
    // GoogleTest runs this even after a failed assertion, so a failing test does not pass its
    // settings on to the next one.
    void TearDown() override {
        board.maxSearchDepth = saved.depth;
        board.maxSearchTime = saved.time;
        NULLMOVE_REDUCTION = saved.reduction;
        NULLMOVE_LIMIT = saved.limit;
        STOP_FRAC = saved.stopFrac;
        std::memcpy(iniFileName, savedName, sizeof savedName);
    }

    // Writes the file, points iniFileName at it and reads it; returns what was written.
    std::string readFile(const std::string& contents) {
        std::string path = testing::TempDir() + "inifile_test.ini";
        // Binary mode writes "\n" and "\r" exactly as given, on Windows too, where text mode would
        // turn each "\n" into "\r\n".
        std::FILE* file = std::fopen(path.c_str(), "wb");
        // EXPECT and an early return, because ASSERT_NE may only be used in a function returning
        // void.
        EXPECT_NE(file, nullptr);
        if (!file) return "";
        std::fwrite(contents.data(), 1, contents.size(), file);
        // Closing flushes the buffered bytes, so it must come before readIniFile opens the same
        // path.
        std::fclose(file);
        std::snprintf(iniFileName, PATH_SIZE, "%s", path.c_str());
        testing::internal::CaptureStdout();
        readIniFile();
        return testing::internal::GetCapturedStdout();
    }

    // SetUp fills this by position, so the order of the members must match its initializer list.
    struct Saved {
        int32_t depth;
        uint64_t time;
        int reduction;
        int limit;
        double stopFrac;
    } saved{};
    char savedName[PATH_SIZE]{};
};

struct Settings {
    int32_t depth;
    uint64_t time;
    int reduction;
    int limit;
    double stopFrac;
};

// Filled by position as well: a change in the order of Settings must be repeated here, in START
// and in the table of cases.
Settings current() {
    return {board.maxSearchDepth, board.maxSearchTime, NULLMOVE_REDUCTION, NULLMOVE_LIMIT, STOP_FRAC};
}

// The time is in milliseconds, while a "time" line gives seconds.
constexpr Settings START = {16, 2000, 4, 269, 0.6};

}  // namespace

TEST_F(IniFile, EachLineSetsAtMostOneValue) {
    struct Case {
        const char* line;
        // The depth in force before the line. A value outside 1 to 64 shows that the limits are
        // applied even when no number was read: 90 becomes 64 and 0 becomes 1.
        int32_t depthBefore;
        Settings after;
    };
    // The expected value goes through float because 0.6f widened to double is not equal to the
    // double 0.6, and the comparison below is exact. 1.5 has an exact float form, so its case
    // needs no such step.
    const double sixty = static_cast<double>(0.6f);
    const Case cases[] = {
        {"depth 8", 16, {8, 2000, 4, 269, 0.6}},
        {"depth 0", 16, {1, 2000, 4, 269, 0.6}},
        {"depth 100", 16, {64, 2000, 4, 269, 0.6}},
        {"depth8", 16, {8, 2000, 4, 269, 0.6}},             // blanks before the number are optional
        {"depth 8\r", 16, {8, 2000, 4, 269, 0.6}},          // a line written on Windows
        {"depth=8", 16, {16, 2000, 4, 269, 0.6}},           // not a number: unchanged...
        {"depth=8", 90, {64, 2000, 4, 269, 0.6}},           // ...but the limits still apply
        {"depthfirst 3", 0, {1, 2000, 4, 269, 0.6}},
        {" depth 8", 16, {16, 2000, 4, 269, 0.6}},          // the key must start the line
        {"Depth 8", 16, {16, 2000, 4, 269, 0.6}},
        {"time 5", 16, {16, 5000, 4, 269, 0.6}},
        {"time 0", 16, {16, 1000, 4, 269, 0.6}},
        {"time -5", 16, {16, 1000, 4, 269, 0.6}},
        {"time -2147483648", 16, {16, 1000, 4, 269, 0.6}},
        {"time 99999999999", 16, {16, static_cast<uint64_t>(INT_MAX) * 1000u, 4, 269, 0.6}},
        {"timeout 5", 16, {16, 2000, 4, 269, 0.6}},
        {"NULLMOVE_REDUCTION 3", 16, {16, 2000, 3, 269, 0.6}},
        {"NULLMOVE_LIMIT 500", 16, {16, 2000, 4, 500, 0.6}},
        {"NULLMOVE_LIMIT", 16, {16, 2000, 4, 269, 0.6}},
        {"STOP_FRAC 60", 16, {16, 2000, 4, 269, sixty}},
        {"STOP_FRAC 150", 16, {16, 2000, 4, 269, 1.5}},      // no limit, unlike "stopfrac"
        {"STOP_FRAC x", 16, {16, 2000, 4, 269, 0.6}},
        {"stop_frac 50", 16, {16, 2000, 4, 269, 0.6}},
        {"# depth 3", 16, {16, 2000, 4, 269, 0.6}},
        {"", 16, {16, 2000, 4, 269, 0.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from the same values, since whatever the previous line changed is still
        // in the globals.
        board.maxSearchDepth = c.depthBefore;
        board.maxSearchTime = START.time;
        NULLMOVE_REDUCTION = START.reduction;
        NULLMOVE_LIMIT = START.limit;
        STOP_FRAC = START.stopFrac;
        // The result is 1 for every case, also for an empty line, a comment or an unknown key, so
        // it does not tell whether a setting changed.
        EXPECT_EQ(applyIniLine(c.line), 1);
        Settings now = current();
        EXPECT_EQ(now.depth, c.after.depth);
        EXPECT_EQ(now.time, c.after.time);
        EXPECT_EQ(now.reduction, c.after.reduction);
        EXPECT_EQ(now.limit, c.after.limit);
        EXPECT_EQ(now.stopFrac, c.after.stopFrac);
    }
}

TEST_F(IniFile, FileAppliesEveryCompleteLine) {
    std::string out = readFile("depth 8\ntime 5\n; a comment\n\nNULLMOVE_LIMIT 300\n");
    EXPECT_EQ(board.maxSearchDepth, 8);
    EXPECT_EQ(board.maxSearchTime, 5000u);
    EXPECT_EQ(NULLMOVE_LIMIT, 300);
    // An exact match on the whole output: the comment and the blank line must pass without any
    // message.
    EXPECT_EQ(out, "Initialization file: " + std::string(iniFileName) + "\n");
}

TEST_F(IniFile, LastLineWithoutNewlineIsNotApplied) {
    readFile("depth 8\ntime 5");
    EXPECT_EQ(board.maxSearchDepth, 8);
    EXPECT_EQ(board.maxSearchTime, 2000u);
}

TEST_F(IniFile, LaterLinesWin) {
    readFile("depth 8\ndepth 3\n");
    EXPECT_EQ(board.maxSearchDepth, 3);
}

// The 256th character of a line finds the buffer full: the line so far is dropped and
// that character starts a new line, so a key placed there takes effect.
TEST_F(IniFile, OverLongLineWarnsAndGoesOnAsANewLine) {
    // The 255 x's fill the buffer and the "d" of "depth" is the 256th character, so "depth 9" is
    // read as a line of its own.
    std::string out = readFile(std::string(255, 'x') + "depth 9\ntime 4\n");
    EXPECT_EQ(board.maxSearchDepth, 9);
    EXPECT_EQ(board.maxSearchTime, 4000u);
    EXPECT_NE(out.find("Warning: command buffer full !! \n"), std::string::npos);
}

TEST_F(IniFile, VeryLongLineWarnsOncePerBufferful) {
    // After the third warning the characters 766 to 1000 are left, 235 of them, which fit the
    // buffer. The newline ends them as an unknown line, and "depth 5" is then read normally.
    std::string out = readFile(std::string(1000, 'x') + "\ndepth 5\n");
    EXPECT_EQ(board.maxSearchDepth, 5);
    size_t warnings = 0;
    // Searching from at + 1 moves past the match just counted; searching from at would find it
    // again forever.
    for (size_t at = out.find("Warning"); at != std::string::npos; at = out.find("Warning", at + 1)) ++warnings;
    EXPECT_EQ(warnings, 3u);   // at characters 256, 511 and 766
}

TEST_F(IniFile, MissingFileWarnsWithTheNameAndThePath) {
    std::snprintf(iniFileName, PATH_SIZE, "%s", "no-such-dir/DRASKx.ini");
    char savedPath[PATH_SIZE];
    // The fixture does not save programPath, so this test does it itself. The path is put back
    // before the first check, so no failure can leave it changed.
    std::memcpy(savedPath, programPath, sizeof savedPath);
    std::snprintf(programPath, PATH_SIZE, "%s", "/opt/drask/drask64");
    testing::internal::CaptureStdout();
    readIniFile();
    std::string out = testing::internal::GetCapturedStdout();
    std::memcpy(programPath, savedPath, sizeof savedPath);
    EXPECT_EQ(out, "warning: no ini file no-such-dir/DRASKx.ini\npath: /opt/drask/drask64\n");
    Settings now = current();
    EXPECT_EQ(now.depth, START.depth);
    EXPECT_EQ(now.time, START.time);
}
