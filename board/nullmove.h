#pragma once
// The strong search's null move: the other side moves again. Its record holds the position
// as it was, with no move, and the half-move count restarts, so that no repetition is
// sought across it. The strong evaluation knows a null move's child by that record (see
// strongEvaluate).
#include "board/board.h"
#include "board/hashkeys.h"

// The key of a position after a null move: the other side to move, no en passant square.
inline uint64_t nullMoveKeyOf(uint64_t key, int epSquare) {
    return key ^ hashKeys.sideKey ^ (epSquare ? hashKeys.epKey[epSquare] : 0);
}

inline void makeNullMove() {
    GameRecord& record = board.gameLine[board.linePlies++];
    record.move.clearMove();
    record.castleWhite = board.castleWhite;
    record.castleBlack = board.castleBlack;
    record.epSquare = board.epSquare;
    record.fiftyMove = board.fiftyMove;
    record.hashKey = board.hashKey;
    board.hashKey = nullMoveKeyOf(board.hashKey, board.epSquare);
    board.epSquare = 0;
    board.fiftyMove = 0;
    board.sideToMove ^= 1;
}

inline void unmakeNullMove() {
    const GameRecord& record = board.gameLine[--board.linePlies];
    board.epSquare = record.epSquare;
    board.fiftyMove = record.fiftyMove;
    board.hashKey = record.hashKey;
    board.sideToMove ^= 1;
}
