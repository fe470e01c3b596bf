// The console interpreter: the line reader, the word and number readers, and the
// commands whose effect is a setting rather than text.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/linereader.h"
#include "search/searchparams.h"

namespace {

// Standard input reads the given bytes, and the reader starts afresh.
void feedInput(const std::string& bytes) {
    std::string path = testing::TempDir() + "console_test_input";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    ASSERT_NE(std::freopen(path.c_str(), "rb", stdin), nullptr);
    commandInput.ended = 0;
    commandInput.pending = 0;
    commandInput.partial = 0;
    commandInput.length = 0;
}

std::string bufferText() { return std::string(commandBuffer); }

}  // namespace

TEST(LineReader, ReadsLinesWithTheirNewline) {
    feedInput("sd 5\n\nquit\n");
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "sd 5\n");
    EXPECT_EQ(commandInput.length, 4);
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.length, 0);
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "quit\n");
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.ended, 1);
}

TEST(LineReader, EndOfInputAtThePromptEndsAndStaysEnded) {
    feedInput("");
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.ended, 1);
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

TEST(LineReader, LastLineWithoutNewlineStillRuns) {
    feedInput("d");
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "d\n");
    EXPECT_EQ(commandInput.length, 1);
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

// Lines around the buffer's size: 255 characters are kept, the newline only when it
// fits, and the rest of a longer line is dropped rather than run as a command.
TEST(LineReader, OverLongLinesAreCutAtTheBuffer) {
    struct Case {
        int length;
        int kept;
        bool newlineKept;
    };
    const Case cases[] = {
        {253, 253, true}, {254, 254, true}, {255, 255, false}, {256, 255, false}, {5000, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string line(static_cast<size_t>(c.length), 'x');
        line[static_cast<size_t>(c.length) - 1] = 'y';   // a mark beyond the buffer for the long ones
        feedInput(line + "\nquit\n");
        ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
        EXPECT_EQ(commandInput.length, c.kept);
        std::string expected = line.substr(0, static_cast<size_t>(c.kept)) + (c.newlineKept ? "\n" : "");
        EXPECT_EQ(bufferText(), expected);
        EXPECT_EQ(commandBuffer[COMMAND_BUFFER_SIZE - 1], '\0');
        ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
        EXPECT_EQ(bufferText(), "quit\n");
    }
}

TEST(LineReader, PendingLineIsTakenWithoutReading) {
    feedInput("new\n");
    std::strcpy(commandBuffer, "usermove e2e4");
    commandInput.length = 13;
    commandInput.pending = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(bufferText(), "usermove e2e4");
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "new\n");
}

TEST(LineReader, PendingLineWithAWrongCountIsBoundedByTheBuffer) {
    feedInput("");
    std::memset(commandBuffer, 'z', sizeof commandBuffer);   // no terminator anywhere
    commandInput.length = 100000;
    commandInput.pending = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    EXPECT_EQ(std::strlen(commandBuffer), static_cast<size_t>(COMMAND_BUFFER_SIZE - 1));
}

TEST(LineReader, PendingLineIsTakenEvenAfterTheInputEnded) {
    feedInput("");
    std::strcpy(commandBuffer, "quit");
    commandInput.length = 4;
    commandInput.pending = 1;
    commandInput.ended = 1;
    EXPECT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

// The polling of a search read the start of a line whose newline had not arrived: the
// reader completes that line instead of starting a new one.
TEST(LineReader, PartialLineIsCompletedFromTheInput) {
    feedInput("ve e2e4\nnew\n");
    std::strcpy(commandBuffer, "usermo");
    commandInput.length = 6;
    commandInput.partial = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.partial, 0);
    EXPECT_EQ(bufferText(), "usermove e2e4\n");
    EXPECT_EQ(commandInput.length, 13);
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "new\n");
}

TEST(LineReader, PartialLineIsStillALineWhenTheInputEnds) {
    feedInput("");
    std::strcpy(commandBuffer, "quit");
    commandInput.length = 4;
    commandInput.partial = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "quit\n");
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

TEST(LineReader, PartialLineStaysWithinTheBuffer) {
    feedInput(std::string(300, 'q') + "\nnew\n");
    std::memset(commandBuffer, 'p', COMMAND_BUFFER_SIZE - 1);
    commandInput.length = COMMAND_BUFFER_SIZE - 1;
    commandInput.partial = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), std::string(COMMAND_BUFFER_SIZE - 1, 'p'));
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "new\n");
}

TEST(Words, FirstWordSkipsBlanksAndIsCut) {
    struct Case {
        const char* text;
        bool found;
        const char* word;
    };
    const Case cases[] = {
        {"help\n", true, "help"},
        {"   sd 5\n", true, "sd"},
        {"\tgo\r\n", true, "go"},
        {"quit\r\n", true, "quit"},
        {"", false, ""},
        {"   \t \n", false, ""},
        {"abcdefghij", true, "abcde"},   // cut to the buffer of 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char word[6] = "?????";
        EXPECT_EQ(firstWord(c.text, word, sizeof word), c.found);
        EXPECT_STREQ(word, c.word);
    }
}

TEST(Words, LongWordFillsAnEightyCharacterBufferExactly) {
    std::string text(200, 'w');
    char word[WORD_SIZE + 4];
    std::memset(word, '#', sizeof word);
    ASSERT_TRUE(firstWord(text.c_str(), word, WORD_SIZE));
    EXPECT_EQ(std::strlen(word), static_cast<size_t>(WORD_SIZE - 1));
    for (size_t i = WORD_SIZE; i < sizeof word; ++i) EXPECT_EQ(word[i], '#');
}

TEST(Words, NextWordGivesTheTextAfterTheWholeWord) {
    char word[4];
    const char* rest = nextWord("  positions.fen 3", word, sizeof word);
    ASSERT_NE(rest, nullptr);
    EXPECT_STREQ(word, "pos");
    EXPECT_STREQ(rest, " 3");
}

TEST(Numbers, ReadAsPercentDReadsThemAndSaturate) {
    struct Case {
        const char* text;
        bool found;
        int value;
    };
    const Case cases[] = {
        {"5", true, 5},
        {"  -5", true, -5},
        {" +7", true, 7},
        {"12abc", true, 12},
        {"\t0", true, 0},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", true, INT_MAX},
        {"99999999999999999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN},
        {"", false, 42},
        {"x", false, 42},
        {"- 5", false, 42},
        {"=8", false, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 42;
        EXPECT_EQ(readNumber(c.text, &value), c.found);
        EXPECT_EQ(value, c.value);
    }
}

TEST(Numbers, ArgumentPatternNeedsTheLineToBeginWithTheWord) {
    int value = 42;
    EXPECT_TRUE(readArgumentNumber("sd 5\n", "sd", &value));
    EXPECT_EQ(value, 5);
    value = 42;
    EXPECT_FALSE(readArgumentNumber(" sd 5\n", "sd", &value));
    EXPECT_FALSE(readArgumentNumber("sd\n", "sd", &value));
    EXPECT_FALSE(readArgumentNumber("sd five\n", "sd", &value));
    EXPECT_EQ(value, 42);
}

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
        std::snprintf(commandBuffer, sizeof commandBuffer, "%s\n", line);
        commandInput.length = static_cast<int>(std::strlen(line));
        char word[WORD_SIZE];
        ASSERT_TRUE(firstWord(commandBuffer, word, WORD_SIZE));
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
