/*
 * Ends an output line and flushes, since piped stdout is normally block-buffered.
 */
#include "util/output.h"

#include <cstdio>

void endLine() {
    std::printf("\n");
    std::fflush(stdout);
}
