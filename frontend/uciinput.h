#pragma once
// The input of UCI mode: lines far longer than the console's (a "position" command
// carries the whole game), through the line reader of every protocol.
#include "frontend/linereader.h"

// The longest line taken: a "position fen" of a game at the record's bound fits many
// times over. A longer line is read to its end and refused as a whole.
constexpr int UCI_LINE_LIMIT = 8192;

// The line read last, terminated, without its newline; one character beyond the limit
// tells a line that fits from a longer one.
extern char uciLine[UCI_LINE_LIMIT + 2];
extern LineInput uciInput;
