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

// On 32-bit x86 a 64-bit bit scan or count is no instruction: the compiler calls a
// library routine for it. There the two 32-bit halves are scanned and counted apart.
#if defined(__x86_64__) || defined(_M_X64) || defined(__aarch64__)
#define DRASK_WORD_64 1
#else
#define DRASK_WORD_64 0
#endif

// Population count: the pairwise fold down to counts per byte, then one multiplication
// adds the bytes up into the top one; on each 32-bit half where words are 32 bits.
inline int bitCnt(BitMap x) {
#if defined(__POPCNT__)
    return __builtin_popcountll(x);
#elif DRASK_WORD_64
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#else
    uint32_t lo = static_cast<uint32_t>(x), hi = static_cast<uint32_t>(x >> 32);
    lo = lo - ((lo >> 1) & 0x55555555u);
    hi = hi - ((hi >> 1) & 0x55555555u);
    lo = (lo & 0x33333333u) + ((lo >> 2) & 0x33333333u);
    hi = (hi & 0x33333333u) + ((hi >> 2) & 0x33333333u);
    // Two counts of at most 8 per byte add up without carry into the next byte.
    const uint32_t sum = ((lo + (lo >> 4)) & 0x0F0F0F0Fu) + ((hi + (hi >> 4)) & 0x0F0F0F0Fu);
    return static_cast<int>((sum * 0x01010101u) >> 24);
#endif
}

// Index of the lowest set bit. An empty set answers 63, as the de Bruijn lookup does
// (its multiplier is even, so the code of the empty product is the code of bit 63).
inline unsigned firstOne(BitMap x) {
#if DRASK_WORD_64
    return x ? static_cast<unsigned>(__builtin_ctzll(x)) : 63u;
#else
    const uint32_t lo = static_cast<uint32_t>(x), hi = static_cast<uint32_t>(x >> 32);
    if (lo) return static_cast<unsigned>(__builtin_ctz(lo));
    return hi ? 32u + static_cast<unsigned>(__builtin_ctz(hi)) : 63u;
#endif
}

// Calls visit(s) for every square s of the set, lowest first. With 32-bit words the two
// halves are walked one after the other with 32-bit operations only (the body is
// compiled twice there).
template <typename Visit>
inline void forEachSquare(BitMap set, Visit visit) {
#if DRASK_WORD_64
    for (; set; set &= set - 1) visit(static_cast<int>(__builtin_ctzll(set)));
#else
    for (uint32_t lo = static_cast<uint32_t>(set); lo; lo &= lo - 1) visit(static_cast<int>(__builtin_ctz(lo)));
    for (uint32_t hi = static_cast<uint32_t>(set >> 32); hi; hi &= hi - 1)
        visit(32 + static_cast<int>(__builtin_ctz(hi)));
#endif
}

// Whether square s (0..63) is in the set. With 32-bit words the half holding it is shifted in
// a general register: a 64-bit mask would be loaded and tested through the vector registers.
inline bool hasSquare(BitMap set, unsigned s) {
#if DRASK_WORD_64
    return ((set >> s) & 1u) != 0;
#else
    const uint32_t half = (s & 32u) ? static_cast<uint32_t>(set >> 32) : static_cast<uint32_t>(set);
    return ((half >> (s & 31u)) & 1u) != 0;
#endif
}

// Index of the highest set bit; an empty set answers 0.
inline unsigned lastOne(BitMap x) {
#if DRASK_WORD_64
    return x ? static_cast<unsigned>(63 - __builtin_clzll(x)) : 0u;
#else
    const uint32_t lo = static_cast<uint32_t>(x), hi = static_cast<uint32_t>(x >> 32);
    if (hi) return 63u - static_cast<unsigned>(__builtin_clz(hi));
    return lo ? 31u - static_cast<unsigned>(__builtin_clz(lo)) : 0u;
#endif
}

// The table-driven forms, kept as the reference for the fast ones above.
unsigned firstOneByTable(BitMap x);
unsigned lastOneByTable(BitMap x);
int bitCntByFolding(BitMap x);

void printBitMap(BitMap x);
