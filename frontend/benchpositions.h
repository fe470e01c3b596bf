#pragma once
// The positions of the "bench" argument and of the search signature test: openings, a
// middlegame and endgames, each with the depths they search it to.
#include <array>

struct BenchPosition {
    const char* name;
    // The FEN's placement, side, castling and en-passant fields, and its half-move count.
    const char* placement;
    const char* side;
    const char* castling;
    const char* ep;
    int fifty;
    int depth;            // "bench": a few tenths of a second each
    int signatureDepth;   // the unit test's signature: quicker
    int strongDepth;      // "bench strong": the strong search prunes and reduces, and goes deeper in the time
};

extern const std::array<BenchPosition, 6> BENCH_POSITIONS;
