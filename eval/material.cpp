#include "eval/material.h"

#include "board/board.h"
#include "board/tables.h"

// Out of line: the evaluation asks only without pawns on the board, and kept apart the
// test leaves evaluate's registers to the path every node takes.
bool isInsufficientMaterial(int unitsWhite, int unitsBlack) {
    const int32_t* const count = board.pieceCount;
    if (unitsWhite == 0 && unitsBlack == 0) return true;
    if (unitsWhite == KNIGHT_UNITS && count[WHITE_KNIGHT] == 1 && unitsBlack == 0) return true;
    if (unitsBlack == KNIGHT_UNITS && count[BLACK_KNIGHT] == 1 && unitsWhite == 0) return true;
    const int others = count[WHITE_KNIGHT] + count[BLACK_KNIGHT] + count[WHITE_ROOK] + count[BLACK_ROOK] +
                       count[WHITE_QUEEN] + count[BLACK_QUEEN];
    if (others != 0) return false;
    const BitMap bishops = board.whiteBishops | board.blackBishops;
    return bishops && (!(bishops & lightSquares) || !(bishops & darkSquares));
}

bool isInsufficientMaterial() {
    if (board.whitePawns || board.blackPawns) return false;
    const int32_t* const count = board.pieceCount;
    const int white = KNIGHT_UNITS * count[WHITE_KNIGHT] + BISHOP_UNITS * count[WHITE_BISHOP] +
                      ROOK_UNITS * count[WHITE_ROOK] + QUEEN_UNITS * count[WHITE_QUEEN];
    const int black = KNIGHT_UNITS * count[BLACK_KNIGHT] + BISHOP_UNITS * count[BLACK_BISHOP] +
                      ROOK_UNITS * count[BLACK_ROOK] + QUEEN_UNITS * count[BLACK_QUEEN];
    return isInsufficientMaterial(white, black);
}
