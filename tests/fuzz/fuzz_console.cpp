// Console input. The first byte picks the position the input meets (bits 0-6) and the
// form of the input (bit 7). Bit 7 clear: one line of any bytes, read by the console's line
// reader and dispatched as the command loop does it; what follows the line stays on standard
// input for the commands that read on (setup mode). Bit 7 set: the command loop itself reads
// up to MAX_LINES lines from a pipe and a final "quit", which waits in the pipe meanwhile
// and so ends every search at its first look at the input, as a line typed during a search does.
#include <cstdint>
#include <cstring>
#include <string>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/linereader.h"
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

// Lines of the second form: each search takes up to a poll interval of nodes and a perft
// of a crowded position most of a second, so that an input stays within the time limit.
constexpr int MAX_LINES = 8;

// Perft is not interrupted by input: a deep one is the user's own long wait, so inputs
// that ask for more than this are passed over.
constexpr int MAX_PERFT = 3;

bool asksForDeepPerft(const uint8_t* data, size_t size) {
    std::string line;
    for (size_t i = 0; i <= size; i++) {
        if (i < size && data[i] != '\n') {
            line.push_back(static_cast<char>(data[i]));
            continue;
        }
        int depth = 1;
        if (readArgumentNumber(line.c_str(), "perft", &depth) && depth > MAX_PERFT) return true;
        line.clear();
    }
    return false;
}

void setPosition(int index) {
    if (POSITIONS[index]) {
        setFen(POSITIONS[index]);
        return;
    }
    for (const char* text : {"e2e4", "e7e5", "g1f3", "b8c6"}) playGameMove(findMove(text));
}

void oneLine(const uint8_t* data, size_t size) {
    stdinFromBytes(data, size);
    if ((readLine(commandInput) == LineRead::LINE) && commandInput.length != 0) {
        char word[WORD_SIZE];
        if (firstWord(commandBuffer, word, WORD_SIZE)) consoleCommand(word);
    }
}

void commandLoopOnPipe(const uint8_t* data, size_t size) {
    std::string input;
    int lines = 0;
    for (size_t i = 0; i < size && lines < MAX_LINES; i++) {
        input.push_back(static_cast<char>(data[i]));
        if (data[i] == '\n') lines++;
    }
    input += "\nquit\n";
    if (input.size() > PIPE_CAPACITY) return;
    stdinFromPipe(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    commandLoop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    if (size == 0 || asksForDeepPerft(data + 1, size - 1)) return 0;
    setPosition((data[0] & 127) % POSITION_COUNT);
    // Searches started by the input ("go", "cc", "test") stay short unless it asks otherwise.
    board.maxSearchDepth = 1;
    if (data[0] & 128) {
        commandLoopOnPipe(data + 1, size - 1);
    } else {
        oneLine(data + 1, size - 1);
    }
    checkAndExercise("console input");
    return 0;
}
