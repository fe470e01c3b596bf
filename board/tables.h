#pragma once
// Attack, mask and geometry tables, filled once by buildTables.
#include "board/bitmap.h"
#include "board/move.h"

extern BitMap rankMask[64], fileMask[64], diagA1H8Mask[64], diagA8H1Mask[64];
extern const int rankShift[64];
extern BitMap fileMagic[64], diagA1H8Magic[64], diagA8H1Magic[64];
extern const BitMap fileMagics[8];
extern const BitMap diagA1H8Magics[15];
extern const BitMap diagA8H1Magics[15];

// lineAttacks[p][k]: attacked positions of a slider at position p of an 8-square line
// whose six inner squares have occupancy state k.
extern uint8_t lineAttacks[8][64];
extern BitMap rankAttacks[64][64], fileAttacks[64][64];
extern BitMap diagA1H8Attacks[64][64], diagA8H1Attacks[64][64];

// The squares of s's rank and file, and of its two diagonals (s itself not among them):
// where a rook or a queen, a bishop or a queen, must stand to attack s at all.
extern BitMap straightLines[64], diagonalLines[64];

extern BitMap knightAttacks[64], kingAttacks[64];
extern BitMap whitePawnAttacks[64], whitePawnMoves[64], whitePawnDoubleMoves[64];
extern BitMap blackPawnAttacks[64], blackPawnMoves[64], blackPawnDoubleMoves[64];

extern int SOUTHWEST, SOUTH, SOUTHEAST, EAST, NORTHEAST, NORTH, NORTHWEST, WEST;
extern int8_t directionBetween[64][64];   // -9..9, bytes: read at every legality test and exchange
extern BitMap raySouthWest[64], raySouth[64], raySouthEast[64], rayEast[64];
extern BitMap rayNorthEast[64], rayNorth[64], rayNorthWest[64], rayWest[64];
// The same rays by directionBetween value + 9 (row 0 south-west ... row 18 north-east), in
// one table so that a lookup needs no pointer loaded first; the rows of the values no
// direction takes, direction 0 among them, are empty.
extern BitMap rayOfDirection[19][64];

extern BitMap whiteOOEmpty, whiteOOSafe, whiteOOOEmpty, whiteOOOSafe;
extern BitMap blackOOEmpty, blackOOSafe, blackOOOEmpty, blackOOOSafe;
extern Move whiteOO, whiteOOO, blackOO, blackOOO;

extern BitMap darkSquares, lightSquares;
extern uint8_t distance[64][64];   // king steps between two squares, 0..7
extern int pieceValues[16];

extern BitMap passedWhite[64], passedBlack[64];
extern BitMap isolatedWhite[64], isolatedBlack[64];
extern BitMap backwardWhite[64], backwardBlack[64];
extern BitMap kingShieldNearWhite[64], kingShieldFarWhite[64];
extern BitMap kingShieldNearBlack[64], kingShieldFarBlack[64];

// The move the search driver returns when it has nothing to play.
extern Move noMove;

void buildTables();

#if DRASK_WORD_64
inline BitMap slideRank(int s, BitMap occupied) {
    return rankAttacks[s][(occupied & rankMask[s]) >> rankShift[s]];
}
inline BitMap slideFile(int s, BitMap occupied) {
    return fileAttacks[s][((occupied & fileMask[s]) * fileMagic[s]) >> 57];
}
inline BitMap slideDiagA1H8(int s, BitMap occupied) {
    return diagA1H8Attacks[s][((occupied & diagA1H8Mask[s]) * diagA1H8Magic[s]) >> 57];
}
inline BitMap slideDiagA8H1(int s, BitMap occupied) {
    return diagA8H1Attacks[s][((occupied & diagA8H1Mask[s]) * diagA8H1Magic[s]) >> 57];
}
#else
// With 32-bit words a 64-bit shift by a variable and a 64x64 multiplication are several
// instructions each, so the states are found on the two halves with 32-bit operations.
// The rank state is the same as above; the file and diagonal states are numbered apart
// (fileState32, diagonalState32), and buildTables fills their tables in that order.
inline uint32_t lowHalf(BitMap x) { return static_cast<uint32_t>(x); }
inline uint32_t highHalf(BitMap x) { return static_cast<uint32_t>(x >> 32); }

// The six inner squares of the file of s: ranks 2-4 in the low half (bits f+8, f+16, f+24)
// and 5-7 in the high half (bits f, f+8, f+16). Moved down by 5 the low ones fall on bits
// 3, 11, 19 beside the high ones' 0, 8, 16; one multiplication gathers the six into the top
// bits without carries (its partial products land on twelve distinct bits).
inline uint32_t fileState32(int s, BitMap occupied) {
    const uint32_t folded =
        (((lowHalf(occupied) & lowHalf(fileMask[s])) >> 5) | (highHalf(occupied) & highHalf(fileMask[s]))) >> (s & 7);
    return (folded * 0x04081000u) >> 26;
}
// The inner squares of a diagonal lie on six distinct files, so the two halves laid over
// each other keep them apart, and the sum of the four bytes is the set of their files; the
// edge files are not inner squares, so files b-g give the state.
inline uint32_t diagonalState32(BitMap occupied, BitMap mask) {
    const uint32_t folded = (lowHalf(occupied) & lowHalf(mask)) | (highHalf(occupied) & highHalf(mask));
    return (folded * 0x01010101u) >> 25;
}

inline BitMap slideRank(int s, BitMap occupied) {
    const uint32_t half = (s & 32) ? highHalf(occupied) : lowHalf(occupied);
    return rankAttacks[s][(half >> ((s & 24) + 1)) & 63];
}
inline BitMap slideFile(int s, BitMap occupied) { return fileAttacks[s][fileState32(s, occupied)]; }
inline BitMap slideDiagA1H8(int s, BitMap occupied) {
    return diagA1H8Attacks[s][diagonalState32(occupied, diagA1H8Mask[s])];
}
inline BitMap slideDiagA8H1(int s, BitMap occupied) {
    return diagA8H1Attacks[s][diagonalState32(occupied, diagA8H1Mask[s])];
}
#endif
