#pragma once
// The input of UCI mode: lines far longer than the console's (a "position" command
// carries the whole game), read between searches with blocking and during a search
// without.

// The longest line taken: a "position fen" of a game at the record's bound fits many
// times over. A longer line is read to its end and refused as a whole.
constexpr int UCI_LINE_LIMIT = 8192;

// The line read last, terminated, without its newline.
extern char uciLine[UCI_LINE_LIMIT + 2];

enum class UciRead {
    LINE,       // uciLine holds a whole line
    TOO_LONG,   // a line longer than UCI_LINE_LIMIT was read and dropped
    NONE,       // nothing complete is waiting (polling only)
    ENDED,      // the input has ended
};

// Start-up state: no line begun, none pending.
void initUciInput();
// The next line, waiting for it; a line left pending by the polling comes first.
UciRead readUciLine();
// The next line if a whole one is waiting; the start of one that is not stays and is
// completed by the next call or by readUciLine. Never blocks.
UciRead pollUciLine();
// The line in uciLine runs next, between searches, as if read again.
void keepUciLinePending();
