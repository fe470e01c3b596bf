#pragma once
// Square sets: bit s of a BitMap is square s, a1 = 0, b1 = 1, ..., h1 = 7, a2 = 8, ..., h8 = 63.
#include <cstdint>

using BitMap = uint64_t;

extern BitMap squareBit[64];      // only bit s set; filled by buildTables
extern int squareIndex[9][9];     // [file 1..8][rank 1..8]; row/column 0 hold off-board values
extern const int fileOf[64];      // 1-based file of each square
extern const int rankOf[64];      // 1-based rank of each square
extern const int mirrorSquare[64];  // s ^ 56, stored rank 8 first
extern int highBitTable[256];     // index of the highest set bit of a byte; 0 for 0
extern const int deBruijnIndex[64];

constexpr uint64_t DE_BRUIJN_MULTIPLIER = 0x07EDD5E59A4E28C2ULL;

// Pairwise fold population count.
inline int bitCnt(BitMap x) {
#if defined(__POPCNT__)
    return __builtin_popcountll(x);
#else
    x = (x & 0x5555555555555555ULL) + ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x & 0x0F0F0F0F0F0F0F0FULL) + ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL);
    x = (x & 0x00FF00FF00FF00FFULL) + ((x >> 8) & 0x00FF00FF00FF00FFULL);
    x = (x & 0x0000FFFF0000FFFFULL) + ((x >> 16) & 0x0000FFFF0000FFFFULL);
    return static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(x >> 32));
#endif
}

// Index of the lowest set bit. An empty set answers 63, as the de Bruijn lookup does
// (its multiplier is even, so the code of the empty product is the code of bit 63).
inline unsigned firstOne(BitMap x) {
    return x ? static_cast<unsigned>(__builtin_ctzll(x)) : 63u;
}

// Index of the highest set bit; an empty set answers 0.
inline unsigned lastOne(BitMap x) {
    return x ? static_cast<unsigned>(63 - __builtin_clzll(x)) : 0u;
}

// The table-driven forms, kept as the reference for the fast ones above.
unsigned firstOneByTable(BitMap x);
unsigned lastOneByTable(BitMap x);
int bitCntByFolding(BitMap x);

void printBitMap(BitMap x);
