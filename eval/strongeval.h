#pragma once
// The strong configuration's evaluation: the terms of the classic one (piece-square tables,
// pawn structure, king shield, nearness to the enemy king, bishop pair, rook behind a passed
// pawn, the recognised draws) with the weights of eval/strongweights.h, and mobility, king
// safety, passed pawns by rank, free path and king distances, rook files and the seventh
// rank, outposts, threats, tempo, tapered between middlegame and endgame by phase and
// scaled down in drawish endings.
#include <cstdint>
#include "eval/score.h"

enum EvalTerm {
    TERM_MATERIAL, TERM_PIECE_SQUARES, TERM_PAWNS, TERM_PASSED, TERM_KNIGHTS, TERM_BISHOPS, TERM_ROOKS,
    TERM_QUEENS, TERM_MOBILITY, TERM_KING_SAFETY, TERM_THREATS, TERM_TEMPO, TERM_COUNT
};
extern const char* const evalTermNames[TERM_COUNT];

// Every term of one evaluation by side (0 White, 1 Black), each from that side's point of
// view; White's minus Black's, tapered by the phase and scaled, is the score.
struct EvalTrace {
    Score terms[TERM_COUNT][2];
    int phase;          // 0 (bare kings and pawns) .. PHASE_FULL (all pieces on the board)
    int scale;          // of the tapered score, out of SCALE_FULL
    bool recognisedDraw;
    int whiteScore;     // the evaluation from White's point of view
};
constexpr int PHASE_FULL = 24;
constexpr int SCALE_FULL = 64;

// Static score of the board's position from the side to move's point of view. Kept by the
// position key, which must be the board's (as make and unmake and every set-up keep it).
int strongEvaluate();
// The cache of whole evaluations by position key: fetched ahead, once the key of a
// position about to be evaluated is known, its entry is at hand when strongEvaluate asks.
constexpr int STRONG_EVAL_CACHE_BITS = 13;
extern uint64_t strongEvalCache[1 << STRONG_EVAL_CACHE_BITS];
inline unsigned strongEvalCacheSlot(uint64_t key) {
    return static_cast<unsigned>(key) & ((1u << STRONG_EVAL_CACHE_BITS) - 1);
}
inline void prefetchStrongEvaluation(uint64_t key) { __builtin_prefetch(&strongEvalCache[strongEvalCacheSlot(key)]); }
// The pawn and king entries of the board's position fetched, for a position about to be
// evaluated: a pawn move, a capture of a pawn or a king move finds them far in memory.
void prefetchStrongPawnTerms();
// The same, with every term recorded (for the console's breakdown and the tests).
int strongEvaluateTraced(EvalTrace& trace);
// Empties the strong evaluation's caches: its pawn terms, its king terms, and whole
// evaluations by position key. Whoever changes strongWeights or the piece-square tables calls it (the caches are
// not checked against the weights at every evaluation, as the classic pawn cache is).
void clearStrongPawnCache();
