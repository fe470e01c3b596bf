/*
 * Reduces each side's pieces to one sum of units and judges the draw from the pair.
 */
#include "eval/material.h"

#include "board/board.h"
#include "eval/evalterms.h"

bool isInsufficientMaterial() {
    // Must come first: the sums below leave pawns out, so they could not show one.
    if (board.whitePawns || board.blackPawns) return false;
    const int32_t* const count = board.pieceCount;
    // A bare king sums to 0, a knight and a rook to 3 + 5 = 8.
    const int white = KNIGHT_UNITS * count[WHITE_KNIGHT] + BISHOP_UNITS * count[WHITE_BISHOP] +
                      ROOK_UNITS * count[WHITE_ROOK] + QUEEN_UNITS * count[WHITE_QUEEN];
    const int black = KNIGHT_UNITS * count[BLACK_KNIGHT] + BISHOP_UNITS * count[BLACK_BISHOP] +
                      ROOK_UNITS * count[BLACK_ROOK] + QUEEN_UNITS * count[BLACK_QUEEN];
    return isRecognisedDraw(white, black);
}
