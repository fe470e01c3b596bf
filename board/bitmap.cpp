/*
 * Holds the lookup tables for squares, finds the lowest and highest bit and the bit count of a set
 * by plain arithmetic and tables, and prints a set as a board. squareBit, squareIndex and
 * highBitTable start out zero and must be filled before use.
 */
#include "board/bitmap.h"

#include <cstdio>
#include "board/board.h"
#include "util/output.h"

BitMap squareBit[64];
int squareIndex[9][9];
int highBitTable[256];

const int fileOf[64] = {
    1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8,
    1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};

const int rankOf[64] = {
    1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4,
    5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};

const int mirrorSquare[64] = {
    56, 57, 58, 59, 60, 61, 62, 63, 48, 49, 50, 51, 52, 53, 54, 55,
    40, 41, 42, 43, 44, 45, 46, 47, 32, 33, 34, 35, 36, 37, 38, 39,
    24, 25, 26, 27, 28, 29, 30, 31, 16, 17, 18, 19, 20, 21, 22, 23,
    8,  9,  10, 11, 12, 13, 14, 15, 0,  1,  2,  3,  4,  5,  6,  7};

const int deBruijnIndex[64] = {
    63, 0,  58, 1,  59, 47, 53, 2,  60, 39, 48, 27, 54, 33, 42, 3,
    61, 51, 37, 40, 49, 18, 28, 20, 55, 30, 34, 11, 43, 14, 22, 4,
    62, 57, 46, 52, 38, 26, 32, 41, 50, 36, 17, 19, 29, 10, 13, 21,
    56, 45, 25, 31, 35, 16, 9,  12, 44, 24, 15, 8,  23, 7,  6,  5};

// x & (0 - x) keeps the lowest set bit, so the product is the multiplier shifted left by that
// bit's index, and its top six bits pick the table entry. For x = 12 the bit is 4, the shift 2,
// the top bits 7, and entry 7 is 2.
unsigned firstOneByTable(BitMap x) {
    return static_cast<unsigned>(deBruijnIndex[((x & (0 - x)) * DE_BRUIJN_MULTIPLIER) >> 58]);
}

// Halves the range until one byte is left, adding up what was shifted out: 0x90000 becomes 9 with
// n = 16, and bit 3 of 9 gives 19.
unsigned lastOneByTable(BitMap x) {
    unsigned n = 0;
    if (x > 0xFFFFFFFFULL) { x >>= 32; n = 32; }
    if (x > 0xFFFFULL) { x >>= 16; n += 16; }
    if (x > 0xFFULL) { x >>= 8; n += 8; }
    return n + static_cast<unsigned>(highBitTable[x]);
}

// Neighbouring fields are added in ever wider groups: 0xFF turns into 0xAA, 0x44, then 0x08.
int bitCntByFolding(BitMap x) {
    x = (x & 0x5555555555555555ULL) + ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x & 0x0F0F0F0F0F0F0F0FULL) + ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL);
    x = (x & 0x00FF00FF00FF00FFULL) + ((x >> 8) & 0x00FF00FF00FF00FFULL);
    x = (x & 0x0000FFFF0000FFFFULL) + ((x >> 16) & 0x0000FFFF0000FFFFULL);
    return static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(x >> 32));
}

void printBitMap(BitMap x) {
    char c[64];
    for (int s = 0; s < 64; s++) c[s] = (x & (1ULL << s)) ? '1' : '.';

    endLine();
    std::printf("as binary integer:");
    endLine();
    // Highest square first, so the line reads as an ordinary binary number.
    for (int s = 63; s >= 0; s--) std::printf("%c", c[s]);
    endLine();
    std::printf("  firstOne = %u, lastOne = %u, bitCnt = %d", firstOne(x), lastOne(x), bitCnt(x));
    endLine();
    endLine();
    endLine();
    if (board.boardRotated == 0) {
        for (int rank = 8; rank >= 1; rank--) {
            std::printf(" %d ", rank);
            for (int file = 1; file <= 8; file++) std::printf("%c", c[8 * (rank - 1) + file - 1]);
            endLine();
        }
        endLine();
        std::printf("   abcdefgh");
        endLine();
    } else {
        std::printf("   hgfedcba");
        endLine();
        endLine();
        for (int rank = 1; rank <= 8; rank++) {
            std::printf("   ");
            for (int file = 8; file >= 1; file--) std::printf("%c", c[8 * (rank - 1) + file - 1]);
            std::printf(" %d", rank);
            endLine();
        }
    }
    endLine();
}
