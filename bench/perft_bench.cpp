// Perft timing for the benchmark script: sets one FEN position, counts the legal-move
// tree to the given depth (making every move, as the "perft" command does) and prints
//   nodes <count> ms <milliseconds>
// The best of the given number of runs is printed, to keep other load out of the figure.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/board.h"
#include "board/tables.h"
#include "movegen/perft.h"

namespace {

// Enough of a FEN reader for benchmark positions: placement, side, castling, en passant.
bool setPosition(const char* fen) {
    int32_t squares[64] = {};
    const char* p = fen;
    int rank = 7, file = 0;
    static const char letters[] = "PKN BRQ pkn brq";
    for (; *p && *p != ' '; p++) {
        if (*p == '/') { rank--; file = 0; continue; }
        if (*p >= '1' && *p <= '8') { file += *p - '0'; continue; }
        const char* hit = std::strchr(letters, *p);
        if (!hit || *p == ' ' || file > 7 || rank < 0) return false;
        squares[8 * rank + file] = static_cast<int32_t>(hit - letters + 1);
        file++;
    }
    while (*p == ' ') p++;
    const int side = (*p == 'b') ? SIDE_BLACK : SIDE_WHITE;
    if (*p) p++;
    while (*p == ' ') p++;
    int castleW = 0, castleB = 0;
    for (; *p && *p != ' '; p++) {
        if (*p == 'K') castleW |= CASTLE_OO;
        if (*p == 'Q') castleW |= CASTLE_OOO;
        if (*p == 'k') castleB |= CASTLE_OO;
        if (*p == 'q') castleB |= CASTLE_OOO;
    }
    while (*p == ' ') p++;
    int ep = 0;
    if (p[0] >= 'a' && p[0] <= 'h' && p[1] >= '1' && p[1] <= '8') ep = (p[0] - 'a') + 8 * (p[1] - '1');
    setFromSquares(squares, side, 0, castleW, castleB, ep);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: %s FEN DEPTH [RUNS]\n", argv[0]);
        return 2;
    }
    const int depth = std::atoi(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 1;
    if (depth < 0 || depth > MAX_PERFT_DEPTH || runs < 1) {
        std::printf("depth must be 0..%d and runs at least 1\n", MAX_PERFT_DEPTH);
        return 2;
    }
    buildTables();
    newGame();
    if (!setPosition(argv[1])) {
        std::printf("bad FEN: %s\n", argv[1]);
        return 2;
    }
    uint64_t nodes = 0;
    double best = -1;
    for (int run = 0; run < runs; run++) {
        board.plyStart[0] = 0;
        const auto t0 = std::chrono::steady_clock::now();
        nodes = perftFrom(0, depth);
        const auto t1 = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (best < 0 || ms < best) best = ms;
    }
    std::printf("nodes %llu ms %.1f\n", static_cast<unsigned long long>(nodes), best);
    return 0;
}
