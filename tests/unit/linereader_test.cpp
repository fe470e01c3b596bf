// The line reader of every protocol (commandInput: long lines cut, the newline kept;
// uciInput: long lines refused whole), and the readers of a line's words and numbers.
// Standard input is a pipe in these tests, read as the program reads it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/linereader.h"
#include "frontend/uciinput.h"
#include "pipedstdin.h"
#include "testsupport.h"

namespace {

class LineReader : public testing::Test {
protected:
    void SetUp() override {
        resetLineInput(commandInput);
        resetLineInput(uciInput);
    }
    void TearDown() override {
        resetLineInput(commandInput);
        resetLineInput(uciInput);
    }
    // Standard input reads the given bytes and then ends, and the readers start afresh.
    void feed(const std::string& bytes) {
        input.renew();
        input.send(bytes);
        input.endInput();
        resetLineInput(commandInput);
        resetLineInput(uciInput);
    }

    PipedStdin input;
};

std::string bufferText() { return std::string(commandBuffer); }

}  // namespace

TEST_F(LineReader, ReadsLinesWithTheirNewline) {
    feed("sd 5\n\nquit\n");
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

TEST_F(LineReader, EndOfInputAtThePromptEndsAndStaysEnded) {
    feed("");
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.ended, 1);
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

TEST_F(LineReader, LastLineWithoutNewlineStillRuns) {
    feed("d");
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "d\n");
    EXPECT_EQ(commandInput.length, 1);
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

// Lines around the buffer's size: 255 characters are kept, the newline only when it
// fits, and the rest of a longer line is dropped rather than run as a command.
TEST_F(LineReader, OverLongLinesAreCutAtTheBuffer) {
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
        feed(line + "\nquit\n");
        ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
        EXPECT_EQ(commandInput.length, c.kept);
        std::string expected = line.substr(0, static_cast<size_t>(c.kept)) + (c.newlineKept ? "\n" : "");
        EXPECT_EQ(bufferText(), expected);
        EXPECT_EQ(commandBuffer[COMMAND_BUFFER_SIZE - 1], '\0');
        ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
        EXPECT_EQ(bufferText(), "quit\n");
    }
}

TEST_F(LineReader, PendingLineIsTakenWithoutReading) {
    feed("new\n");
    std::strcpy(commandBuffer, "usermove e2e4");
    commandInput.length = 13;
    commandInput.pending = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.pending, 0);
    EXPECT_EQ(bufferText(), "usermove e2e4");
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "new\n");
}

TEST_F(LineReader, PendingLineWithAWrongCountIsBoundedByTheBuffer) {
    feed("");
    std::memset(commandBuffer, 'z', sizeof commandBuffer);   // no terminator anywhere
    commandInput.length = 100000;
    commandInput.pending = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(commandInput.length, COMMAND_BUFFER_SIZE - 1);
    EXPECT_EQ(std::strlen(commandBuffer), static_cast<size_t>(COMMAND_BUFFER_SIZE - 1));
}

