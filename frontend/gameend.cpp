// The result lines of a game that is over.
#include "frontend/gameend.h"

#include <cstdio>

const char* resultText(GameEnd end) {
    switch (end) {
        case GameEnd::WHITE_MATES: return "1-0 {White mates}";
        case GameEnd::BLACK_MATES: return "0-1 {Black mates}";
        case GameEnd::STALEMATE: return "1/2-1/2 {stalemate}";
        case GameEnd::MATERIAL: return "1/2-1/2 {material}";
        case GameEnd::REPETITION: return "1/2-1/2 {repetition}";
        case GameEnd::FIFTY_MOVES: return "1/2-1/2 {50-move rule}";
        case GameEnd::NONE: break;
    }
    // NONE leaves the switch and arrives here; printResult takes the null pointer as the sign to
    // write nothing.
    return nullptr;
}

void printResult(GameEnd end) {
    const char* text = resultText(end);
    if (!text) return;
    std::printf("%s\n", text);
    // Flushed so that an interface reading through a pipe gets the result at once.
    std::fflush(stdout);
}

// Prints through printResult as a side effect, so a caller that gets 1 need not write the result
// again.
int checkGameEnd(int* legalCount, Move* lastLegal) {
    const GameEnd end = findGameEnd(legalCount, lastLegal);
    printResult(end);
    return end != GameEnd::NONE ? 1 : 0;
}
