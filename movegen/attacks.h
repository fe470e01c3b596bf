#pragma once
#include "board/bitmap.h"
#include "movegen/attacksinline.h"

// True when a square of targets is attacked by attacker (0 White, non-zero Black).
bool squaresAttacked(BitMap targets, unsigned char attacker);

// The squares a move of the side to move that is not the king's and not an en passant
// capture must land on to answer a check: the checker's own square and the squares between
// it and the king; none in a double check. A move landing elsewhere takes no checker and
// fills no square between, so it leaves the check standing. ALL_SQUARES when the side is
// not in check, or has not exactly one king (a set-up position), where the full test decides.
constexpr BitMap ALL_SQUARES = ~0ULL;
BitMap checkEvasions();

// False only for a move that certainly leaves the king in check, given checkEvasions.
inline bool mayAnswerCheck(Move move, BitMap evasions) {
    const bool kingMove = (move.moveInt & 0x7000u) == 0x2000u;
    return hasSquare(evasions, move.moveTo()) || kingMove || move.isEnPassant();
}

// The side to move is in check; and whether the side that has just moved left its own
// king attacked. The search asks at every node, inline. leftInCheckAfter answers
// leftInCheck for the move just made, given whether the mover was in check before it and,
// if so, what checkEvasions answered then: out of check, and for most moves in check,
// without a whole attack test. (With 32-bit words the whole test inline in the search was
// 5 % slower, its registers running short; this one is not.)
inline bool inCheck() { return inCheckInline(); }
inline bool leftInCheck() { return leftInCheckInline(); }
inline bool leftInCheckAfter(Move move, bool checked, BitMap evasions) {
    return leftInCheckAfterInline(move.moveInt, checked, evasions);
}

// A move generated in this position does not leave the mover's king attacked (made,
// tested and taken back: the board is as before). For the front ends and the game-end
// test; the search has its cheaper test above.
bool isLegalMove(Move move);
