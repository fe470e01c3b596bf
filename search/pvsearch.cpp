// Full-width search: negamax alpha-beta with zero-window re-searches, null moves,
// history ordering and a triangular best-line table.
#include "board/board.h"
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "eval/evaluate.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchnode.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"

namespace {

inline uint32_t (&historyOfSideToMove())[64][64] {
    return board.sideToMove == SIDE_WHITE ? board.historyWhite : board.historyBlack;
}

// The ordering values of each node's moves as pickNextMove last read them, in the slots of
// moveStack they belong to (a node's children write only slots above its list), so that
// the next pick of the node need not look up every counter again: a counter of the side to
// move changes only through addHistory, which counts its additions per side. A ply's
// values are reused only by the pick right after the one that read them, at the same node,
// with no addition for that side in between.
uint32_t orderValue[MOVE_STACK_SIZE];
uint32_t historyAdditions[2];
uint32_t valuesAdditions[MAX_PLY];   // historyAdditions of the side when a ply's values were read
int32_t valuesNext[MAX_PLY];         // the index whose pick may reuse them; -1 for none
uint8_t restZero[MAX_PLY];           // whether those values are all 0 from that index on

inline int sideIndex() { return board.sideToMove == SIDE_WHITE ? 0 : 1; }

inline void addHistory(Move move, int depth) {
    historyOfSideToMove()[move.moveFrom()][move.moveTo()] += static_cast<uint32_t>(depth * depth);
    historyAdditions[sideIndex()]++;
}

// The depth of a null-move search. The reduction comes unchecked from the ini file, and a
// negative one deepens instead, so null moves one below the other could carry the depth
// (and the depth squared of the history counters) past the int range. A depth above
// MAX_PLY is never used up before the ply bound ends the path, so holding it at
// 2 * MAX_PLY searches the same tree; only the history weights differ.
inline int nullMoveDepth(int depth) {
    const long long reduced = static_cast<long long>(depth) - NULLMOVE_REDUCTION;
    return reduced > 2 * MAX_PLY ? 2 * MAX_PLY : static_cast<int>(reduced < 0 ? 0 : reduced);
}

inline void flipSideToMove() {
    board.sideToMove ^= 1;
    board.hashKey ^= hashKeys.sideKey;
}

// Row ply of the best-line table becomes move followed by the child's line.
inline void takeChildLine(int ply, Move move) {
    board.pvTable[ply][ply] = move;
    const int end = board.pvLength[ply + 1];
    for (int c = ply + 1; c < end; c++) board.pvTable[ply][c] = board.pvTable[ply + 1][c];
    board.pvLength[ply] = end;
}

}  // namespace

int countRepetitions() {
    int n = 1;
    const int lineEnd = board.linePlies;
    for (int i = lineEnd - 2; i >= lineEnd - board.fiftyMove && i >= 0; i -= 2)
        if (board.gameLine[i].hashKey == board.hashKey) n++;
    return n;
}

void pickNextMove(int ply, int index, int depth) {
    const int end = board.plyStart[ply + 1];
    Move* const list = board.moveStack;

    // On the first path of an iteration the previous iteration's line is replayed.
    if (board.pvFollow && depth > 1) {
        const uint32_t wanted = board.bestLine[ply].moveInt;
        for (int j = index; j < end; j++) {
            if (list[j].moveInt == wanted) {
                const Move m = list[index];
                list[index] = list[j];
                list[j] = m;
                valuesNext[ply] = -1;
                return;
            }
        }
    }

    // Strictly greater, so that among equal counters the earliest move stays first.
    uint32_t* const value = orderValue;
    const uint32_t additions = historyAdditions[sideIndex()];
    int best = index;
    uint32_t bestValue;
    const bool kept = index != board.plyStart[ply] && index == valuesNext[ply] && valuesAdditions[ply] == additions;
    valuesNext[ply] = index + 1;
    // The last scan found no value above 0: every move left has counter 0 and stays where it is.
    if (kept && restZero[ply]) return;
    if (!kept) {
        const uint32_t (&history)[64][64] = historyOfSideToMove();
        bestValue = value[index] = history[list[index].moveFrom()][list[index].moveTo()];
        for (int j = index + 1; j < end; j++) {
            const uint32_t v = value[j] = history[list[j].moveFrom()][list[j].moveTo()];
            const bool greater = v > bestValue;
            best = greater ? j : best;
            bestValue = greater ? v : bestValue;
        }
        valuesAdditions[ply] = additions;
    } else {
        bestValue = value[index];
        for (int j = index + 1; j < end; j++) {
            const uint32_t v = value[j];
            const bool greater = v > bestValue;
            best = greater ? j : best;
            bestValue = greater ? v : bestValue;
        }
    }
    restZero[ply] = bestValue == 0;
    if (best > index) {
        const Move m = list[index];
        list[index] = list[best];
        list[best] = m;
        value[best] = value[index];
        value[index] = bestValue;
    }
}

