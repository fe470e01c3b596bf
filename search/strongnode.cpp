// The strong search's node: principal variation search with the table, pruning,
// reductions and extensions, in the order they run.
#include <cmath>
#include "board/board.h"
#include "board/makemove.h"
#include "board/nullmove.h"
#include "eval/evaluate.h"
#include "movegen/attacks.h"
#include "movegen/givescheck.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchnode.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongorder.h"
#include "search/strongsearch.h"
#include "search/transtable.h"

StrongPly strongPlies[MAX_PLY + 1];
int strongRootLinePlies = 0;
int nullMinPly = 0;

namespace {

constexpr int MATE_THRESHOLD = TABLE_MATE_THRESHOLD;

// Margins in the evaluation's units (a pawn is 70).
constexpr int REVERSE_FUTILITY_DEPTH = 8;
constexpr int REVERSE_FUTILITY_MARGIN = 60;
constexpr int FUTILITY_DEPTH = 8;
constexpr int FUTILITY_BASE = 60;
constexpr int FUTILITY_MARGIN = 60;
constexpr int LATE_MOVE_DEPTH = 8;
constexpr int SEE_PRUNE_DEPTH = 8;
constexpr int SEE_CAPTURE_MARGIN = 70;
constexpr int NULL_VERIFY_DEPTH = 12;
constexpr int MAX_QUIETS_TRIED = 64;

// Late move reductions, [depth][moves searched]: 0.75 + ln(d) ln(m) / 2.25, truncated.
struct ReductionTable {
    int8_t r[64][64];
};
ReductionTable makeReductions() {
    ReductionTable t{};
    for (int d = 1; d < 64; d++)
        for (int m = 1; m < 64; m++) t.r[d][m] = static_cast<int8_t>(0.75 + std::log(d) * std::log(m) / 2.25);
    return t;
}
const ReductionTable REDUCTIONS = makeReductions();

// Quiet moves searched before the rest are pruned, by depth.
inline int lateMoveCount(int depth, bool improving) { return (3 + depth * depth) / (improving ? 1 : 2); }

inline int sidePieceMaterial() {
    return board.sideToMove == SIDE_WHITE ? board.whitePieceMaterial : board.blackPieceMaterial;
}

inline void takeChildLine(int ply, Move move) {
    board.pvTable[ply][ply] = move;
    const int end = board.pvLength[ply + 1];
    for (int c = ply + 1; c < end; c++) board.pvTable[ply][c] = board.pvTable[ply + 1][c];
    board.pvLength[ply] = end;
}

// The child's table bucket and whole-evaluation entry, fetched once its key is known.
inline void prefetchChild(uint64_t key) {
    prefetchTable(key);
    prefetchStrongEvaluation(key);
}

inline bool tableCuts(const TableHit& hit, int alpha, int beta) {
    return hit.bound == Bound::EXACT || (hit.bound == Bound::LOWER && hit.score >= beta) ||
           (hit.bound == Bound::UPPER && hit.score <= alpha);
}

// The quiet moves each ply's node has searched, for the history update at a cut-off: kept
// here rather than on the stack, where a Move array is zeroed at every node. The ply is
// below MAX_PLY - 1 wherever a node searches moves (searchRoomAt).
Move quietsTriedAt[MAX_PLY][MAX_QUIETS_TRIED];

inline Move previousMove(int ply) { return ply > 0 ? strongPlies[ply - 1].move : Move{}; }

}  // namespace

bool strongRepetition() {
    const int end = board.linePlies;
    int earlier = 0;
    for (int i = end - 2; i >= end - board.fiftyMove && i >= 0; i -= 2) {
        if (board.gameLine[i].hashKey != board.hashKey) continue;
        if (i > strongRootLinePlies) return true;
        if (++earlier >= 2) return true;
    }
    return false;
}

