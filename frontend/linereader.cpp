// The line reader of the command interpreters and the argument readers.
#include "frontend/linereader.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>


char commandBuffer[COMMAND_BUFFER_SIZE];
int commandLength = 0;
int commandPending = 0;
int commandPartial = 0;
int inputEnded = 0;

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void initLineReader() {
    std::memset(commandBuffer, 0, sizeof commandBuffer);
    commandLength = 0;
    commandPending = 0;
    commandPartial = 0;
    inputEnded = 0;
}

void terminateCommandLine() {
    if (commandLength >= 0 && commandLength + 1 < COMMAND_BUFFER_SIZE) {
        commandBuffer[commandLength] = '\n';
        commandBuffer[commandLength + 1] = '\0';
    } else {
        commandBuffer[LINE_LIMIT] = '\0';
    }
}

bool readCommandLine() {
    if (commandPending) {
        // A line the input polling read during a search: keep it, but trust neither
        // its count nor its terminator beyond the buffer.
        commandPending = 0;
        commandBuffer[LINE_LIMIT] = '\0';
        if (commandLength < 0 || commandLength > LINE_LIMIT)
            commandLength = static_cast<int>(std::strlen(commandBuffer));
        return true;
    }
    if (commandPartial) {
        // The polling of a search has read the start of this line: go on after it.
        commandPartial = 0;
        if (commandLength < 0 || commandLength > LINE_LIMIT) commandLength = 0;
    } else {
        if (inputEnded) return false;
        commandLength = 0;
    }
    for (;;) {
        int c = std::getc(stdin);
        if (c == EOF) {
            inputEnded = 1;
            if (commandLength == 0) {
                commandBuffer[0] = '\0';
                return false;
            }
            // A last line without its newline still runs; the next read reports the end.
            terminateCommandLine();
            return true;
        }
        if (c == '\n') {
            terminateCommandLine();
            return true;
        }
        if (commandLength < LINE_LIMIT) commandBuffer[commandLength++] = static_cast<char>(c);
    }
}

LineState collectLine(long waiting, char* text, int* length, int limit) {
    for (long i = 0; i < waiting; i++) {
        const int c = std::getc(stdin);
        if (c == EOF) return LineState::ENDED;
        if (c == '\n') return LineState::COMPLETE;
        if (*length < limit) text[(*length)++] = static_cast<char>(c);
    }
    return LineState::PARTIAL;
}

const char* nextWord(const char* text, char* word, int size) {
    while (*text && isBlank(*text)) ++text;
    if (!*text) {
        if (size > 0) word[0] = '\0';
        return nullptr;
    }
    int length = 0;
    for (; *text && !isBlank(*text); ++text)
        if (length < size - 1) word[length++] = *text;
    if (size > 0) word[length] = '\0';
    return text;
}

bool firstWord(const char* text, char* word, int size) {
    return nextWord(text, word, size) != nullptr;
}

bool readNumber(const char* text, int* value) {
    while (*text && isBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    // Accumulated as a negative number, whose range holds INT_MIN.
    long long number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        number = number * 10 - (*text - '0');
        if (number < INT_MIN) number = static_cast<long long>(INT_MIN) - 1;
    }
    if (!negative) number = -number;
    if (number > INT_MAX) number = INT_MAX;
    if (number < INT_MIN) number = INT_MIN;
    *value = static_cast<int>(number);
    return true;
}

bool readArgumentNumber(const char* line, const char* word, int* value) {
    size_t length = std::strlen(word);
    if (std::strncmp(line, word, length) != 0) return false;
    return readNumber(line + length, value);
}
