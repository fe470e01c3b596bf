// Initialization files: any bytes as the file, read as start-up and "ini" read it; the
// check's search then runs with the settings the file gave (a null-move reduction below
// 0 makes every search endless but for its clock, so that one is held at 0 there).
#include <cstdint>

#include "board/board.h"
#include "frontend/inifile.h"
#include "search/searchparams.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    writeFile(FIXTURE_INI, data, size);
    readIniFile();
    if (board.maxSearchDepth < 1 || board.maxSearchDepth > 64) fuzzFault("ini", "depth outside 1..64");
    if (board.maxSearchTime < 1000) fuzzFault("ini", "time below one second");
    if (NULLMOVE_REDUCTION < 0) NULLMOVE_REDUCTION = 0;
    checkAndExercise("ini file", true);
    return 0;
}
