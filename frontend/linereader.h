#pragma once
// The command line buffer shared by the interpreters, the line reader, and the readers of
// a line's words and numbers.

constexpr int COMMAND_BUFFER_SIZE = 256;   // a line of 255 characters and its terminator
constexpr int WORD_SIZE = 80;              // command and argument words: 79 characters
// The longest line kept: the rest of a longer line, up to its newline, is read and
// dropped, so it never runs as a command of its own.
constexpr int LINE_LIMIT = COMMAND_BUFFER_SIZE - 1;

extern char commandBuffer[COMMAND_BUFFER_SIZE];
extern int commandLength;
// Set when a protocol's input polling read a whole line during a search that the
// interpreter must run next, instead of reading a new one.
extern int commandPending;
// Set while commandBuffer holds the first commandLength characters of a protocol line
// that the input polling of a search began to read and whose newline has not arrived
// yet (never together with commandPending). The line reader then keeps those characters
// and reads the rest of the line after them, clearing the flag.
extern int commandPartial;
// Set when standard input has ended (also when seen while polling during a search).
extern int inputEnded;

// Start-up values of the buffer and its flags.
void initLineReader();

// Reads one line into commandBuffer (newline and terminator stored, longer lines cut
// at the buffer); false at the end of input with nothing read.
bool readCommandLine();
// Ends the line collected in commandBuffer[0, commandLength): its newline when there
// is room for it, then the terminator.
void terminateCommandLine();

// How far collecting a line from standard input got.
enum class LineState { COMPLETE, PARTIAL, ENDED };
// Reads at most `waiting` characters of the line being collected in text[0, *length),
// stopping after its newline (which is not stored). Characters beyond limit are read
// and dropped. PARTIAL: `waiting` characters came and no newline among them; ENDED:
// the input ended first. With waiting = LONG_MAX it is a blocking read of the line.
LineState collectLine(long waiting, char* text, int* length, int limit);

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
