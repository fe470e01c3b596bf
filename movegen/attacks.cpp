#include "movegen/attacks.h"

#include "movegen/attacksinline.h"

bool squaresAttacked(BitMap targets, unsigned char attacker) {
    return attacker != 0 ? squaresAttackedBy<SIDE_BLACK>(targets) : squaresAttackedBy<SIDE_WHITE>(targets);
}

bool inCheck() { return inCheckInline(); }

bool leftInCheck() { return leftInCheckInline(); }
