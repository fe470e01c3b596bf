#include "frontend/ucisearch.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "board/notation.h"
#include "frontend/uci.h"
#include "frontend/uciinput.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchlimits.h"

UciSearch uciSearch;

namespace {

// Scores beyond this are mates: no evaluation reaches it (searchEvaluate holds them
// within MATE_SCORE - MAX_PLY - 1).
constexpr int MATE_THRESHOLD = MATE_SCORE - MAX_PLY;

// Searches that run this long show each root move as they begin it (shorter ones would
// only flood the interface).
constexpr uint64_t CURRMOVE_AFTER_MS = 3000;

void printScore(int score) {
    if (score > MATE_THRESHOLD) {
        // A mate found at ply p scores MATE_SCORE + 1 - p; the mating side makes (p + 1) / 2 moves.
        std::printf("score mate %d", (MATE_SCORE + 2 - score) / 2);
    } else if (score < -MATE_THRESHOLD) {
        // Mated at ply p (even) scores p - MATE_SCORE - 1.
        std::printf("score mate -%d", (score + MATE_SCORE + 1) / 2);
    } else {
        std::printf("score cp %d", score);
    }
}

void uciSearchLine(const SearchReport& report) {
    const uint64_t elapsed = report.elapsedMs;
    const uint64_t nps = report.nodes * 1000 / (elapsed > 0 ? elapsed : 1);
    std::printf("info depth %d ", report.depth);
    printScore(report.score);
    std::printf(" nodes %" PRIu64 " nps %" PRIu64 " time %" PRIu64 " pv", report.nodes, nps, elapsed);
    char text[8];
    for (int i = 0; i < report.lineLength && i < MAX_PLY; ++i) {
        moveToUci(report.line[i], text);
        std::printf(" %s", text);
    }
    std::printf("\n");
    std::fflush(stdout);
}

void uciGameOver(GameEnd end) { uciSearch.end = end; }

void uciSearchStarts() { uciSearch.searched = true; }

// A line read while a "go" runs or waits for "stop": "isready" is answered, "stop", the
// end of input and any command that must run after the search end it (true).
bool lineEndsSearch(LineRead read) {
    switch (read) {
        case LineRead::NONE: return false;
        case LineRead::ENDED: uciSearch.quit = true; return true;
        case LineRead::TOO_LONG: reportLongLine(); return false;
        case LineRead::LINE: break;
    }
    const UciDuringSearch effect = uciLineDuringSearch();
    if (effect == UciDuringSearch::GOES_ON) return false;
    if (effect == UciDuringSearch::QUITS) uciSearch.quit = true;
    uciSearch.stopped = true;
    return true;
}

// Every waiting line is taken.
bool pollUciInput() {
    for (;;) {
        const LineRead read = pollLine(uciInput);
        if (read == LineRead::NONE) return false;
        if (lineEndsSearch(read)) return true;
    }
}

void uciRootMove(const RootMoveReport& report) {
    if (report.elapsedMs < CURRMOVE_AFTER_MS) return;
    char text[8];
    moveToUci(report.move, text);
    std::printf("info currmove %s currmovenumber %d\n", text, report.number);
    std::fflush(stdout);
}

// A legal move of the position, or the empty move when there is none.
Move firstLegalMove() {
    const int end = generateRootMoves();
    for (int i = 0; i < end; ++i) {
        if (isLegalMove(board.moveStack[i])) return board.moveStack[i];
    }
    return Move{};
}

// After an infinite or pondering search that ended by itself: the lines until "stop",
// "ponderhit", "quit" or a command that must run next.
void waitForStop() {
    while (!uciSearch.stopped && !uciSearch.quit) lineEndsSearch(readLine(uciInput));
}

void printBestMove(Move best) {
    char text[8];
    if (best.moveInt == 0) {
        // No legal move: the interface still gets its answer, and the score says why.
        if (uciSearch.end == GameEnd::WHITE_MATES || uciSearch.end == GameEnd::BLACK_MATES)
            std::printf("info depth 0 score mate 0\n");
        else
            std::printf("info depth 0 score cp 0\n");
        std::printf("bestmove 0000\n");
        std::fflush(stdout);
        return;
    }
    moveToUci(best, text);
    std::printf("bestmove %s", text);
    // The expected reply is the best line's second move; a search stopped early may have none.
    if (uciSearch.searched && board.bestLineLength >= 2 && board.bestLine[0] == best) {
        moveToUci(board.bestLine[1], text);
        std::printf(" ponder %s", text);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

const SearchHooks UCI_SEARCH_HOOKS = {
    pollUciInput,     // pollInput
    uciGameOver,      // gameOver
    noForcedMove,     // forcedMove: the move is written as "bestmove"
    uciSearchStarts,  // searchStarts
    uciSearchLine,    // searchLine
    uciRootMove,      // rootMove
    noEvent,          // searchStopped
    noEvent,          // budgetUsed
};

void moveToUci(Move move, char* out) {
    if (move.moveInt == 0) {
        std::snprintf(out, 6, "0000");
        return;
    }
    moveToCoordinates(move, out);
    // The promotion piece is a lower-case letter in UCI.
    if (out[4] >= 'A' && out[4] <= 'Z') out[4] = static_cast<char>(out[4] - 'A' + 'a');
}

void startPonderClock() {
    uciSearch.pondering = false;
    if (uciSearch.ponderBudget == 0 || uciSearch.infinite) return;
    // The budget runs from "go ponder" (the search's start): pondering on the expected
    // move was time spent on this move. Past it, the move is answered at once.
    limitRunningSearch(uciSearch.forcedOnClock ? 0 : uciSearch.ponderBudget);
}

bool runUciSearch(const UciLimits& go) {
    SearchLimits limits;
    int depth = go.depth > 0 ? go.depth : MAX_SEARCH_DEPTH;
    // A mate in n moves is seen at 2n plies (the mated side's move list is searched).
    if (go.mate > 0 && go.mate < MAX_SEARCH_DEPTH && 2 * go.mate < depth) depth = 2 * go.mate;
    limits.depth = clampSearchDepth(depth);
    limits.nodes = go.nodes;

    const uint64_t budget = uciMoveBudget(go.clock);
    uciSearch = UciSearch{};
    uciSearch.pondering = go.ponder;
    uciSearch.infinite = go.infinite;
    uciSearch.ponderBudget = budget;
    limits.infinite = go.ponder || go.infinite || budget == 0;
    limits.timeMs = budget;
    // "movetime" is the time to search: iterations go on until the clock ends the search.
    limits.wholeBudget = go.clock.moveTimeMs >= 0;
    limits.fixedTime = go.clock.moveTimeMs >= 0;
    // One legal move with only the clock to limit it is answered at once, with the score
    // of a one-ply search; under any other limit it is searched like any position.
    uciSearch.forcedOnClock = go.clock.moveTimeMs < 0 && budget > 0 && go.depth == 0 && go.nodes == 0 &&
                              go.mate == 0 && !go.infinite && countLegalMoves() == 1;
    if (uciSearch.forcedOnClock && !go.ponder) limits.depth = MIN_SEARCH_DEPTH;

    if (go.restricted && go.choiceCount == 0) {
        std::printf("info string go: searchmoves names no legal move: every move is searched\n");
        std::fflush(stdout);
    }
    for (int i = 0; i < go.choiceCount && i < MAX_ROOT_CHOICES; ++i)
        limits.rootChoices[limits.rootChoiceCount++] = go.choices[i];

    // A search stopped before its first root move is done has no line of its own.
    const Move fallback = limits.rootChoiceCount > 0 ? limits.rootChoices[0] : firstLegalMove();
    uciSearch.running = true;
    Move best = findBestMove(limits);
    uciSearch.running = false;
    if (best.moveInt == 0 && uciSearch.end == GameEnd::NONE) best = fallback;
    if ((uciSearch.pondering || uciSearch.infinite) && !uciSearch.stopped) waitForStop();
    printBestMove(best);

    const bool quit = uciSearch.quit;
    uciSearch = UciSearch{};
    return !quit;
}
