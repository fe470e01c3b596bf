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
    std::printf("%5d %6d %8" PRIu64 " %9" PRIu64 " ", report.depth, report.score, report.elapsedMs / 10,
                report.nodes);
    printVariation(report.line, report.lineLength);
    endLine();
}

}  // namespace

// Waiting protocol lines, read without blocking. A line is acted on only once its newline
// has arrived; until then its start stays in commandBuffer with commandPartial set, to be
// completed by a later poll or, when the search ends first, by the line reader. After a
// clock figure the next waiting line is read at once; after any other absorbed line the
// search goes on.
bool pollXboardInput() {
    for (;;) {
        const long waiting = platformBytesWaiting();
        if (waiting < 0) return false;   // cannot tell: treated as no input
        if (!commandPartial) commandLength = 0;
        if (waiting == 0) return false;

        const LineState state = collectLine(waiting, commandBuffer, &commandLength, LINE_LIMIT);
        if (state == LineState::PARTIAL) {
            commandPartial = 1;
            commandBuffer[commandLength] = '\0';   // commandLength <= LINE_LIMIT
            return false;
        }
        commandPartial = 0;
        terminateCommandLine();
        // A last line without its newline still counts as a line, as the line reader has it.
        if (state == LineState::ENDED) inputEnded = 1;
        const LineDuringSearch effect = xboardLineDuringSearch();
        if (effect == LineDuringSearch::STOPS) {
            commandPending = 1;
            return true;
        }
        commandLength = 0;
        if (inputEnded) return true;
        if (effect == LineDuringSearch::ABSORBED) return false;
    }
}

const SearchHooks XBOARD_SEARCH_HOOKS = {
    pollXboardInput,     // pollInput
    printResult,         // gameOver
    xboardForcedMove,    // forcedMove
    noEvent,             // searchStarts: the budget is set before the search
    xboardThinkingLine,  // searchLine
    noRootMove,          // rootMove
    endLine,             // searchStopped
    noEvent,             // budgetUsed
};
