// Whether the game on the board is over: mate, stalemate, material, repetition, fifty
// moves. Also the legal moves of the position for the forced-move test.
#include "search/gameend.h"

#include "board/board.h"
#include "board/makemove.h"
#include "eval/material.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"

GameEnd findGameEnd(int* legalCount, Move* lastLegal) {
    const bool whiteToMove = board.sideToMove == SIDE_WHITE;

    // The last move left its own king en prise: the side to move can take it.
    if (leftInCheck()) return whiteToMove ? GameEnd::WHITE_MATES : GameEnd::BLACK_MATES;

    *legalCount = 0;
    const int end = generateRootMoves();
    for (int i = 0; i < end; i++) {
        const Move move = board.moveStack[i];
        if (isLegalMove(move)) {
            ++*legalCount;
            *lastLegal = move;
        }
    }

    if (*legalCount == 0) {
        if (!inCheck()) return GameEnd::STALEMATE;
        return whiteToMove ? GameEnd::BLACK_MATES : GameEnd::WHITE_MATES;
    }
    if (isInsufficientMaterial()) return GameEnd::MATERIAL;
    if (countRepetitions() > 2) return GameEnd::REPETITION;
    if (board.fiftyMove >= 100) return GameEnd::FIFTY_MOVES;
    return GameEnd::NONE;
}

int countLegalMoves() {
    int count = 0;
    Move last;
    findGameEnd(&count, &last);
    return count;
}
