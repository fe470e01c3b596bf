#include "frontend/consolesearch.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "frontend/gameend.h"
#include "search/search.h"
#include "util/platform.h"

int showProgress = 1;

namespace {

void endLine() {
    std::printf("\n");
    std::fflush(stdout);
}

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

// The key stays in the input and begins the next command line.
bool keyWaiting() { return platformKeyWaiting(); }

void forcedMove(Move move) {
    std::printf("forced move: ");
    printShortMove(move);
    endLine();
}

void header() {
    std::printf("depth  score   nodes     time  knps PV");
    endLine();
}

void searchLine(int depth, int score) {
    const uint64_t elapsed = searchElapsedMs();
    std::printf("%5d ", depth);
    std::printf("%+6.2f ", score / 100.0);
    printNodeCount(board.nodeCount);
    char text[16];
    formatElapsed(elapsed, text);
    std::printf("%8s ", text);
    // Nodes per millisecond are thousands of nodes per second.
    if (elapsed == 0) std::printf("    - ");
    else std::printf("%5" PRIu64 " ", board.nodeCount / elapsed);
    printVariation();
    std::printf("     ");
    endLine();
}

void rootProgress(int index) {
    if (!showProgress) return;
    char text[16];
    formatElapsed(searchElapsedMs(), text);
    std::printf("             (%2d/%2d) %8s       ", index + 1, board.plyStart[1] - board.plyStart[0], text);
    // The move is already made; its text is that of the position before it.
    const Move move = board.moveStack[index];
    unmakeMove(move);
    char moveText[16];
    moveToText(move, moveText);
    makeMove(move);
    std::printf("%s...    \r", moveText);
    std::fflush(stdout);
}

void budgetUsed() {
    std::printf("    ok");
    endLine();
}

}  // namespace

const SearchHooks CONSOLE_SEARCH_HOOKS = {keyWaiting, printResult, forcedMove, header,
                                          searchLine, rootProgress, endLine, budgetUsed};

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
