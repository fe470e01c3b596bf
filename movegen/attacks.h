#pragma once
#include "board/bitmap.h"
#include "movegen/attacksinline.h"

// True when a square of targets is attacked by attacker (0 White, non-zero Black).
bool squaresAttacked(BitMap targets, unsigned char attacker);

// The side to move is in check; and whether the side that has just moved left its own
// king attacked. The search asks at every node: with 64-bit words the tests are inline
// there (4% faster), with 32-bit words they are calls (inline, the search's registers run
// short and it is 5% slower).
#if DRASK_WORD_64
inline bool inCheck() { return inCheckInline(); }
inline bool leftInCheck() { return leftInCheckInline(); }
#else
bool inCheck();
bool leftInCheck();
#endif
