/*
 * Runs the traced strong evaluation once and prints the trace it fills as a table, adding up the
 * term scores itself, so the Total row is the sum of the rows above it.
 */
#include "frontend/evalbreakdown.h"

#include <cstdio>
#include "board/board.h"
#include "eval/strongeval.h"

namespace {

// The difference is taken on whole Scores and split into its halves only for printing: middlegame
// values of 30 for White and 12 for Black show 18 under Total.
void printRow(const char* name, Score white, Score black) {
    const Score total = white - black;
    std::printf("%14s | %5d %5d | %5d %5d | %5d %5d\n", name, mgOf(white), egOf(white), mgOf(black), egOf(black),
                mgOf(total), egOf(total));
}

}  // namespace

void printStrongEvalBreakdown() {
    EvalTrace trace;
    const int score = strongEvaluateTraced(trace);
    // A recognised draw skips the table, but the score line at the end is still printed.
    if (trace.recognisedDraw) {
        std::printf("recognised draw\n");
    } else {
        std::printf("          Term |    White    |    Black    |    Total\n");
        std::printf("               |   MG    EG  |   MG    EG  |   MG    EG\n");
        std::printf("---------------+-------------+-------------+------------\n");
        Score white = 0, black = 0;
        for (int term = 0; term < TERM_COUNT; term++) {
            printRow(evalTermNames[term], trace.terms[term][0], trace.terms[term][1]);
            white += trace.terms[term][0];
            black += trace.terms[term][1];
        }
        std::printf("---------------+-------------+-------------+------------\n");
        printRow("Total", white, black);
        std::printf("phase %d/%d, endgame scale %d/%d, for White %d\n", trace.phase, PHASE_FULL, trace.scale,
                    SCALE_FULL, trace.whiteScore);
    }
    std::printf("eval score = %d\n", score);
}
