#pragma once
// Node bookkeeping shared by the full-width and the quiescence search.
#include "board/board.h"
#include "board/hashkeys.h"
#include "eval/evaluate.h"
#include "eval/strongeval.h"
#include "movegen/movegen.h"
#include "search/search.h"

// The static evaluation as the search scores it: held within +-EVAL_LIMIT. Material far
// beyond a real game's (two dozen queens, say, set up by hand) can evaluate past the root's
// window of +-SCORE_LIMIT, and then no root move would ever raise alpha and the search
// would return no move; below MATE_SCORE - MAX_PLY no such score passes for a mate either.
constexpr int EVAL_LIMIT = MATE_SCORE - MAX_PLY - 1;
inline int searchEvaluate() {
    const int score = evaluate();
    return score > EVAL_LIMIT ? EVAL_LIMIT : (score < -EVAL_LIMIT ? -EVAL_LIMIT : score);
}
// The strong search's evaluation, held the same way.
inline int searchStrongEvaluate() {
    const int score = strongEvaluate();
    return score > EVAL_LIMIT ? EVAL_LIMIT : (score < -EVAL_LIMIT ? -EVAL_LIMIT : score);
}

// Every move made by the search, null moves included, counts as a node; the clock and
// the input are looked at once every pollInterval nodes.
inline void countNode() {
    board.nodeCount++;
    if (--board.pollCountdown <= 0) checkTimeAndInput();
}

// A node may generate and search its moves only when its children have a ply of the
// per-ply arrays (a node at ply p writes plyStart[p + 1], its children pvLength[p + 1])
// and its move list fits into the rest of moveStack. A node where this fails is scored
// by the static evaluation. Since no child is searched beyond ply MAX_PLY - 1, the
// search also adds at most MAX_PLY - 1 records to the game line.
inline bool searchRoomAt(int ply) {
    // No placement has more moves than 27 from each of its 64 squares, so far from the
    // end of the stack the exact count of the position's pieces is not needed.
    constexpr int ANY_POSITION_BOUND = 64 * 27;
    const int index = board.plyStart[ply];
    return ply < MAX_PLY - 1 &&
           ((index >= 0 && index <= MOVE_STACK_SIZE - ANY_POSITION_BOUND) || moveRoom(index));
}

// The key of the position after the move as makeMove forms it, but for the castling
// rights it changes, an en passant square it sets and an en passant capture: near enough
// to fetch a child's table bucket before the move is made (a wrong guess costs only a
// fetch).
inline uint64_t childKeyGuess(Move move) {
    const unsigned from = move.moveFrom(), to = move.moveTo(), piece = move.movePiece();
    uint64_t key = board.hashKey ^ hashKeys.sideKey ^ hashKeys.pieceKey[from][piece] ^ hashKeys.pieceKey[to][piece];
    if (board.epSquare) key ^= hashKeys.epKey[board.epSquare];
    if (move.isCapture()) key ^= hashKeys.pieceKey[to][move.moveCaptured()];
    if (move.isPromotion()) key ^= hashKeys.pieceKey[to][piece] ^ hashKeys.pieceKey[to][move.movePromotion()];
    return key;
}
