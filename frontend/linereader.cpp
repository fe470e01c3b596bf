// The line reader of every protocol and the argument readers.
#include "frontend/linereader.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include "util/platform.h"


char commandBuffer[COMMAND_BUFFER_SIZE];
LineInput commandInput = {commandBuffer, COMMAND_BUFFER_SIZE, LongLines::CUT, true, 0, false, false, false};

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// How far collecting a line got.
enum class Collected { COMPLETE, PARTIAL, ENDED };

// Reads at most `waiting` characters of the line being collected, stopping after its
// newline (which is not stored); characters beyond size - 1 are read and dropped. With
// waiting = LONG_MAX it is a blocking read of the line.
Collected collect(LineInput& input, long waiting) {
    const int keep = input.size - 1;
    for (long i = 0; i < waiting; i++) {
        const int c = std::getc(stdin);
        if (c == EOF) return Collected::ENDED;
        if (c == '\n') return Collected::COMPLETE;
        if (input.length < keep) input.text[input.length++] = static_cast<char>(c);
    }
    return Collected::PARTIAL;
}

// Ends the collected line: its newline when wanted and there is room, then the terminator.
void terminate(LineInput& input) {
    if (input.withNewline && input.length + 1 < input.size) {
        input.text[input.length] = '\n';
        input.text[input.length + 1] = '\0';
    } else {
        input.text[input.length < input.size - 1 ? input.length : input.size - 1] = '\0';
    }
}

LineRead finish(LineInput& input, Collected state) {
    input.partial = false;
    if (state == Collected::ENDED) {
        input.ended = true;
        // A last line without its newline still counts as a line.
        if (input.length == 0) {
            input.text[0] = '\0';
            return LineRead::ENDED;
        }
    }
    if (input.longLines == LongLines::REFUSED && input.length > input.size - 2) {
        input.text[0] = '\0';
        input.length = 0;
        return LineRead::TOO_LONG;
    }
    terminate(input);
    return LineRead::LINE;
}

// The count of a line begun or pending is trusted only within the buffer.
void boundLength(LineInput& input) {
    if (input.length < 0 || input.length > input.size - 1) input.length = 0;
}

}  // namespace

void resetLineInput(LineInput& input) {
    input.text[0] = '\0';
    input.length = 0;
    input.partial = input.pending = input.ended = false;
}

void initLineReader() {
    std::memset(commandBuffer, 0, sizeof commandBuffer);
    resetLineInput(commandInput);
}

LineRead readLine(LineInput& input) {
    if (input.pending) {
        // Kept, but neither its count nor its terminator is trusted beyond the buffer.
        input.pending = false;
        input.text[input.size - 1] = '\0';
        if (input.length < 0 || input.length > input.size - 1)
            input.length = static_cast<int>(std::strlen(input.text));
        return LineRead::LINE;
    }
    if (input.partial) {
        // A poll has read the start of this line: go on after it.
        boundLength(input);
    } else {
        if (input.ended) return LineRead::ENDED;
        input.length = 0;
    }
    return finish(input, collect(input, LONG_MAX));
}

LineRead pollLine(LineInput& input) {
    if (input.pending) return LineRead::NONE;
    if (input.ended) return LineRead::ENDED;
    const long waiting = platformBytesWaiting();
    if (waiting < 0) return LineRead::NONE;   // cannot tell: taken as nothing
    if (input.partial) boundLength(input);
    else input.length = 0;
    if (waiting == 0) return LineRead::NONE;
    const Collected state = collect(input, waiting);
    if (state == Collected::PARTIAL) {
        input.partial = true;
        input.text[input.length] = '\0';   // length <= size - 1
        return LineRead::NONE;
    }
    return finish(input, state);
}

void keepLinePending(LineInput& input) { input.pending = true; }

bool lineWaiting(const LineInput& input) { return input.pending || input.partial || platformKeyWaiting(); }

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
