/*
 * Tests squares for attack, finds the target squares that answer a check, and tries a move on the
 * shared board to see whether it is legal.
 */
#include "movegen/attacks.h"

#include "board/makemove.h"
#include "movegen/see.h"

bool squaresAttacked(BitMap targets, unsigned char attacker) {
    return attacker != 0 ? squaresAttackedBy<SIDE_BLACK>(targets) : squaresAttackedBy<SIDE_WHITE>(targets);
}

BitMap checkEvasions() {
    const bool white = board.sideToMove == SIDE_WHITE;
    if (board.pieceCount[white ? WHITE_KING : BLACK_KING] != 1) return ALL_SQUARES;
    const int k = static_cast<int>(firstOne(white ? board.whiteKing : board.blackKing));
    const BitMap checkers = attacksTo(k) & (white ? board.blackPieces : board.whitePieces);
    if (checkers == 0) return ALL_SQUARES;
    // Clearing the lowest bit leaves another checker: no one capture or block answers both, so no
    // target square remains.
    if (checkers & (checkers - 1)) return 0;
    const int checker = static_cast<int>(firstOne(checkers));
    // A knight or a pawn (no line between) is answered only by its capture.
    const BitMap* const ray = rayOfDirection[directionBetween[k][checker] + 9];
    // Both rays run the same way, so the part beyond the checker cancels: king e1 and rook e5
    // leave e2 to e5.
    return (ray[k] ^ ray[checker]) | checkers;
}


bool isLegalMove(Move move) {
    makeMove(move);
    // Read before the move is taken back, which must happen on either result.
    const bool legal = !leftInCheck();
    unmakeMove(move);
    return legal;
}
