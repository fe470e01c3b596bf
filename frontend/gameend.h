#pragma once
#include "board/move.h"

// 1 when the game is over (the result line is written); counts the legal moves and
// hands back the last one in generation order.
int checkGameEnd(int* legalCount, Move* lastLegal);
