/*
 * A fixed table that runBench walks from first row to last, printing one line for each.
 */
#include "frontend/benchpositions.h"

// The last three numbers are depth, signatureDepth and strongDepth: runBench takes "start" to 9,
// or to 18 with the strong search.
const std::array<BenchPosition, 6> BENCH_POSITIONS = {{
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "w", "KQkq", "-", 0, 9, 8, 18},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", "w", "KQkq", "-", 0, 7, 6, 15},
    {"sicilian", "r1b1kb1r/1pqp1ppp/p1n1pn2/8/3NP3/2N1B3/PPP1BPPP/R2QK2R", "w", "KQkq", "-", 4, 7, 6, 15},
    {"rook-end", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8", "w", "-", "-", 0, 11, 10, 22},
    {"queen-end", "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4", "w", "-", "-", 0, 10, 8, 18},
    {"minor-end", "8/3k4/3p4/p2P1p2/P2P1P2/5K2/3B4/5b2", "w", "-", "-", 0, 14, 12, 26},
}};
