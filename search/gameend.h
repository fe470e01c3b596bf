#pragma once
#include "board/move.h"

// How the game on the board stands before a move is chosen.
enum class GameEnd {
    NONE,          // play on
    WHITE_MATES,   // also when Black's last move left its own king capturable
    BLACK_MATES,
    STALEMATE,
    MATERIAL,      // neither side can mate
    REPETITION,    // the position stands for the third time
    FIFTY_MOVES,
};

// Whether the game is over. Also counts the legal moves (left as they were when the
// last move left its king capturable) and hands back the last one in generation order;
// the ply-0 list is left in moveStack.
GameEnd findGameEnd(int* legalCount, Move* lastLegal);
// The legal moves of the position (none when the last move left its king capturable).
int countLegalMoves();