int pvSearch(int ply, int depth, int alpha, int beta) {
    // 1. The node's best line is empty so far.
    board.pvLength[ply] = ply;

    // 2. Depth exhausted: resolve the captures.
    if (depth <= 0) {
        board.pvFollow = 0;
        return quiescenceSearch(ply, alpha, beta);
    }

    // 3. Third occurrence of the position on the line. A root that stands there already
    // is searched only when drawn positions are (searchDrawnPositions), and then wants moves.
    if (ply > 0 && countRepetitions() > 2) return DRAW_SCORE;

    // The per-ply arrays and the move stack end here: the position is taken as it stands.
    if (!searchRoomAt(ply)) return searchEvaluate();

    // Asked once: the null move, every move's legality test and the end of the node need it.
    // In check, evasions holds the squares a move must land on to answer it (every square
    // with no king or several, a set-up position, where the full test decides).
    const bool checked = inCheck();
    const BitMap evasions = checked ? checkEvasions() : ALL_SQUARES;

    // 4. Null move, at this node's own ply.
    const int pieceMaterial =
        board.sideToMove == SIDE_WHITE ? board.whitePieceMaterial : board.blackPieceMaterial;
    if (!board.pvFollow && board.nullAllowed && pieceMaterial > NULLMOVE_LIMIT && !checked) {
        board.nullAllowed = 0;
        countNode();
        flipSideToMove();
        const int score = -pvSearch(ply, nullMoveDepth(depth), -beta, -beta + 1);
        flipSideToMove();
        if (board.stopSearch) return 0;
        board.nullAllowed = 1;
        // The null-move search ran at this ply and may have left its own line (moves of
        // the other side) in this row; the node starts again with an empty one.
        board.pvLength[ply] = ply;
        if (score >= beta) return score;
    }

    // 5. Generate.
    board.nullAllowed = 1;
    const int first = board.plyStart[ply];
    board.plyStart[ply + 1] = generateMoves(first);

    // 6.-7. Search every legal move. A move that leaves a check standing is passed over
    // without being made, as leftInCheck would have it after making it; once the last move
    // that may answer the check has been tried, the picks left would pass over the rest.
    int end = board.plyStart[ply + 1];
    const bool filtered = evasions != ALL_SQUARES;
    int toTry = 0;
    if (filtered)
        for (int j = first; j < end; j++) toTry += mayAnswerCheck(board.moveStack[j], evasions);
    int legal = 0;
    int raised = 0;
    for (int index = first; index < end; index++) {
        pickNextMove(ply, index, depth);
        const Move move = board.moveStack[index];
        if (filtered) {
            if (!mayAnswerCheck(move, evasions)) continue;
            if (--toTry == 0) end = index + 1;
        }
        makeMove(move);
        if (leftInCheckAfter(move, checked, evasions) || (ply == 0 && searchLimits.rootChoiceCount > 0 && !rootChoiceAllowed(move))) {
            unmakeMove(move);
            continue;
        }
        countNode();
        legal++;
        if (ply == 0) reportRootMove(index, legal);

        int score;
        if (raised > 0) {
            score = -pvSearch(ply + 1, depth - 1, -alpha - 1, -alpha);
            if (score > alpha && score < beta) score = -pvSearch(ply + 1, depth - 1, -beta, -alpha);
        } else {
            score = -pvSearch(ply + 1, depth - 1, -beta, -alpha);
        }
        unmakeMove(move);
        if (board.stopSearch) return 0;

        if (score >= beta) {
            addHistory(move, depth);
            return beta;
        }
        if (score > alpha) {
            alpha = score;
            raised++;
            takeChildLine(ply, move);
            if (ply == 0) reportSearchLine(depth, alpha);
        }
    }

    // 8. The best move of a node that raised alpha gains as a cut-off move does.
    if (raised > 0) addHistory(board.pvTable[ply][ply], depth);

    // 9. Fifty moves without capture or pawn move: drawn, mate or not.
    if (board.fiftyMove > 99) return DRAW_SCORE;

    // 10.-11.
    if (legal > 0) return alpha;
    if (checked) return ply - MATE_SCORE - 1;
    return STALEMATE_SCORE;
}
