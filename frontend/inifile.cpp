// The initialization file: one setting per line, read at start-up and by "ini".
#include "frontend/inifile.h"

#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "frontend/linereader.h"
#include "search/searchparams.h"
#include "search/searchlimits.h"
#include "search/transtable.h"

char iniFileName[PATH_SIZE] = "DRASKx.ini";
char programPath[PATH_SIZE];

namespace {

// The key followed by its number; false when the line does not start with the key.
// number is left alone when no number follows.
bool matchKey(const char* line, const char* key, int* number, bool* found) {
    size_t length = std::strlen(key);
    if (std::strncmp(line, key, length) != 0) return false;
    *found = readNumber(line + length, number);
    return true;
}

}  // namespace

int applyIniLine(const char* line) {
    int number = 0;
    bool found = false;
    if (matchKey(line, "depth", &number, &found)) {
        board.maxSearchDepth = clampSearchDepth(found ? number : board.maxSearchDepth);
    } else if (matchKey(line, "time", &number, &found)) {
        // Zero or a negative count of seconds would become a huge unsigned time.
        if (found) board.maxSearchTime = static_cast<uint64_t>(number < 1 ? 1 : number) * 1000u;
    } else if (matchKey(line, "NULLMOVE_REDUCTION", &number, &found)) {
        if (found) NULLMOVE_REDUCTION = number;
    } else if (matchKey(line, "NULLMOVE_LIMIT", &number, &found)) {
        if (found) NULLMOVE_LIMIT = number;
    } else if (matchKey(line, "STOP_FRAC", &number, &found)) {
        if (found) STOP_FRAC = stopFracFromPercent(number);
    } else if (std::strncmp(line, "SEARCH", 6) == 0) {
        char word[WORD_SIZE];
        if (firstWord(line + 6, word, WORD_SIZE)) {
            if (std::strcmp(word, "strong") == 0) chooseSearch(SearchType::STRONG);
            else if (std::strcmp(word, "classic") == 0) chooseSearch(SearchType::CLASSIC);
        }
    } else if (matchKey(line, "HASH", &number, &found)) {
        if (found) resizeTable(number);
    }
    return 1;
}

void readIniFile() {
    std::FILE* file = std::fopen(iniFileName, "r");
    if (!file) {
        std::printf("warning: no ini file %s\n", iniFileName);
        std::fflush(stdout);
        std::printf("path: %s\n", programPath);
        std::fflush(stdout);
        return;
    }
    std::printf("Initialization file: %s\n", iniFileName);
    std::fflush(stdout);

    // A line of more than COMMAND_BUFFER_SIZE - 1 characters loses what was collected
    // and goes on as a new line.
    int length = 0;
    int c;
    while ((c = std::getc(file)) != EOF) {
        if (c == '\n') {
            commandBuffer[length] = '\0';
            length = 0;
            if (applyIniLine(commandBuffer) != 1) break;
        } else if (length >= COMMAND_BUFFER_SIZE - 1) {
            std::printf("Warning: command buffer full !! \n");
            std::fflush(stdout);
            commandBuffer[0] = static_cast<char>(c);
            length = 1;
        } else {
            commandBuffer[length++] = static_cast<char>(c);
        }
    }
    // Characters after the last newline are not applied.
    std::fclose(file);
}
