// FEN records from two doors: setupFen called with any four texts and a clock (fields
// separated by NUL bytes in the input), and the xboard line "setboard" followed by any
// bytes, read by the line reader. The first byte chooses the door.
#include <cstdint>
#include <cstring>
#include <string>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/fen.h"
#include "frontend/linereader.h"
#include "frontend/xboard.h"
#include "fuzzsupport.h"

namespace {

void throughSetupFen(const uint8_t* data, size_t size) {
    std::string fields[5];
    int field = 0;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0 && field < 4) {
            field++;
            continue;
        }
        fields[field].push_back(static_cast<char>(data[i]));
    }
    // The clock: the fifth field's first four bytes as a signed number, any value.
    uint32_t raw = 0;
    std::memcpy(&raw, fields[4].data(), fields[4].size() < 4 ? fields[4].size() : 4);
    int32_t fifty;
    std::memcpy(&fifty, &raw, sizeof fifty);
    setupFen(fields[0].c_str(), fields[1].c_str(), fields[2].c_str(), fields[3].c_str(), fifty);
}

void throughSetboard(const uint8_t* data, size_t size) {
    std::string line = "setboard ";
    line.append(reinterpret_cast<const char*>(data), size);
    line.push_back('\n');
    stdinFromBytes(reinterpret_cast<const uint8_t*>(line.data()), line.size());
    setXboardMode(1);
    engineSide = ENGINE_NONE;
    if (!(readLine(commandInput) == LineRead::LINE)) return;
    char word[WORD_SIZE];
    bool skipPass = false;
    if (firstWord(commandBuffer, word, WORD_SIZE)) xboardCommand(word, &skipPass);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    if (size == 0) return 0;
    if (data[0] & 1) {
        throughSetboard(data + 1, size - 1);
        checkAndExercise("setboard");
    } else {
        throughSetupFen(data + 1, size - 1);
        checkAndExercise("setupFen");
    }
    return 0;
}
