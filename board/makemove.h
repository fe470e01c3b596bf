#pragma once
#include "board/move.h"

// Plays a pseudo-legal move on the board, pushing a game record; no legality test.
void makeMove(Move move);
// Takes back the move last made; must be given the same word.
void unmakeMove(Move move);
