// The strong search's root: iterative deepening with aspiration windows around the last
// iteration's score, stopped by the depth, the node limit or its time manager.
#include "search/strongsearch.h"

#include <cstring>
#include "board/board.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongorder.h"
#include "search/transtable.h"

namespace {

constexpr int ASPIRATION_DEPTH = 5;
// Around a previous score of 30 the first window is 12 to 48; iterations below ASPIRATION_DEPTH
// get the full range instead.
constexpr int ASPIRATION_WINDOW = 18;

void resetStrongSearch() {
    board.bestLineLength = 0;
    for (Move& m : board.bestLine) m.clearMove();
    board.nodeCount = 0;
    armPollCountdown();
    board.stopSearch = 0;
    for (StrongPly& p : strongPlies) p = StrongPly{EVAL_NONE, Move{}, false, false};
    strongRootLinePlies = board.linePlies;
    nullMinPly = 0;
}

// With plyStart zeroed, the root's move list begins at slot 0 of moveStack; each deeper list
// starts where its parent's ended.
void resetIteration() {
    std::memset(board.plyStart, 0, sizeof board.plyStart);
    std::memset(board.pvLength, 0, sizeof board.pvLength);
}

// One iteration: a window around the previous score, widened on the side that fails.
int searchIteration(int depth, int previousScore) {
    int delta = ASPIRATION_WINDOW;
    int alpha = -SCORE_LIMIT, beta = SCORE_LIMIT;
    if (depth >= ASPIRATION_DEPTH) {
        alpha = previousScore - delta > -SCORE_LIMIT ? previousScore - delta : -SCORE_LIMIT;
        beta = previousScore + delta < SCORE_LIMIT ? previousScore + delta : SCORE_LIMIT;
    }
    for (;;) {
        const int score = strongSearch(0, depth, alpha, beta, false);
        // A stopped search's score means nothing, so it must not steer the window; the caller
        // tests stopSearch again before using it.
        if (board.stopSearch) return score;
        if (score <= alpha && alpha > -SCORE_LIMIT) {
            // Failing low also pulls beta to the middle: from 82 to 118, a score of 70 gives 52 to
            // 100.
            beta = (alpha + beta) / 2;
            alpha = score - delta > -SCORE_LIMIT ? score - delta : -SCORE_LIMIT;
        } else if (score >= beta && beta < SCORE_LIMIT) {
            // Failing high leaves alpha alone: from 82 to 118, a score of 130 gives 82 to 148.
            beta = score + delta < SCORE_LIMIT ? score + delta : SCORE_LIMIT;
        } else {
            return score;
        }
        // Grows by half each time, 18, 27, 40, 60, so repeated failures soon reach the limits,
        // where a side no longer counts as failing.
        delta += delta / 2;
    }
}

}  // namespace

void clearStrongSearch() {
    clearTable();
    clearStrongOrder();
}

void strongRootImproved(int depth, int score) { reportSearchLine(depth, score); }

Move findStrongBestMove() {
    searchHooks->searchStarts();
    ensureTable();
    ageTable();
    resetStrongSearch();
    board.searchTimer.start();
    board.searchStartMs = board.searchTimer.elapsedMs();

    int score = 0;
    int stable = 0;
    Move lastBest;
    for (int depth = 1;; depth++) {
        resetIteration();
        score = searchIteration(depth, score);
        if (board.stopSearch) {
            searchHooks->searchStopped();
            return board.bestLine[0];
        }
        reportSearchLine(depth, score);
        // Counts iterations in a row that kept the best move: A, A, B gives 0, 1, 0.
        stable = board.bestLine[0] == lastBest ? stable + 1 : 0;
        lastBest = board.bestLine[0];
        // The depth cap holds in infinite mode too, and keeps the iteration depth below MAX_PLY.
        if (depth >= searchLimits.depth || depth >= MAX_PLY - 1) return board.bestLine[0];
        if (!searchLimits.infinite && !strongIterationAllowed(stable)) {
            searchHooks->budgetUsed();
            return board.bestLine[0];
        }
    }
}
