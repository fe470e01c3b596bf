// The search entry point: trivial cases first, then iterative deepening with one
// full-window root search per depth.
#include <cstring>
#include "board/board.h"
#include "search/gameend.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"

namespace {

// Runs once per search, not per iteration, so the history counters gathered at one depth go on
// ordering moves at the next. A stop before any root move has raised alpha then returns a cleared
// move.
void resetSearch() {
    board.bestLineLength = 0;
    for (Move& m : board.bestLine) m.clearMove();
    std::memset(board.historyWhite, 0, sizeof board.historyWhite);
    std::memset(board.historyBlack, 0, sizeof board.historyBlack);
    board.nodeCount = 0;
    armPollCountdown();
    board.stopSearch = 0;
}

// Per iteration: the tree of the last one is forgotten; bestLine is kept for ordering.
void resetIteration() {
    std::memset(board.plyStart, 0, sizeof board.plyStart);
    for (Move& m : board.moveStack) m.clearMove();
    std::memset(board.pvLength, 0, sizeof board.pvLength);
    std::memset(board.pvTable, 0, sizeof board.pvTable);
    // Makes pickNextMove try bestLine first and holds back null moves, until pvSearch reaches
    // depth 0 and clears it.
    board.pvFollow = 1;
    board.nullAllowed = 1;
}

}  // namespace

uint64_t searchElapsedMs() { return board.searchTimer.elapsedMs() - board.searchStartMs; }

// pvLength holds an end index, which equals the length only in row 0. Entries past a shorter new
// line keep their old moves; pickNextMove reads them without checking the length, but they affect
// only the order.
void keepBestLine() {
    int length = board.pvLength[0];
    if (length < 0) length = 0;
    if (length > MAX_PLY) length = MAX_PLY;
    board.bestLineLength = length;
    for (int i = 0; i < length; i++) board.bestLine[i] = board.pvTable[0][i];
}

// pvSearch calls this whenever a root move raises alpha, so bestLine is already current if the
// iteration is cut short.
void reportSearchLine(int depth, int score) {
    keepBestLine();
    const SearchReport report = {depth, score, board.nodeCount, searchElapsedMs(), board.bestLine,
                                 board.bestLineLength};
    searchHooks->searchLine(report);
}

// The total counts pseudo-legal moves, while number counts only the legal ones searched so far, so
// number may never reach it.
void reportRootMove(int index, int number) {
    const RootMoveReport report = {board.moveStack[index], index, board.plyStart[1] - board.plyStart[0], number,
                                   searchElapsedMs()};
    searchHooks->rootMove(report);
}

Move findBestMove(const SearchLimits& limits) {
    searchLimits = limits;
    int legalCount = 0;
    Move lastLegal;
    const GameEnd end = findGameEnd(&legalCount, &lastLegal);
    const bool drawnByRule = end == GameEnd::MATERIAL || end == GameEnd::REPETITION || end == GameEnd::FIFTY_MOVES;
    // Mate and stalemate end here whatever the setting; a draw by rule is searched only if a legal
    // move exists.
    if (end != GameEnd::NONE && !(searchDrawnPositions && drawnByRule && legalCount > 0)) {
        searchHooks->gameOver(end);
        return Move{};
    }
    if (legalCount == 1 && !searchForcedMoves) {
        searchHooks->forcedMove(lastLegal);
        return lastLegal;
    }
    if (searchType == SearchType::STRONG) return findStrongBestMove();

    searchHooks->searchStarts();
    resetSearch();
    board.searchTimer.start();
    board.searchStartMs = board.searchTimer.elapsedMs();

    for (int depth = 1;; depth++) {
        resetIteration();
        // A side mated at ply p scores p - MATE_SCORE - 1, so mate at ply 3 reaches the root as
        // MATE_SCORE - 2, which passes the mate test below from depth 3 on.
        const int score = pvSearch(0, depth, -SCORE_LIMIT, SCORE_LIMIT);
        // The score of a stopped search means nothing and is dropped. From depth 2 the previous
        // best move is tried first, so another move in bestLine[0] had to score higher.
        if (board.stopSearch) {
            searchHooks->searchStopped();
            return board.bestLine[0];
        }
        if (!searchLimits.infinite && !searchLimits.wholeBudget) {
            // No new iteration once STOP_FRAC of the budget is gone: it could not finish.
            board.lastCheckMs = board.searchTimer.elapsedMs();
            if (static_cast<double>(board.lastCheckMs - board.searchStartMs) >
                STOP_FRAC * static_cast<double>(searchLimits.timeMs)) {
                searchHooks->budgetUsed();
                return board.bestLine[0];
            }
        }
        reportSearchLine(depth, score);
        // A mate for either side within this depth: deeper iterations cannot change it.
        if (score > MATE_SCORE - depth || score < depth - MATE_SCORE) return board.bestLine[0];
        if (depth >= searchLimits.depth) return board.bestLine[0];
    }
}
