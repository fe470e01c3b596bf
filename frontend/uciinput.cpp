#include "frontend/uciinput.h"

#include <climits>
#include "frontend/linereader.h"
#include "util/platform.h"

char uciLine[UCI_LINE_LIMIT + 2];

namespace {

// One character beyond the limit is kept, to tell a line that fits from a longer one.
constexpr int KEPT = UCI_LINE_LIMIT + 1;

int lineLength = 0;
bool linePartial = false;   // uciLine holds the start of a line whose newline has not come
bool linePending = false;   // uciLine holds a whole line to run next
bool ended = false;

UciRead finishLine(LineState state) {
    linePartial = false;
    if (state == LineState::ENDED) {
        ended = true;
        // A last line without its newline still counts as a line.
        if (lineLength == 0) return UciRead::ENDED;
    }
    const bool tooLong = lineLength > UCI_LINE_LIMIT;
    uciLine[tooLong ? 0 : lineLength] = '\0';
    lineLength = 0;
    return tooLong ? UciRead::TOO_LONG : UciRead::LINE;
}

}  // namespace

void initUciInput() {
    uciLine[0] = '\0';
    lineLength = 0;
    linePartial = linePending = ended = false;
}

UciRead readUciLine() {
    if (linePending) {
        linePending = false;
        return UciRead::LINE;
    }
    if (ended) return UciRead::ENDED;
    if (!linePartial) lineLength = 0;
    return finishLine(collectLine(LONG_MAX, uciLine, &lineLength, KEPT));
}

UciRead pollUciLine() {
    if (linePending) return UciRead::NONE;
    if (ended) return UciRead::ENDED;
    const long waiting = platformBytesWaiting();
    if (waiting <= 0) return UciRead::NONE;   // none, or cannot tell
    if (!linePartial) lineLength = 0;
    const LineState state = collectLine(waiting, uciLine, &lineLength, KEPT);
    if (state == LineState::PARTIAL) {
        linePartial = true;
        return UciRead::NONE;
    }
    return finishLine(state);
}

void keepUciLinePending() { linePending = true; }
