// The test-suite runner: one search per record of a position file, with everything
// the searches print sent into a log named after the file.
#include "frontend/testsuite.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "frontend/fen.h"
#include "frontend/consolesearch.h"
#include "frontend/linereader.h"
#include "search/search.h"
#include "util/platform.h"
#include "util/timer.h"
#include "search/searchlimits.h"

namespace {

// Room for any file name the console passes (WORD_SIZE - 1 characters) plus ".log".
constexpr int LOG_NAME_SIZE = WORD_SIZE + 8;
constexpr const char* RULE = "+++++++++++++++++++++++++++++++++++++++";

void writeSettings(uint64_t seconds) {
    std::printf("START OF TEST:\n");
    std::printf("MAX SEARCH DEPTH = %d\n", board.maxSearchDepth);
    std::printf("MAX SEARCH TIME = %" PRIu64 "s\n", seconds);
}

}  // namespace

void testLogName(const char* fileName, char* out, int size) {
    static const char SUFFIX[] = ".log";
    const int suffixLength = static_cast<int>(sizeof SUFFIX) - 1;
    if (size <= 0) return;
    int stem = static_cast<int>(std::strcspn(fileName, "."));
    // A name too long for the buffer loses the end of its stem, never the suffix: a
    // cut suffix could name the input file itself.
    if (stem > size - 1 - suffixLength) stem = size - 1 - suffixLength;
    if (stem < 0) {
        out[0] = '\0';
        return;
    }
    std::memcpy(out, fileName, static_cast<size_t>(stem));
    std::memcpy(out + stem, SUFFIX, sizeof SUFFIX);
}

void runTestSuite(const char* fileName) {
    Timer timer;
    timer.zero();
    timer.start();
    const uint64_t seconds = board.maxSearchTime / 1000;
    writeSettings(seconds);

    char logName[LOG_NAME_SIZE];
    testLogName(fileName, logName, LOG_NAME_SIZE);
    // An input named like its own log (tests.log) would be emptied before it is read.
    if (std::strcmp(logName, fileName) == 0) {
        std::printf("DRASK> the log would overwrite %s, test not run\n", fileName);
        std::fflush(stdout);
        return;
    }
    showProgress = 0;

    int console = platformSaveStdout();
    if (console < 0 || !platformReopenStdout(logName, "w")) {
        platformRestoreStdout(console);
        showProgress = 1;
        std::printf("DRASK> error opening log file: %s, test not run\n", logName);
        std::fflush(stdout);
        return;
    }

    std::printf("\n\n%s\n", RULE);
    writeSettings(seconds);
    std::printf("%s\n", RULE);
    std::fflush(stdout);

    uint64_t nodes = 0;
    for (int n = 1; readFen(fileName, n); n++) {
        platformRestoreStdout(console);
        std::printf("DRASK> position #%d\n", n);
        std::fflush(stdout);
        console = platformSaveStdout();
        if (console < 0 || !platformReopenStdout(logName, "a")) {
            platformRestoreStdout(console);
            showProgress = 1;
            std::printf("DRASK> error opening log file: %s, test stopped\n", logName);
            std::fflush(stdout);
            return;
        }
        displayBoard();
        // A game already over or a single legal move returns without searching and
        // leaves nodeCount as it was; zeroed here, those add nothing whatever the
        // position setter did with it.
        board.nodeCount = 0;
        findBestMove(settingsLimits());
        nodes += board.nodeCount;
    }

    const uint64_t total = timer.elapsedMs();
    // A run too short for the clock has no speed to speak of: 0 is written.
    const uint64_t speed = total ? nodes / total : 0;
    std::printf("\n\n%s\n", RULE);
    std::printf("SUMMARY:\n");
    std::printf("TOTAL TIME SEARCHED  = %" PRIu64 " ms\n", total);
    std::printf("TOTAL NODES SEARCHED = %" PRIu64 "\n", nodes);
    std::printf("AVG SEARCH SPEED     = %" PRIu64 " knps\n", speed);
    std::printf("%s\n", RULE);
    std::fflush(stdout);

    platformRestoreStdout(console);
    showProgress = 1;
}
