#pragma once
#include "board/bitmap.h"
#include "board/move.h"

BitMap attacksTo(int target);
BitMap revealNextAttacker(BitMap attackers, BitMap remaining, int target, int heading);
// Material outcome of the exchange that the move starts on its to-square.
int see(Move move);
