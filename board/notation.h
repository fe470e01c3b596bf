#pragma once
// Move text: coordinate input, algebraic output.
#include "board/move.h"

extern const char* const pieceLetter[16];

// Whether a word has the shape of coordinate text: file, rank, file, rank, and one more
// character for a promotion. Whether it is a move here is parseMoveText's to say.
bool looksLikeCoordinateMove(const char* word);
// Matches coordinate text (e2e4, e7e8q) against the ply-0 moves in moveStack.
bool parseMoveText(const char* text, Move* out);
// Algebraic text of a legal move into out (at least 12 characters); "unknown" and false otherwise.
bool moveToText(Move move, char* out);
void printShortMove(Move move);
// A line of moves from the board's position (at most MAX_PLY of them) in algebraic text,
// each move followed by a blank; the caller ends the line. The board is as before.
void printVariation(const Move* line, int length);
// Coordinate text (e7e8Q) of a move into out (at least 6 characters).
void moveToCoordinates(Move move, char* out);
