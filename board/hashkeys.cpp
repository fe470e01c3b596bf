/*
 * Draws one random number for each feature of a position and XORs those that apply into its key.
 * The generator state is shared, so the order of draws decides every key. After a new draw, a key
 * computed earlier no longer matches its position.
 */
#include "board/hashkeys.h"

#include <ctime>
#include "board/board.h"

HashKeys hashKeys;

namespace {

// A 15-bit generator of our own, so that every build draws alike from the same seed.
uint32_t randomState = 1;

void seedRandom(uint32_t seed) { randomState = seed; }

uint64_t random15() {
    randomState = randomState * 1103515245u + 12345u;
    return (randomState >> 16) & 0x7FFFu;
}

}  // namespace

// Four 15-bit draws fill bits 0-59 and the fifth supplies the top 4, its other bits shifted out.
// Separate variables fix the order of the draws.
uint64_t random64() {
    const uint64_t r1 = random15(), r2 = random15(), r3 = random15(), r4 = random15(), r5 = random15();
    return r1 ^ (r2 << 15) ^ (r3 << 30) ^ (r4 << 45) ^ (r5 << 60);
}

void initKeys() { initKeysFromSeed(static_cast<uint32_t>(std::time(nullptr))); }

void initKeysFromSeed(uint32_t seed) {
    seedRandom(seed);
    for (int s = 0; s < 64; s++) {
        hashKeys.epKey[s] = random64();
        for (int code = 0; code < 16; code++) hashKeys.pieceKey[s][code] = random64();
    }
    hashKeys.sideKey = random64();
    hashKeys.whiteOOKey = random64();
    hashKeys.whiteOOOKey = random64();
    hashKeys.blackOOKey = random64();
    hashKeys.blackOOOKey = random64();
}

uint64_t computeHashKey() {
    uint64_t key = 0;
    for (int s = 0; s < 64; s++)
        if (isPieceCode(board.square[s])) key ^= hashKeys.pieceKey[s][board.square[s]];
    if (board.castleWhite & CASTLE_OO) key ^= hashKeys.whiteOOKey;
    if (board.castleWhite & CASTLE_OOO) key ^= hashKeys.whiteOOOKey;
    if (board.castleBlack & CASTLE_OO) key ^= hashKeys.blackOOKey;
    if (board.castleBlack & CASTLE_OOO) key ^= hashKeys.blackOOOKey;
    if (board.sideToMove != SIDE_WHITE) key ^= hashKeys.sideKey;
    // 0 can mean "none" because a pawn's double step never passes over a1.
    if (board.epSquare != 0) key ^= hashKeys.epKey[board.epSquare & 63];
    return key;
}
