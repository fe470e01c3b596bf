#pragma once
// The terms both evaluations compute the same way: the recognised draws, the bishop pair
// test, the pawn-structure predicates and the slot of a pawn-cache entry. The classic
// evaluation weighs them with its own constants, the strong one with its weight table.
#include <cstdint>
#include "board/board.h"
#include "board/tables.h"
#include "eval/material.h"

// Whether a set holds both a light and a dark square. With 32-bit words the two halves are
// laid over each other: each holds four whole ranks, so both colours fall on the same bits.
inline bool onBothColours(BitMap set) {
#if DRASK_WORD_64
    return (set & lightSquares) && (set & darkSquares);
#else
    const uint32_t folded = static_cast<uint32_t>(set) | static_cast<uint32_t>(set >> 32);
    return (folded & 0x55AA55AAu) && (folded & 0xAA55AA55u);
#endif
}

#if defined(__GNUC__)
#define DRASK_NOINLINE __attribute__((noinline))
#define DRASK_ALWAYS_INLINE __attribute__((always_inline))
#else
#define DRASK_NOINLINE
#define DRASK_ALWAYS_INLINE
#endif

// Dead draws recognised without pawns on the board: bare kings, a lone knight, and
// bishops that all stand on one square colour. Units (eval/material.h) of each side's
// pieces. The game end asks the same through isInsufficientMaterial.
// Asked only without pawns on the board, so kept out of line; and local to each file that
// calls it, so that the compiler sees which registers it leaves alone (the classic
// evaluation keeps its values there across the call).
DRASK_NOINLINE static inline bool isRecognisedDraw(int unitsWhite, int unitsBlack) {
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

// The pawn-structure predicates of a pawn of the side on square s, given the pawn sets.
// A pawn is passed when no enemy pawn stands before it on its own or a neighbouring file.
inline bool isPassedWhite(int s, BitMap blackPawns) { return !(passedWhite[s] & blackPawns); }
inline bool isPassedBlack(int s, BitMap whitePawns) { return !(passedBlack[s] & whitePawns); }
// Doubled: another own pawn on its file.
inline bool isDoubled(int s, BitMap ownPawns) { return ((ownPawns ^ squareBit[s]) & fileMask[s]) != 0; }
// Isolated: no own pawn on a neighbouring file.
inline bool isIsolatedWhite(int s, BitMap whitePawns) { return !(isolatedWhite[s] & whitePawns); }
inline bool isIsolatedBlack(int s, BitMap blackPawns) { return !(isolatedBlack[s] & blackPawns); }
// Backward (for a pawn that is not isolated): the square before it is attacked by an enemy
// pawn and no own pawn on a neighbouring file stands level with it or behind. A pawn on
// the last rank (only after a set-up) has no square in front and is not backward.
inline bool isBackwardWhite(int s, BitMap whitePawns, BitMap blackPawns) {
    return s < 56 && (whitePawnAttacks[s + 8] & blackPawns) && !(backwardWhite[s] & whitePawns);
}
inline bool isBackwardBlack(int s, BitMap whitePawns, BitMap blackPawns) {
    return s >= 8 && (blackPawnAttacks[s - 8] & whitePawns) && !(backwardBlack[s] & blackPawns);
}

// The slot of a pawn-cache entry among 2^bits, from the two pawn sets and the entry's tag.
// On 32-bit targets the halves are multiplied apart: no 64-bit product.
inline uint32_t pawnCacheSlot(BitMap whitePawns, BitMap blackPawns, uint32_t tag, int bits) {
    const uint32_t mix = (static_cast<uint32_t>(whitePawns) ^ static_cast<uint32_t>(blackPawns >> 32)) * 0x9E3779B1u +
                         (static_cast<uint32_t>(whitePawns >> 32) ^ static_cast<uint32_t>(blackPawns)) * 0x85EBCA77u +
                         tag * 0xC2B2AE3Du;
    return mix >> (32 - bits);
}