namespace {

// The node, told whether the side to move is in check: the move loop knows it already
// (whether the move it made gives check), and the test is not repeated.
int searchNode(int ply, int depth, int alpha, int beta, bool cutNode, bool checked) {
    const bool rootNode = ply == 0;
    const bool pvNode = beta - alpha > 1;
    // Read and cleared before any return, so that the parent need only set it for the call
    // that makes the move: re-searches, a null move and its verification find it clear.
    const bool lateBucket = strongPlies[ply].lateBucket;
    strongPlies[ply].lateBucket = false;
    board.pvLength[ply] = ply;
    // The clock or the node limit stopped the search at the move that led here.
    if (board.stopSearch) return 0;

    // 1. Out of check at the horizon: the captures decide.
    if (depth <= 0 && !checked) return strongQuiescence(ply, alpha, beta);
    if (depth < 1) depth = 1;

    // 2. Draws by rule inside the tree, and the bounds no mate from here can pass.
    if (!rootNode) {
        if (board.fiftyMove >= 100 && !checked) return DRAW_SCORE;
        if (strongRepetition()) return DRAW_SCORE;
        const int matedNow = ply - MATE_SCORE - 1;
        const int mateNext = MATE_SCORE - ply;
        if (alpha < matedNow) alpha = matedNow;
        if (beta > mateNext) beta = mateNext;
        if (alpha >= beta) return alpha;
    }
    if (!searchRoomAt(ply)) return searchStrongEvaluate();

    // 3. The table: a deep enough bound ends a node off the principal line. A node whose
    // bucket was fetched only as its move was made evaluates before the probe, while the
    // bucket arrives: an entry's evaluation would be the same number, and the evaluation is
    // needed unless the entry ends the node (about one time in twelve). Where a null move
    // may follow (never twice in a row, nor without pieces, for zugzwang; whether it is then
    // tried depends on the evaluation, step 6), its child is fetched now, during that
    // evaluation.
    const bool nullMayFollow = !pvNode && !checked && depth >= 2 && ply >= nullMinPly && ply > 0 &&
                               !strongPlies[ply - 1].nullMove && sidePieceMaterial() > 0;
    if (nullMayFollow) prefetchChild(nullMoveKeyOf(board.hashKey, board.epSquare));
    const int earlyEval = !checked && lateBucket ? searchStrongEvaluate() : EVAL_NONE;
    TableHit hit{};
    const bool found = probeTable(board.hashKey, ply, &hit);
    const Move tableMove = found ? hit.move : Move{};
    // The table move is searched first: its child's bucket is fetched during the work
    // before it (evaluation, null move, generation and ordering).
    if (tableMove.moveInt) prefetchChild(childKeyGuess(tableMove));
    if (found && !pvNode && hit.depth >= depth && tableCuts(hit, alpha, beta) && board.fiftyMove < 90)
        return hit.score;

    // 4. The static evaluation, sharpened by a table bound on the right side of it.
    int staticEval = EVAL_NONE;
    int eval = EVAL_NONE;
    if (!checked) {
        staticEval = earlyEval != EVAL_NONE                  ? earlyEval
                     : found && hit.eval != EVAL_NONE ? hit.eval
                                                      : searchStrongEvaluate();
        eval = staticEval;
        if (found && hit.score > -MATE_THRESHOLD && hit.score < MATE_THRESHOLD &&
            ((hit.bound == Bound::LOWER && hit.score > eval) || (hit.bound == Bound::UPPER && hit.score < eval)))
            eval = hit.score;
    }
    strongPlies[ply].staticEval = staticEval;
    const bool improving = !checked && ply >= 2 && strongPlies[ply - 2].staticEval != EVAL_NONE &&
                           staticEval > strongPlies[ply - 2].staticEval;
    clearKillers(ply + 1);

    if (!pvNode && !checked) {
        // 5. Reverse futility: far above beta with little depth left, the node stands.
        if (depth <= REVERSE_FUTILITY_DEPTH && eval < MATE_THRESHOLD &&
            eval - REVERSE_FUTILITY_MARGIN * (depth - improving) >= beta)
            return eval;

        // 6. Null move: if passing still holds beta, a move would too. Deep ones are verified
        // without null moves.
        if (nullMayFollow && eval >= beta && staticEval >= beta) {
            int reduction = 3 + depth / 4 + ((eval - beta) / 150 < 3 ? (eval - beta) / 150 : 3);
            strongPlies[ply].move.clearMove();
            strongPlies[ply].nullMove = true;
            board.plyStart[ply + 1] = board.plyStart[ply];
            makeNullMove();
            countNode();
            const int score = -searchNode(ply + 1, depth - 1 - reduction, -beta, -beta + 1, !cutNode, inCheck());
            unmakeNullMove();
            strongPlies[ply].nullMove = false;
            if (board.stopSearch) return 0;
            board.pvLength[ply] = ply;
            if (score >= beta) {
                const int held = score >= MATE_THRESHOLD ? beta : score;
                if (depth < NULL_VERIFY_DEPTH) return held;
                const int saved = nullMinPly;
                nullMinPly = ply + 3 * (depth - reduction) / 4;
                const int verified = searchNode(ply, depth - reduction, beta - 1, beta, false, false);
                nullMinPly = saved;
                if (board.stopSearch) return 0;
                board.pvLength[ply] = ply;
                if (verified >= beta) return held;
            }
        }
    }

    // 7. No table move on a principal line deep enough to want one: a ply less.
    if (pvNode && !rootNode && !found && depth >= 4) depth--;

    // 8. The moves, best expected first: off the root and out of check in stages.
    const BitMap evasions = checked ? checkEvasions() : ALL_SQUARES;
    const int first = board.plyStart[ply];
    const Move previous = previousMove(ply);
    NodeMoves moves = startMoves(ply, tableMove, previous, !rootNode, checked, evasions);
    strongPlies[ply].nullMove = false;

    const int originalAlpha = alpha;
    int bestScore = -SCORE_LIMIT;
    Move bestMove;
    int legal = 0;
    int searched = 0;
    bool quietsDropped = false;
    Move* const quietsTried = quietsTriedAt[ply];
    int quietCount = 0;
    // The pruning limits that stay the same through the move loop.
    // Beyond LATE_MOVE_DEPTH a count quietCount never reaches (it stops at MAX_QUIETS_TRIED).
    const int lateMoves = depth <= LATE_MOVE_DEPTH ? lateMoveCount(depth, improving) : MAX_QUIETS_TRIED + 1;
    // The late-move reductions' row for this depth and the part set by the node alone.
    const int8_t* const reductionRow = REDUCTIONS.r[depth < 63 ? depth : 63];
    const int nodeReduction = (pvNode ? 0 : 1) + (cutNode ? 1 : 0) + (improving ? 0 : 1);
    const int futileBelow = depth <= FUTILITY_DEPTH ? staticEval + FUTILITY_BASE + FUTILITY_MARGIN * depth : SCORE_LIMIT + 1;
    Move fetchedAhead = tableMove;   // the move whose child was fetched last
    for (int index = first; nextMove(moves, index); index++) {
        const Move move = board.moveStack[index];
        const int32_t order = strongOrderValue[index];
        if (rootNode && searchLimits.rootChoiceCount > 0 && !rootChoiceAllowed(move)) continue;
        const bool quiet = !move.isCapture() && !move.isPromotion();

        // 9. Moves unlikely to matter near the horizon, once a score is secured: quiet
        // ones past a count or far below alpha, captures losing more than the depth
        // allows. Not a check: a quiet check is where a tactic hides (passing them over
        // unseen lost 13 Win At Chess positions of 300). Whether a move checks is told
        // before it is made, but for castling and en passant, which are made to tell. A move
        // passed over unmade is not counted legal: by then one move has been searched.
        bool prunable = false;
        if (!rootNode && !checked && bestScore > -MATE_THRESHOLD) {
            if (quiet) {
                prunable = quietCount >= lateMoves || futileBelow <= alpha;
            } else {
                prunable = depth <= SEE_PRUNE_DEPTH && order < ORDER_GOOD_CAPTURE &&
                           strongExchangeValue[index] < -SEE_CAPTURE_MARGIN * depth;
            }
            if (prunable && !mayGiveCheck(move)) {
                // Every later quiet move is pruned too (the count and alpha only grow), so
                // the ones that cannot check leave the list instead of being picked in turn.
                if (quiet && !quietsDropped) {
                    quietsDropped = true;
                    moves.end = dropQuietNonChecks(index + 1, moves.end);
                }
                continue;
            }
        }

        // The next move's child is fetched during this move's search.
        const bool fetched = move == fetchedAhead;
        const Move ahead = lookAhead(moves, index);
        if (ahead.moveInt) prefetchChild(childKeyGuess(ahead));
        fetchedAhead = ahead;
        makeMove(move);
        // Again with the made key: a castling or an en passant capture is not guessed right.
        // The child's evaluation, the first thing it does, reads the pawn and king entries too.
        prefetchChild(board.hashKey);
        prefetchStrongPawnTerms();
        if (leftInCheckAfter(move, checked, evasions)) {
            unmakeMove(move);
            continue;
        }
        legal++;
        const bool givesCheck = inCheck();
        if (prunable && !givesCheck) {
            unmakeMove(move);
            continue;
        }

        countNode();
        searched++;
        strongPlies[ply].move = move;
        if (rootNode) reportRootMove(index, searched);

        // 10. A check is followed one ply further.
        const int newDepth = depth - 1 + (givesCheck ? 1 : 0);

        // 11. The first move with the full window; the rest with a null window, late
        // quiet ones reduced, searched again when they surprise. A capture is searched
        // to full depth even when it loses by exchange: ordered after the quiet moves and
        // spared by no history, a sacrifice was the move reductions cut hardest (at 1 s a
        // position, 9 to 15 Win At Chess positions of 300 more were missed).
        int score;
        strongPlies[ply + 1].lateBucket = !fetched;
        if (searched == 1) {
            score = -searchNode(ply + 1, newDepth, -beta, -alpha, false, givesCheck);
        } else {
            int reduction = 0;
            // A check from the root is searched to full depth: the sacrifice that opens a
            // king is a check more often than not, and the root has few of them.
            if (depth >= 3 && searched > 1 + (rootNode ? 1 : 0) && quiet && !(rootNode && givesCheck)) {
                reduction = reductionRow[searched < 63 ? searched : 63] + nodeReduction;
                if (givesCheck || checked) reduction--;
                if (isKillerOrCounter(ply, move, previous)) reduction--;
                reduction -= quietHistory(move) / 6000;
                if (reduction > newDepth - 1) reduction = newDepth - 1;
                if (reduction < 0) reduction = 0;
            }
            score = -searchNode(ply + 1, newDepth - reduction, -alpha - 1, -alpha, true, givesCheck);
            if (score > alpha && reduction > 0) score = -searchNode(ply + 1, newDepth, -alpha - 1, -alpha, !cutNode, givesCheck);
            if (score > alpha && score < beta && pvNode) score = -searchNode(ply + 1, newDepth, -beta, -alpha, false, givesCheck);
        }
        unmakeMove(move);
        if (board.stopSearch) return 0;

        if (score > bestScore) {
            bestScore = score;
            if (score > alpha) {
                bestMove = move;
                if (pvNode) takeChildLine(ply, move);
                if (score >= beta) break;
                alpha = score;
                if (rootNode) strongRootImproved(depth, score);
            }
        }
        if (quiet && quietCount < MAX_QUIETS_TRIED) quietsTried[quietCount++] = move;
    }

    // 12. No legal move: mate or stalemate; a fifty-move draw otherwise.
    if (legal == 0) return checked ? ply - MATE_SCORE - 1 : STALEMATE_SCORE;
    if (checked && board.fiftyMove >= 100 && !rootNode) return DRAW_SCORE;

    // 13. What the cut-off teaches the ordering, and what the table keeps.
    if (bestScore >= beta && !bestMove.isCapture() && !bestMove.isPromotion())
        quietCutoff(ply, depth, bestMove, previous, quietsTried, quietCount);
    const Bound bound = bestScore >= beta ? Bound::LOWER : (bestScore > originalAlpha ? Bound::EXACT : Bound::UPPER);
    if (!(rootNode && searchLimits.rootChoiceCount > 0))
        storeTable(board.hashKey, ply, bestMove, bestScore, staticEval, depth, bound);
    return bestScore;
}

}  // namespace

int strongSearch(int ply, int depth, int alpha, int beta, bool cutNode) {
    return searchNode(ply, depth, alpha, beta, cutNode, inCheck());
}
