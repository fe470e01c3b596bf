#pragma once
// Random keys whose XOR identifies a position.
#include <cstdint>

struct HashKeys {
    uint64_t pieceKey[64][16];   // [square][piece code]
    uint64_t sideKey;            // Black to move
    uint64_t epKey[64];          // en passant target square
    uint64_t whiteOOKey;
    uint64_t whiteOOOKey;
    uint64_t blackOOKey;
    uint64_t blackOOOKey;
};

extern HashKeys hashKeys;

void initKeys();
// The same keys from a given seed instead of the clock: for a search that must count the
// same nodes in every run (the strong search's table is keyed by them).
void initKeysFromSeed(uint32_t seed);
uint64_t random64();
// The key of the board's position computed from scratch.
uint64_t computeHashKey();
