#pragma once
// The clock figures the interface sends, and the time budget of the engine's move.
#include <cstdint>

extern int32_t engineTimeMs, opponentTimeMs, incrementMs;
extern int32_t levelMoves, levelMinutes, levelSeconds;
// A fixed time per move ("st") is in force until the next "level", and its length.
extern int fixedMoveTime;
extern int32_t fixedMoveTimeMs;
// What a search under a fixed time per move leaves unused, so that the move reaches the
// interface within its time (see allotMoveTime).
constexpr int32_t FIXED_TIME_MARGIN_MS = 150;

// Start-up values of the figures above.
void initXboardClock();

// A figure in milliseconds from a count of units of unitMs milliseconds (centiseconds
// of "time"/"otim", seconds of "level" and "st"), at least lowMs and at most a billion
// milliseconds (eleven days), so that no sum or product of figures in the time
// allotment can leave a 32-bit int.
int32_t clockFigure(long long count, long long unitMs, long long lowMs);

// The time budget of the engine's move from the clock figures, before every search in
// xboard mode: under a fixed time per move, that time less FIXED_TIME_MARGIN_MS, and never
// more than the clock has left less the same margin; otherwise a share of the clock. It is
// also kept in maxSearchTime, which "time" without a figure falls back on.
uint64_t allotMoveTime();
