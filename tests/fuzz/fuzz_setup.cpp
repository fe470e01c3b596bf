// Setup mode reading any bytes from standard input until "exit" or the end of input.
#include <cstdint>

#include "board/board.h"
#include "frontend/setupmode.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    stdinFromBytes(data, size);
    setupMode();
    checkAndExercise("setup mode");
    return 0;
}
