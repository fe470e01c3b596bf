#include "movegen/attacks.h"

bool squaresAttacked(BitMap targets, unsigned char attacker) {
    return attacker != 0 ? squaresAttackedBy<SIDE_BLACK>(targets) : squaresAttackedBy<SIDE_WHITE>(targets);
}

#if !DRASK_WORD_64
bool inCheck() { return inCheckInline(); }

bool leftInCheck() { return leftInCheckInline(); }
#endif
