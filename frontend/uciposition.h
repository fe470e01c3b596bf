#pragma once
// The "position" command of UCI: a start position (startpos, or fen and its fields) and
// the moves played from it, checked so that a malformed command never leaves a board
// that no game reaches.

enum class UciPositionResult {
    SET,         // the position and every move of the list
    MOVES_CUT,   // the position and the moves before the first bad word; the rest ignored
    REFUSED,     // the start position is malformed: the board is as it was before
};

struct Move;
// The legal move of the board's position that the long algebraic text names (e2e4,
// e1g1, e7e8q); the reason when there is none.
const char* parseUciMove(const char* word, Move* move);

// Sets the board from the words after "position". message (size characters) says what
// was wrong, and is empty when nothing was.
UciPositionResult setUciPosition(const char* text, char* message, int size);
