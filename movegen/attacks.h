#pragma once
#include "board/bitmap.h"

// True when a square of targets is attacked by attacker (0 White, non-zero Black).
bool squaresAttacked(BitMap targets, unsigned char attacker);
// The side to move is in check.
bool inCheck();
// The side that has just moved left its own king attacked.
bool leftInCheck();
