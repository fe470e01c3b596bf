// Quiescence search: captures and promotions only, with a stand-pat cut-off; a position
// in check goes back to the full-width search for one ply of evasions.
#include "board/board.h"
#include "board/makemove.h"
#include "eval/evaluate.h"
#include "movegen/attacks.h"
#include "movegen/captures.h"
#include "search/search.h"
#include "search/searchnode.h"

int quiescenceSearch(int ply, int alpha, int beta) {
    if (board.stopSearch) return 0;
    board.pvLength[ply] = ply;

    // The captures generated here need the rest of moveStack at least as much as a full list.
    if (!searchRoomAt(ply)) return searchEvaluate();

    if (inCheck()) return pvSearch(ply, 1, alpha, beta);

    const int standPat = searchEvaluate();
    if (standPat >= beta) return standPat;
    int best = standPat > alpha ? standPat : alpha;

    const int first = board.plyStart[ply];
    board.plyStart[ply + 1] = generateCaptures(first);

    // The generator leaves the captures best first; no further ordering. After a stop
    // every child returns 0 at once, so the loop runs out cheaply and the caller discards
    // the result.
    for (int index = first; index < board.plyStart[ply + 1]; index++) {
        const Move move = board.moveStack[index];
        makeMove(move);
        if (leftInCheckAfter(move, false, 0)) {
            unmakeMove(move);
            continue;
        }
        countNode();
        const int score = -quiescenceSearch(ply + 1, -beta, -best);
        unmakeMove(move);
        if (score >= beta) return score;
        if (score > best) {
            best = score;
            board.pvTable[ply][ply] = move;
            const int end = board.pvLength[ply + 1];
            for (int c = ply + 1; c < end; c++) board.pvTable[ply][c] = board.pvTable[ply + 1][c];
            board.pvLength[ply] = end;
        }
    }
    return best;
}
