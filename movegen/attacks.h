#pragma once
#include "board/bitmap.h"
#include "movegen/attacksinline.h"

// True when a square of targets is attacked by attacker (0 White, non-zero Black).
bool squaresAttacked(BitMap targets, unsigned char attacker);

// The target squares by which a move of a piece other than the king can answer the check
// on the single king of the side to move: the checker and the squares between it and the
// king in single check, none in double check. Asked only when that side is in check.
BitMap checkEvasions();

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
