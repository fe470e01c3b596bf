// Position files: any bytes as the file, and readFen asked for record 1 + first byte % 4
// (or, for a first byte of 255, record 0, which must read nothing).
#include <cstdint>

#include "board/board.h"
#include "frontend/fen.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    if (size == 0) return 0;
    const int n = data[0] == 255 ? 0 : 1 + data[0] % 4;
    writeFile("input.fen", data + 1, size - 1);
    const uint64_t before = board.hashKey;
    const int read = readFen("input.fen", n);
    if (read != 0 && read != 1) fuzzFault("readFen", "a result other than 0 or 1");
    if (!read && board.hashKey != before) fuzzFault("readFen", "the board changed although no record was read");
    checkAndExercise("readFen");
    return 0;
}
