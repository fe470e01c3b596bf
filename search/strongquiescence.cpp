// The strong search's quiescence: stand pat, the table, captures that do not lose by
// exchange (the generator keeps only those), all evasions in check.
//
// Only its first ply (the node the full-width search hands over) probes and writes the
// table. Deeper, a node comes a few instructions after its capture was made, too soon for
// its bucket to arrive, and its depth-0 entry seldom cuts: the probe's wait cost more than
// the cut-offs it found.
#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/captures.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchnode.h"
#include "search/strongorder.h"
#include "search/strongsearch.h"
#include "search/transtable.h"

namespace {

template <bool FIRST>
int quiescence(int ply, int alpha, int beta) {
    const bool pvNode = beta - alpha > 1;
    board.pvLength[ply] = ply;
    // The clock or the node limit stopped the search at the move that led here.
    if (board.stopSearch) return 0;
    if (!searchRoomAt(ply)) return searchStrongEvaluate();

    // The full-width search hands over only positions out of check.
    const bool checked = !FIRST && inCheck();
    // The parent fetched this node's bucket when it made the move; the evaluation runs
    // while it arrives. An entry's stored evaluation would be the same number (it depends
    // on the position alone), so the tree is as before: evaluating again costs less than
    // the wait did.
    int staticEval = FIRST && !checked ? searchStrongEvaluate() : EVAL_NONE;
    TableHit hit{};
    const bool found = FIRST && probeTable(board.hashKey, ply, &hit);
    if (found && !pvNode &&
        (hit.bound == Bound::EXACT || (hit.bound == Bound::LOWER && hit.score >= beta) ||
         (hit.bound == Bound::UPPER && hit.score <= alpha)))
        return hit.score;

    const BitMap evasions = checked ? checkEvasions() : ALL_SQUARES;
    const int originalAlpha = alpha;
    const int first = board.plyStart[ply];
    int best = -SCORE_LIMIT;
    int end;
    if (checked) {
        // Every evasion, ordered as the full-width search orders them.
        end = generateCheckAnswers(first, evasions);
        board.plyStart[ply + 1] = end;
        scoreMoves(ply, first, end, found ? hit.move : Move{}, Move{});
    } else {
        if (!FIRST) staticEval = searchStrongEvaluate();
        best = staticEval;
        if (best >= beta) return best;
        if (best > alpha) alpha = best;
        // Best first already, by exchange value.
        end = generateCaptures(first);
        board.plyStart[ply + 1] = end;
    }

    Move bestMove;
    int legal = 0;
    for (int index = first; index < end; index++) {
        const Move move = checked ? pickMove(index, end) : board.moveStack[index];
        makeMove(move);
        prefetchStrongPawnTerms();
        if (leftInCheckAfter(move, checked, evasions)) {
            unmakeMove(move);
            continue;
        }
        legal++;
        countNode();
        strongPlies[ply].move = move;
        const int score = -quiescence<false>(ply + 1, -beta, -alpha);
        unmakeMove(move);
        if (board.stopSearch) return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                bestMove = move;
                if (score >= beta) break;
                alpha = score;
                board.pvTable[ply][ply] = move;
                const int lineEnd = board.pvLength[ply + 1];
                for (int c = ply + 1; c < lineEnd; c++) board.pvTable[ply][c] = board.pvTable[ply + 1][c];
                board.pvLength[ply] = lineEnd;
            }
        }
    }
    if (checked && legal == 0) return ply - MATE_SCORE - 1;

    const Bound bound = best >= beta ? Bound::LOWER : (best > originalAlpha ? Bound::EXACT : Bound::UPPER);
    if (FIRST) storeTable(board.hashKey, ply, bestMove, best, staticEval, 0, bound);
    return best;
}

}  // namespace

int strongQuiescence(int ply, int alpha, int beta) { return quiescence<true>(ply, alpha, beta); }
