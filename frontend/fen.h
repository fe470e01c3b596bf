#pragma once

// The largest fifty-move count a position takes; any count from 100 up means the same,
// and a bound keeps the count's arithmetic in range. Negative counts are taken as 0.
constexpr int FIFTY_COUNT_LIMIT = 10000;
int boundedFiftyCount(int count);

void setupFen(const char* placement, const char* side, const char* castling, const char* ep, int fifty);
// 1 when the board was set from the n-th [FEN record of the file.
int readFen(const char* path, int n);
// Square number of a square name a1..h8, or 0 when the text is not one.
int parseSquareName(const char* text);
// Piece code of a FEN piece letter (P N B R Q K, lower case for Black), 0 for any other character.
int pieceCodeOfLetter(char letter);
