// The search entry point: trivial cases first, then iterative deepening with one
// full-window root search per depth.
#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "board/notation.h"
#include "frontend/gameend.h"
#include "frontend/settings.h"
#include "search/search.h"

namespace {

void endLine() {
    std::printf("\n");
    std::fflush(stdout);
}

void resetSearch() {
    board.bestLineLength = 0;
    for (Move& m : board.bestLine) m.clearMove();
    std::memset(board.historyWhite, 0, sizeof board.historyWhite);
    std::memset(board.historyBlack, 0, sizeof board.historyBlack);
    board.pollCountdown = POLL_INTERVAL;
    board.nodeCount = 0;
    board.stopSearch = 0;
}

// Per iteration: the tree of the last one is forgotten; bestLine is kept for ordering.
void resetIteration() {
    std::memset(board.plyStart, 0, sizeof board.plyStart);
    for (Move& m : board.moveStack) m.clearMove();
    std::memset(board.pvLength, 0, sizeof board.pvLength);
    std::memset(board.pvTable, 0, sizeof board.pvTable);
    board.pvFollow = 1;
    board.nullAllowed = 1;
}

}  // namespace

Move findBestMove() {
    int legalCount = 0;
    Move lastLegal;
    if (checkGameEnd(&legalCount, &lastLegal)) return Move{};

    if (legalCount == 1) {
        std::printf("forced move: ");
        printShortMove(lastLegal);
        endLine();
        if (xboardMode && postThinking) {
            // A thinking line of depth 0, score 0, no time and no nodes.
            std::printf("0 0 0 0 ");
            printShortMove(lastLegal);
            endLine();
        }
        return lastLegal;
    }

    if (xboardMode) allotMoveTime();
    resetSearch();
    if (!xboardMode) {
        std::printf("depth  score   nodes     time  knps PV");
        endLine();
    }
    board.searchTimer.start();
    board.searchStartMs = board.searchTimer.elapsedMs();

    for (int depth = 1;; depth++) {
        resetIteration();
        const int score = pvSearch(0, depth, -SCORE_LIMIT, SCORE_LIMIT);
        if (board.stopSearch) {
            endLine();
            return board.bestLine[0];
        }
        if (!infiniteSearch) {
            // No new iteration once STOP_FRAC of the budget is gone: it could not finish.
            board.lastCheckMs = board.searchTimer.elapsedMs();
            if (static_cast<double>(board.lastCheckMs - board.searchStartMs) >
                STOP_FRAC * static_cast<double>(board.maxSearchTime)) {
                if (!xboardMode) {
                    std::printf("    ok");
                    endLine();
                }
                return board.bestLine[0];
            }
        }
        printSearchLine(depth, score);
        // A mate for either side within this depth: deeper iterations cannot change it.
        if (score > MATE_SCORE - depth || score < depth - MATE_SCORE) return board.bestLine[0];
        if (depth >= board.maxSearchDepth) return board.bestLine[0];
    }
}
