#pragma once
// The strong search's null move: the other side moves again. Its record holds the position
// as it was, with no move, and the half-move count restarts, so that no repetition is
// sought across it. The strong evaluation knows a null move's child by that record (see
// strongEvaluate).
#include "board/board.h"
#include "board/hashkeys.h"

inline void makeNullMove() {
    GameRecord& record = board.gameLine[board.linePlies++];
    record.move.clearMove();
    record.castleWhite = board.castleWhite;
    record.castleBlack = board.castleBlack;
    record.epSquare = board.epSquare;
    record.fiftyMove = board.fiftyMove;
    record.hashKey = board.hashKey;
    if (board.epSquare) board.hashKey ^= hashKeys.epKey[board.epSquare];
    board.epSquare = 0;
    board.fiftyMove = 0;
    board.sideToMove ^= 1;
    board.hashKey ^= hashKeys.sideKey;
}

inline void unmakeNullMove() {
    const GameRecord& record = board.gameLine[--board.linePlies];
    board.epSquare = record.epSquare;
    board.fiftyMove = record.fiftyMove;
    board.hashKey = record.hashKey;
    board.sideToMove ^= 1;
}
