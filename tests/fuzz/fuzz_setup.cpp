// Setup mode reading any bytes from standard input until "exit" or the end of input.
#include <cstdint>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/inifile.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "frontend/xboard.h"
#include "frontend/xboardclock.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "frontend/setupmode.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    stdinFromBytes(data, size);
    setupMode();
    checkAndExercise("setup mode");
    return 0;
}