TEST_F(LineReader, PendingLineIsTakenEvenAfterTheInputEnded) {
    feed("");
    std::strcpy(commandBuffer, "quit");
    commandInput.length = 4;
    commandInput.pending = 1;
    commandInput.ended = 1;
    EXPECT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

// The polling of a search read the start of a line whose newline had not arrived: the
// reader completes that line instead of starting a new one.
TEST_F(LineReader, PartialLineIsCompletedFromTheInput) {
    feed("ve e2e4\nnew\n");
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

TEST_F(LineReader, PartialLineIsStillALineWhenTheInputEnds) {
    feed("");
    std::strcpy(commandBuffer, "quit");
    commandInput.length = 4;
    commandInput.partial = 1;
    ASSERT_TRUE((readLine(commandInput) == LineRead::LINE));
    EXPECT_EQ(bufferText(), "quit\n");
    EXPECT_FALSE((readLine(commandInput) == LineRead::LINE));
}

TEST_F(LineReader, PartialLineStaysWithinTheBuffer) {
    feed(std::string(300, 'q') + "\nnew\n");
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


// ---------------------------------------------------------------- both inputs

namespace {

// The two inputs, each with the policy of its protocol.
struct Input {
    const char* name;
    LineInput* input;
};
const Input INPUTS[] = {{"commandInput", &commandInput}, {"uciInput", &uciInput}};

// A line as the input keeps it: with its newline where that is kept and fits.
std::string keptText(const LineInput& input, const std::string& line) {
    const bool newline = input.withNewline && static_cast<int>(line.size()) + 1 < input.size;
    return line + (newline ? "\n" : "");
}

}  // namespace

// Lines around each input's limit, taken by a blocking read, by a poll, and by a poll of
// their start that a read completes: commandInput keeps the first 255 characters and drops
// the rest; uciInput takes up to 8192 and refuses a longer line whole. The next line is
// read whole either way.
TEST_F(LineReader, LongLinesAreCutOrRefusedByEachInputsPolicy) {
    enum class Way { READ, POLL, POLL_THEN_READ };
    struct Case {
        LineInput* input;
        int length;
        LineRead result;
        int kept;
    };
    const Case cases[] = {
        {&commandInput, 254, LineRead::LINE, 254},
        {&commandInput, 255, LineRead::LINE, 255},
        {&commandInput, 256, LineRead::LINE, 255},
        {&commandInput, 9000, LineRead::LINE, 255},
        {&uciInput, 8191, LineRead::LINE, 8191},
        {&uciInput, UCI_LINE_LIMIT, LineRead::LINE, UCI_LINE_LIMIT},
        {&uciInput, UCI_LINE_LIMIT + 1, LineRead::TOO_LONG, 0},
        {&uciInput, 20000, LineRead::TOO_LONG, 0},
    };
    for (const Case& c : cases) {
        for (Way way : {Way::READ, Way::POLL, Way::POLL_THEN_READ}) {
            SCOPED_TRACE(std::string(c.input == &uciInput ? "uciInput " : "commandInput ") +
                         std::to_string(c.length) + " way " + std::to_string(static_cast<int>(way)));
            std::string line(static_cast<size_t>(c.length), 'x');
            line.back() = 'y';   // a mark beyond the limit for the long ones
            LineInput& in = *c.input;
            input.renew();
            resetLineInput(commandInput);
            resetLineInput(uciInput);
            LineRead read;
            if (way == Way::POLL_THEN_READ) {
                input.send(line.substr(0, line.size() / 2));
                EXPECT_TRUE(pollLine(in) == LineRead::NONE);
                EXPECT_TRUE(in.partial);
                input.send(line.substr(line.size() / 2) + "\nisready\n");
                read = readLine(in);
            } else {
                input.send(line + "\nisready\n");
                read = way == Way::READ ? readLine(in) : pollLine(in);
            }
            EXPECT_TRUE(read == c.result);
            EXPECT_EQ(in.length, c.kept);
            EXPECT_EQ(std::string(in.text), c.kept == 0 ? "" : keptText(in, line.substr(0, static_cast<size_t>(c.kept))));
            EXPECT_EQ(in.text[in.size - 1], '\0');
            EXPECT_FALSE(in.partial);
            EXPECT_EQ(input.waiting(), 8);   // the rest of the long line was read and dropped
            input.endInput();
            ASSERT_TRUE(readLine(in) == LineRead::LINE);
            EXPECT_EQ(std::string(in.text), keptText(in, "isready"));
            EXPECT_TRUE(readLine(in) == LineRead::ENDED);
        }
    }
}

// A poll reads what has come of a line and keeps it begun; the next poll or read goes on
// after it, so the line is neither lost nor split.
TEST_F(LineReader, BegunLineIsCompletedByTheNextPollOrRead) {
    for (const Input& each : INPUTS) {
        SCOPED_TRACE(each.name);
        LineInput& in = *each.input;
        for (bool byRead : {false, true}) {
            input.renew();
            resetLineInput(in);
            EXPECT_TRUE(pollLine(in) == LineRead::NONE);   // nothing yet
            EXPECT_FALSE(in.partial);
            input.send("isre");
            EXPECT_TRUE(pollLine(in) == LineRead::NONE);
            EXPECT_TRUE(in.partial);
            EXPECT_EQ(in.length, 4);
            EXPECT_STREQ(in.text, "isre");
            EXPECT_TRUE(pollLine(in) == LineRead::NONE);   // nothing new: still begun
            EXPECT_EQ(in.length, 4);
            input.send("ady\nstop\n");
            input.endInput();   // a reader that waited for more would fail rather than hang
            ASSERT_TRUE((byRead ? readLine(in) : pollLine(in)) == LineRead::LINE);
            EXPECT_EQ(std::string(in.text), keptText(in, "isready"));
            EXPECT_EQ(in.length, 7);
            EXPECT_FALSE(in.partial);
            ASSERT_TRUE(pollLine(in) == LineRead::LINE);
            EXPECT_EQ(std::string(in.text), keptText(in, "stop"));
            EXPECT_TRUE(pollLine(in) == LineRead::ENDED);
        }
    }
}

// A line kept pending comes first from the next read, without reading; a poll leaves it
// there, and it is what lineWaiting sees.
TEST_F(LineReader, PendingLineComesFirstAndIsNotPolledAgain) {
    for (const Input& each : INPUTS) {
        SCOPED_TRACE(each.name);
        LineInput& in = *each.input;
        input.renew();
        resetLineInput(in);
        input.send("position startpos\ngo\n");
        input.endInput();   // a reader that waited for more would fail rather than hang
        ASSERT_TRUE(pollLine(in) == LineRead::LINE);
        keepLinePending(in);
        EXPECT_TRUE(lineWaiting(in));
        EXPECT_TRUE(pollLine(in) == LineRead::NONE);
        EXPECT_EQ(input.waiting(), 3);
        ASSERT_TRUE(readLine(in) == LineRead::LINE);
        EXPECT_EQ(std::string(in.text), keptText(in, "position startpos"));
        EXPECT_EQ(in.length, 17);
        EXPECT_FALSE(in.pending);
        EXPECT_EQ(input.waiting(), 3);   // not read
        ASSERT_TRUE(readLine(in) == LineRead::LINE);
        EXPECT_EQ(std::string(in.text), keptText(in, "go"));
    }
}

// A last line without its newline is a line; after it the input has ended, for reads and
// polls alike, and stays ended.
TEST_F(LineReader, EndOfInputAfterALastLineWithoutNewline) {
    for (const Input& each : INPUTS) {
        for (bool byPoll : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (byPoll ? " poll" : " read"));
            LineInput& in = *each.input;
            feed("quit");
            if (byPoll) {
                // The four characters waiting are begun; the next poll sees the end.
                EXPECT_TRUE(pollLine(in) == LineRead::NONE);
                EXPECT_TRUE(in.partial);
                EXPECT_FALSE(in.ended);
            }
            ASSERT_TRUE((byPoll ? pollLine(in) : readLine(in)) == LineRead::LINE);
            EXPECT_EQ(std::string(in.text), keptText(in, "quit"));
            EXPECT_EQ(in.length, 4);
            EXPECT_TRUE(in.ended);
            EXPECT_TRUE(pollLine(in) == LineRead::ENDED);
            EXPECT_TRUE(readLine(in) == LineRead::ENDED);
            EXPECT_TRUE(readLine(in) == LineRead::ENDED);
        }
    }
}

// lineWaiting is the console's key test: a line or the start of one waits; the end of the
// input alone is no key.
TEST_F(LineReader, LineWaitingSeesWaitingBytesNotTheEnd) {
    EXPECT_FALSE(lineWaiting(commandInput));
    input.send("d");
    EXPECT_TRUE(lineWaiting(commandInput));
    EXPECT_TRUE(pollLine(commandInput) == LineRead::NONE);
    EXPECT_TRUE(lineWaiting(commandInput));   // begun in the buffer
    input.send("\n");
    ASSERT_TRUE(readLine(commandInput) == LineRead::LINE);
    EXPECT_STREQ(commandBuffer, "d\n");
    EXPECT_FALSE(lineWaiting(commandInput));
    input.endInput();
    EXPECT_FALSE(lineWaiting(commandInput));
}
