#include "frontend/ucisearch.h"

#include <cinttypes>
#include <cstdio>
#include "board/board.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "frontend/uci.h"
#include "frontend/uciinput.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"
#include "search/searchparams.h"

UciSearch uciSearch;

namespace {

// Scores beyond this are mates: no evaluation reaches it (searchEvaluate holds them
// within MATE_SCORE - MAX_PLY - 1).
constexpr int MATE_THRESHOLD = MATE_SCORE - MAX_PLY;

// Searches that run this long show each root move as they begin it (shorter ones would
// only flood the interface).
constexpr uint64_t CURRMOVE_AFTER_MS = 3000;
int rootMoveNumber = 0;
int lastRootIndex = -1;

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

void searchLine(int depth, int score) {
    const uint64_t elapsed = searchElapsedMs();
    const uint64_t nps = board.nodeCount * 1000 / (elapsed > 0 ? elapsed : 1);
    std::printf("info depth %d ", depth);
    printScore(score);
    std::printf(" nodes %" PRIu64 " nps %" PRIu64 " time %" PRIu64 " pv", board.nodeCount, nps, elapsed);
    char text[8];
    for (int i = 0; i < board.bestLineLength && i < MAX_PLY; ++i) {
        moveToUci(board.bestLine[i], text);
        std::printf(" %s", text);
    }
    std::printf("\n");
    std::fflush(stdout);
}

void gameOver(GameEnd end) { uciSearch.end = end; }

void searchStarts() {
    uciSearch.searched = true;
    lastRootIndex = -1;
}

// Every waiting line is taken: "isready" is answered, "stop" and any command that must
// run after the search end it.
bool pollUciInput() {
    for (;;) {
        const UciRead read = pollUciLine();
        if (read == UciRead::NONE) return false;
        if (read == UciRead::ENDED) {
            uciSearch.quit = true;
            return true;
        }
        if (read == UciRead::TOO_LONG) {
            reportLongLine();
            continue;
        }
        const UciDuringSearch effect = uciLineDuringSearch();
        if (effect == UciDuringSearch::GOES_ON) continue;
        if (effect == UciDuringSearch::QUITS) uciSearch.quit = true;
        uciSearch.stopped = true;
        return true;
    }
}

void ignoreMove(Move) {}
void nothing() {}


void rootMove(int index) {
    // Each iteration walks the root list from its start again.
    if (index <= lastRootIndex) rootMoveNumber = 0;
    lastRootIndex = index;
    ++rootMoveNumber;
    if (searchElapsedMs() < CURRMOVE_AFTER_MS) return;
    char text[8];
    moveToUci(board.moveStack[index], text);
    std::printf("info currmove %s currmovenumber %d\n", text, rootMoveNumber);
    std::fflush(stdout);
}

// A legal move of the position, or the empty move when there is none.
Move firstLegalMove() {
    const int end = generateRootMoves();
    for (int i = 0; i < end; ++i) {
        const Move move = board.moveStack[i];
        makeMove(move);
        const bool legal = !leftInCheck();
        unmakeMove(move);
        if (legal) return move;
    }
    return Move{};
}

// After an infinite or pondering search that ended by itself: the lines until "stop",
// "ponderhit", "quit" or a command that must run next.
void waitForStop() {
    while (!uciSearch.stopped && !uciSearch.quit) {
        const UciRead read = readUciLine();
        if (read == UciRead::ENDED) uciSearch.quit = true;
        else if (read == UciRead::TOO_LONG) reportLongLine();
        if (read != UciRead::LINE) continue;
        const UciDuringSearch effect = uciLineDuringSearch();
        if (effect == UciDuringSearch::QUITS) uciSearch.quit = true;
        if (effect != UciDuringSearch::GOES_ON) uciSearch.stopped = true;
    }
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
    // The expected reply is the best line's second move; a forced move has no line.
    if (uciSearch.searched && board.bestLineLength >= 2 && board.bestLine[0] == best) {
        moveToUci(board.bestLine[1], text);
        std::printf(" ponder %s", text);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

const SearchHooks UCI_SEARCH_HOOKS = {pollUciInput, gameOver, ignoreMove, searchStarts,
                                      searchLine,   rootMove, nothing,    nothing};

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
    board.maxSearchTime = searchElapsedMs() + uciSearch.ponderBudget;
    infiniteSearch = 0;
}

bool runUciSearch(const UciLimits& limits) {
    int depth = limits.depth > 0 ? limits.depth : MAX_SEARCH_DEPTH;
    // A mate in n moves is seen at 2n plies (the mated side's move list is searched).
    if (limits.mate > 0 && limits.mate < MAX_SEARCH_DEPTH && 2 * limits.mate < depth) depth = 2 * limits.mate;
    if (depth < MIN_SEARCH_DEPTH) depth = MIN_SEARCH_DEPTH;
    if (depth > MAX_SEARCH_DEPTH) depth = MAX_SEARCH_DEPTH;
    board.maxSearchDepth = depth;
    maxSearchNodes = limits.nodes;

    const uint64_t budget = uciMoveBudget(limits.clock);
    uciSearch = UciSearch{};
    uciSearch.pondering = limits.ponder;
    uciSearch.infinite = limits.infinite;
    uciSearch.ponderBudget = budget;
    infiniteSearch = limits.ponder || limits.infinite || budget == 0;
    board.maxSearchTime = budget;
    fixedTimeBudget = limits.clock.moveTimeMs >= 0;

    rootChoiceCount = 0;
    if (limits.restricted && limits.choiceCount == 0) {
        std::printf("info string go: searchmoves names no legal move: every move is searched\n");
        std::fflush(stdout);
    }
    for (int i = 0; i < limits.choiceCount && i < MAX_ROOT_CHOICES; ++i) rootChoices[rootChoiceCount++] = limits.choices[i];

    // A search stopped before its first root move is done has no line of its own.
    const Move fallback = rootChoiceCount > 0 ? rootChoices[0] : firstLegalMove();
    uciSearch.running = true;
    Move best = findBestMove();
    uciSearch.running = false;
    if (best.moveInt == 0 && uciSearch.end == GameEnd::NONE) best = fallback;
    if ((uciSearch.pondering || uciSearch.infinite) && !uciSearch.stopped) waitForStop();
    printBestMove(best);

    infiniteSearch = 0;
    maxSearchNodes = 0;
    rootChoiceCount = 0;
    board.maxSearchDepth = MAX_SEARCH_DEPTH;
    const bool quit = uciSearch.quit;
    uciSearch = UciSearch{};
    return !quit;
}
