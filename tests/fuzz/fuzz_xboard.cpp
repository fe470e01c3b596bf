// The xboard line reader under polling: the input's bytes arrive on a pipe in chunks
// while a search polls for them (checkTimeAndInput), as they do from an interface.
// A line that stops the search is run as the interpreter runs it; after the last chunk
// the pipe is closed and the command loop reads what is left. The first byte sets the
// chunk size (1 + bits 0-4) and, in bit 7, whether the last search ends by its clock
// (the loop then takes over at once, with any half-read line still in the buffer)
// rather than by the end of input seen while polling.
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/linereader.h"
#include "frontend/xboard.h"
#include "search/searchparams.h"
#include "fuzzsupport.h"
#include "search/search.h"
#include "search/searchlimits.h"

namespace {

// Enough polls to take in one chunk: each one reads a line or learns that none is whole.
constexpr int POLLS_PER_CHUNK = 64;

// False when the line was "quit".
bool runPendingLine() {
    if (!(readLine(commandInput) == LineRead::LINE)) return true;
    if (commandInput.length == 0) return true;
    char word[WORD_SIZE];
    if (!firstWord(commandBuffer, word, WORD_SIZE)) return true;
    bool skipPass = false;
    return xboardCommand(word, &skipPass);
}

// One stretch of a running search: polls until the input has nothing whole left or a
// line stops the search; false when that line ended the program.
bool pollDuringSearch() {
    for (int i = 0; i < POLLS_PER_CHUNK; i++) {
        board.stopSearch = 0;
        checkTimeAndInput();
        if (!board.stopSearch) return true;
        if (commandInput.pending && !runPendingLine()) return false;
        if (commandInput.ended) return true;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    if (size == 0 || size > 60000) return 0;   // the whole input fits into the pipe
    const size_t chunk = 1 + (data[0] & 31);
    const bool endByClock = (data[0] & 128) != 0;
    data++;
    size--;

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) fuzzFault("xboard", "no pipe");
    dup2(pipeEnds[0], STDIN_FILENO);
    close(pipeEnds[0]);
    std::clearerr(stdin);

    setXboardMode(1);
    postThinking = 0;
    engineSide = ENGINE_NONE;
    searchLimits.infinite = true;   // the clock never ends the simulated search
    bool running = true;
    for (size_t at = 0; at < size && running; at += chunk) {
        const size_t n = size - at < chunk ? size - at : chunk;
        if (write(pipeEnds[1], data + at, n) != static_cast<ssize_t>(n)) fuzzFault("xboard", "short write");
        running = pollDuringSearch();
    }
    close(pipeEnds[1]);
    if (running && !endByClock) running = pollDuringSearch();
    searchLimits.infinite = false;
    board.stopSearch = 0;
    if (running) commandLoop();
    checkAndExercise("xboard input");
    return 0;
}
