#include "movegen/perft.h"

#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"

uint64_t perftFrom(int ply, int depth) {
    if (depth == 0) return 1;
    return perft(ply, depth);
}

uint64_t perft(int ply, int depth) {
    // plyStart[ply + 1] must exist.
    if (ply < 0 || ply >= MAX_PLY - 1 || depth <= 0) return 0;
    const int start = board.plyStart[ply];
    const int end = generateMoves(start);
    board.plyStart[ply + 1] = end;
    uint64_t nodes = 0;
    for (int i = start; i < end; i++) {
        const Move m = board.moveStack[i];
        makeMove(m);
        if (!leftInCheck()) nodes += (depth == 1) ? 1 : perft(ply + 1, depth - 1);
        unmakeMove(m);
    }
    return nodes;
}
