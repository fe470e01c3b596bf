// The search under the xboard protocol: the thinking output, and the protocol lines read
// while it runs.
#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "board/notation.h"
#include "frontend/gameend.h"
#include "frontend/linereader.h"
#include "frontend/xboard.h"
#include "search/search.h"
#include "util/platform.h"
#include "util/output.h"

namespace {

// A line that stops the search was read when a thinking line was due; the search is told
// at its next poll (the line is pending until the search ends, and runs then).
bool stopFound = false;

// Waiting protocol lines, read without blocking. A line is acted on only once its newline
// has arrived (the line reader keeps its start until then). A line that stops the search
// runs next, between searches; after a clock figure the next waiting line is read at once;
// after any other absorbed line the search goes on. The end of input stops the search.
bool pollLines() {
    for (;;) {
        const LineRead read = pollLine(commandInput);
        if (read == LineRead::NONE) return false;
        if (read != LineRead::LINE) return true;
        const LineDuringSearch effect = xboardLineDuringSearch();
        if (effect == LineDuringSearch::STOPS) {
            keepLinePending(commandInput);
            return true;
        }
        commandInput.length = 0;
        if (commandInput.ended) return true;
        if (effect == LineDuringSearch::ABSORBED) return false;
    }
}

void xboardSearchStarts() { stopFound = false; }

void xboardForcedMove(Move move) {
    std::printf("forced move: ");
    printShortMove(move);
    endLine();
    if (postThinking) {
        // A thinking line of depth 0, score 0, no time and no nodes.
        std::printf("0 0 0 0 ");
        printShortMove(move);
        endLine();
    }
}

void xboardThinkingLine(const SearchReport& report) {
    if (!postThinking) return;
    // Once a line that stops the search has come (a move during analysis, the opponent's
    // move while pondering), the interface takes every thinking line after it for one of
    // the new position: the old search's lines are no longer written. So input is looked
    // at here too, not only at the search's polls (POLL_INTERVAL nodes apart). The end of
    // input changes no position: the lines go on until the next poll stops the search.
    if (!stopFound) {
        pollLines();
        stopFound = commandInput.pending;
    }
    if (stopFound || !postThinking) return;
    std::printf("%5d %6d %8" PRIu64 " %9" PRIu64 " ", report.depth, report.score, report.elapsedMs / 10,
                report.nodes);
    printVariation(report.line, report.lineLength);
    endLine();
}

}  // namespace

bool pollXboardInput() { return stopFound || pollLines(); }

const SearchHooks XBOARD_SEARCH_HOOKS = {
    pollXboardInput,     // pollInput
    printResult,         // gameOver
    xboardForcedMove,    // forcedMove
    xboardSearchStarts,  // searchStarts: the budget is set before the search
    xboardThinkingLine,  // searchLine
    noRootMove,          // rootMove
    endLine,             // searchStopped
    noEvent,             // budgetUsed
};
