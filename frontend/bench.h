#pragma once
// The "bench" argument of engine-testing frameworks: fixed positions searched to fixed
// depths, one line each, and a last line "N nodes M nps". N is the search signature.

#include "search/searchparams.h"

// Runs the set with the search given and writes its lines; the program's exit status.
// The strong search runs with a table of DEFAULT_TABLE_MB, emptied before each position,
// and with its ordering forgotten: its total is a signature of its own.
int runBench(SearchType type);
