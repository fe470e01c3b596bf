#pragma once
#include <cstdint>

constexpr int MAX_PERFT_DEPTH = 63;   // perft(0, d) writes plyStart[1..d]

uint64_t perftFrom(int ply, int depth);
uint64_t perft(int ply, int depth);
