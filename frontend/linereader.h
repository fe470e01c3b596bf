#pragma once
// The line reader of every protocol, the console's line buffer, and the readers of a
// line's words and numbers.

constexpr int COMMAND_BUFFER_SIZE = 256;   // a line of 255 characters and its terminator
constexpr int WORD_SIZE = 80;              // command and argument words: 79 characters
// The longest line kept: the rest of a longer line, up to its newline, is read and
// dropped, so it never runs as a command of its own.
constexpr int LINE_LIMIT = COMMAND_BUFFER_SIZE - 1;

// How a line longer than an input keeps is taken.
enum class LongLines {
    CUT,       // the first size - 1 characters are kept, the rest up to the newline dropped
    REFUSED,   // a line of size - 1 characters or more is read to its end and refused whole
};

// What a read of a line gave.
enum class LineRead {
    LINE,       // text holds a whole line, terminated
    TOO_LONG,   // a line beyond the limit was read and dropped (REFUSED only)
    NONE,       // nothing complete is waiting (polling only)
    ENDED,      // the input has ended
};

// One stream of lines from standard input: read between searches with blocking, and
// polled during a search without. A line whose newline has not arrived when a poll
// reads its start stays begun in text (partial) and is completed by the next read or
// poll; a whole line read during a search that must run after it is kept (pending) and
// comes first from the next read.
struct LineInput {
    char* text;             // size characters
    int size;
    LongLines longLines;
    bool withNewline;       // the newline is kept after the line where there is room
    int length;             // characters of the line in text, newline not counted
    bool partial;
    bool pending;
    bool ended;             // standard input has ended (also when seen by a poll)
};

// The next line, waiting for it; a pending line comes first.
LineRead readLine(LineInput& input);
// The next line if a whole one is waiting; never blocks.
LineRead pollLine(LineInput& input);
// The line in text runs next, as if read again.
void keepLinePending(LineInput& input);
// A line or the start of one waits to be read (the console's key test: the line stays
// in the input and is read by the next readLine).
bool lineWaiting(const LineInput& input);
// No line begun or pending, the input not ended.
void resetLineInput(LineInput& input);

// The lines of the console and of xboard mode, cut at LINE_LIMIT characters, newline kept.
extern char commandBuffer[COMMAND_BUFFER_SIZE];
extern LineInput commandInput;

// Start-up values of the buffer and its input.
void initLineReader();

// The blank-delimited word that starts text (leading blanks skipped) into word, cut to
// size - 1 characters; returns the text after the whole word, or nullptr when there is
// no word.
const char* nextWord(const char* text, char* word, int size);
// Copies the first blank-delimited word of text into word (at most size - 1 characters);
// returns false when there is none.
bool firstWord(const char* text, char* word, int size);

// A decimal integer as "%d" reads it (blanks, a sign, digits); values beyond the int
// range saturate at INT_MIN / INT_MAX. False, leaving value alone, when there is none.
bool readNumber(const char* text, int* value);

// The line matched against "<word> %d": the line must begin with word itself.
bool readArgumentNumber(const char* line, const char* word, int* value);
