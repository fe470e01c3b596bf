#pragma once
// A middlegame and an endgame value packed into one int: the endgame value in the upper
// half, the middlegame value in the lower, so that scores add and subtract as one word.
#include <cstdint>

using Score = int32_t;

constexpr Score S(int mg, int eg) {
    return static_cast<Score>(static_cast<uint32_t>(eg) << 16) + mg;
}
constexpr int mgOf(Score s) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(s))); }
// The lower half, taken as signed, borrowed from the upper one when negative: added back.
constexpr int egOf(Score s) {
    return static_cast<int16_t>(static_cast<uint16_t>((static_cast<uint32_t>(s) + 0x8000u) >> 16));
}
static_assert(mgOf(S(-5, 7)) == -5 && egOf(S(-5, 7)) == 7 && egOf(S(5, -7)) == -7, "packing");
static_assert(mgOf(S(3, 4) - S(5, -6)) == -2 && egOf(S(3, 4) - S(5, -6)) == 10, "packed arithmetic");
