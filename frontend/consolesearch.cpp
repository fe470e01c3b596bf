#include "frontend/consolesearch.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "board/notation.h"
#include "frontend/gameend.h"
#include "frontend/linereader.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchlimits.h"
#include "util/output.h"

int showProgress = 1;

namespace {

// The node count scaled to fit six columns and a unit letter (nine and more digits in M,
// seven and eight in M with two decimals, then K), or the plain count up to 10 000.
void printNodeCount(uint64_t n) {
    const double nodes = static_cast<double>(n);
    if (n > 100000000) std::printf("%6.0f%c ", nodes * 0.000001, 'M');
    else if (n > 10000000) std::printf("%6.2f%c ", nodes * 0.000001, 'M');
    else if (n > 1000000) std::printf("%6.0f%c ", nodes * 0.001, 'K');
    else if (n > 100000) std::printf("%6.1f%c ", nodes * 0.001, 'K');
    else if (n > 10000) std::printf("%6.2f%c ", nodes * 0.001, 'K');
    else std::printf("%7d ", static_cast<int>(n));
}

// The algebraic text of each legal root move, made before the search (a move's text is
// that of the position before it, and the search must not take its move back to ask).
struct RootMoveText {
    Move move;
    char text[16];
};
RootMoveText rootMoveTexts[MAX_ROOT_CHOICES];
int rootMoveTextCount = 0;

void nameRootMoves() {
    rootMoveTextCount = 0;
    const int end = generateRootMoves();
    for (int i = 0; i < end && rootMoveTextCount < MAX_ROOT_CHOICES; ++i) {
        const Move move = board.moveStack[i];
        if (!isLegalMove(move)) continue;
        RootMoveText& entry = rootMoveTexts[rootMoveTextCount++];
        entry.move = move;
        moveToText(move, entry.text);
    }
}

const char* rootMoveText(Move move) {
    for (int i = 0; i < rootMoveTextCount; ++i)
        if (rootMoveTexts[i].move == move) return rootMoveTexts[i].text;
    return "unknown";
}

// The key stays in the input and begins the next command line.
bool consoleKeyWaiting() { return lineWaiting(commandInput); }

void consoleForcedMove(Move move) {
    std::printf("forced move: ");
    printShortMove(move);
    endLine();
}

void consoleSearchStarts() {
    std::printf("depth  score   nodes     time  knps PV");
    endLine();
    if (showProgress) nameRootMoves();
}

void consoleSearchLine(const SearchReport& report) {
    const uint64_t elapsed = report.elapsedMs;
    std::printf("%5d ", report.depth);
    std::printf("%+6.2f ", report.score / 100.0);
    printNodeCount(report.nodes);
    char text[16];
    formatElapsed(elapsed, text);
    std::printf("%8s ", text);
    // Nodes per millisecond are thousands of nodes per second.
    if (elapsed == 0) std::printf("    - ");
    else std::printf("%5" PRIu64 " ", report.nodes / elapsed);
    printVariation(report.line, report.lineLength);
    std::printf("     ");
    endLine();
}

void consoleRootMove(const RootMoveReport& report) {
    if (!showProgress) return;
    char text[16];
    formatElapsed(report.elapsedMs, text);
    std::printf("             (%2d/%2d) %8s       ", report.index + 1, report.listLength, text);
    std::printf("%s...    \r", rootMoveText(report.move));
    std::fflush(stdout);
}

void consoleBudgetUsed() {
    std::printf("    ok");
    endLine();
}

}  // namespace

const SearchHooks CONSOLE_SEARCH_HOOKS = {
    consoleKeyWaiting,    // pollInput
    printResult,          // gameOver
    consoleForcedMove,    // forcedMove
    consoleSearchStarts,  // searchStarts
    consoleSearchLine,    // searchLine
    consoleRootMove,      // rootMove
    endLine,              // searchStopped
    consoleBudgetUsed,    // budgetUsed
};

void formatElapsed(uint64_t ms, char* out) {
    // The callers' buffers hold 16 characters: the hours stop at a century's worth.
    constexpr size_t SIZE = 16;
    if (ms > 3600000) {
        const uint64_t hours = ms / 3600000 < 999999 ? ms / 3600000 : 999999;
        std::snprintf(out, SIZE, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(ms % 3600000 / 60000),
                      static_cast<int>(ms % 60000 / 1000));
    } else if (ms > 60000) {
        std::snprintf(out, SIZE, "%02d:%02d", static_cast<int>(ms / 60000), static_cast<int>(ms % 60000 / 1000));
    } else if (ms > 10000) {
        std::snprintf(out, SIZE, "%6.1f%s", static_cast<double>(ms) * 0.001, "s");
    } else if (ms > 1000) {
        std::snprintf(out, SIZE, "%6.2f%s", static_cast<double>(ms) * 0.001, "s");
    } else if (ms > 0) {
        std::snprintf(out, SIZE, "%5dms", static_cast<int>(ms));
    } else {
        std::snprintf(out, SIZE, "0ms");
    }
}
