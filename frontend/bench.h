#pragma once
// The "bench" argument of engine-testing frameworks: fixed positions searched to fixed
// depths, one line each, and a last line "N nodes M nps". N is the search signature.

// Runs the set and writes its lines; the program's exit status.
int runBench();
