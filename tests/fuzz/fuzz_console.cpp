// One console line of any bytes, read by the console's line reader and dispatched as
// the command loop does it. The first byte picks the position the line meets; what
// follows the line stays on standard input for the commands that read on (setup).
#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/settings.h"
#include "fuzzsupport.h"
#include "testsupport.h"

namespace {

// Positions worth meeting a command in: castling both ways, en passant, promotions,
// a stalemate, the fifty-move limit, and positions no game reaches.
const char* const POSITIONS[] = {
    nullptr,   // the initial position with four moves played
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
    "4k3/8/8/8/8/8/8/4K2R w K - 99 80",
    "QQQQQQQQ/8/8/8/8/8/8/qqqqqqqq w KQkq - 0 1",
    "PPPPkPPP/8/8/8/8/8/8/ppppKppp b KQkq - 0 1",
};
constexpr int POSITION_COUNT = sizeof POSITIONS / sizeof POSITIONS[0];

void setPosition(int index) {
    if (POSITIONS[index]) {
        setFen(POSITIONS[index]);
        return;
    }
    for (const char* text : {"e2e4", "e7e5", "g1f3", "b8c6"}) playGameMove(findMove(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    if (size == 0) return 0;
    setPosition(data[0] % POSITION_COUNT);
    // Searches started by the line ("go", "cc") stay short.
    board.maxSearchDepth = 1;
    stdinFromBytes(data + 1, size - 1);

    if (readCommandLine() && commandLength != 0) {
        char word[WORD_SIZE];
        if (firstWord(commandBuffer, word, WORD_SIZE)) consoleCommand(word);
    }
    checkAndExercise("console line");
    return 0;
}
