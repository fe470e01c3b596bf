#pragma once
#include "board/move.h"
#include "search/gameend.h"

// The result line of a game end, as interfaces accept it for a claim; nullptr for NONE.
const char* resultText(GameEnd end);
// Writes the result line of a game end (nothing for NONE).
void printResult(GameEnd end);
// 1 when the game is over (the result line is written); counts the legal moves and
// hands back the last one in generation order.
int checkGameEnd(int* legalCount, Move* lastLegal);
