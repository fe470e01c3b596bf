/*
 * Holds the UCI line buffer and its reader's state.
 */
#include "frontend/uciinput.h"

char uciLine[UCI_LINE_LIMIT + 2];
// The size given here must match uciLine's array.
LineInput uciInput = {uciLine, UCI_LINE_LIMIT + 2, LongLines::REFUSED, false, 0, false, false, false};
