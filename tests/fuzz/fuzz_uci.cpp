// UCI mode from its first line: the input's bytes are what follows the console's "uci"
// on standard input (a file, so that the input polling of a search sees the rest of it
// waiting). A search ends at the next line that is not answered at once, or at the end
// of the input, so every input runs to its end.
#include <cstddef>
#include <cstdint>

#include "frontend/uci.h"
#include "fuzzsupport.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzReset();
    if (size > 60000) return 0;
    stdinFromBytes(data, size);
    runUci();
    // The exercise searches silently with the start-up parameters, whatever the input set.
    searchHooks = &SILENT_SEARCH_HOOKS;
    initSearchParams();
    checkAndExercise("uci input");
    return 0;
}
