#include "movegen/perft.h"

#include "board/board.h"
#include "board/makemoveinline.h"
#include "movegen/attacksinline.h"
#include "movegen/movegen.h"

namespace {

// The side to move is fixed for a whole ply, so each ply is compiled once per colour:
// every generated move is one of BLACK's, and after making it the king to test is BLACK's.
template <bool BLACK>
uint64_t perftSide(int ply, int depth) {
    // plyStart[ply + 1] must exist.
    if (ply < 0 || ply >= MAX_PLY - 1 || depth <= 0) return 0;
    const int start = board.plyStart[ply];
    const int end = generateMoves(start);
    board.plyStart[ply + 1] = end;
    uint64_t nodes = 0;
    if (depth == 1) {
        const BitMap king = BLACK ? board.blackKing : board.whiteKing;
        if (king == 0 || (king & (king - 1)) != 0) {
            for (int i = start; i < end; i++) {
                const uint32_t word = board.moveStack[i].moveInt;
                moveinline::makeSide<BLACK>(word);
                nodes += !kingAttacked<BLACK>();
                moveinline::unmakeSide<BLACK>(word);
            }
            return nodes;
        }
        // The attack test on the king after each move, with the parts that a quiet move of
        // another piece cannot change taken once for the ply: the king's square, the
        // enemy leapers that hit it and the enemy sliders on its lines. Only the
        // occupancy, and so the slider lookups, depends on such a move.
        const KingView view = kingView<!BLACK>(static_cast<int>(firstOne(king)));
        for (int i = start; i < end; i++) {
            const uint32_t word = board.moveStack[i].moveInt;
            moveinline::makeSide<BLACK>(word);
            if ((word & 0xF0000u) == 0 && ((word >> 12) & 7u) != WHITE_KING) nodes += !view.attackedAfterQuietMove();
            else nodes += !kingAttacked<BLACK>();
            moveinline::unmakeSide<BLACK>(word);
        }
    } else {
        for (int i = start; i < end; i++) {
            const uint32_t word = board.moveStack[i].moveInt;
            moveinline::makeSide<BLACK>(word);
            if (!kingAttacked<BLACK>()) nodes += perftSide<!BLACK>(ply + 1, depth - 1);
            moveinline::unmakeSide<BLACK>(word);
        }
    }
    return nodes;
}

}  // namespace

uint64_t perftFrom(int ply, int depth) {
    if (depth == 0) return 1;
    return perft(ply, depth);
}

uint64_t perft(int ply, int depth) {
    return board.sideToMove == SIDE_WHITE ? perftSide<false>(ply, depth) : perftSide<true>(ply, depth);
}
