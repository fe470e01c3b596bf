#pragma once
// The strong search configuration: its entry point and what its files share. It runs on
// the shared board, move generators, exchange evaluation, evaluation, clock check and
// output hooks; the table (search/transtable.h) and its ordering
// (search/strongorder.h) are its own.
#include <cstdint>
#include "board/board.h"
#include "board/move.h"

// The search after findBestMove has handled a finished game and a single legal move.
Move findStrongBestMove();

// A new game (or a bench position): the table emptied, the ordering forgotten.
void clearStrongSearch();

// What the tree keeps per ply.
struct StrongPly {
    int staticEval;   // EVAL_NONE in check
    Move move;        // the move made from this ply, 0 for a null move
    bool nullMove;    // that move was a null move
    // The move that led here was made before its child's table bucket had been fetched
    // (the child then evaluates while the bucket arrives): set by the parent for the call
    // after the move, cleared by the child on entry.
    bool lateBucket;
};
constexpr int EVAL_NONE = -32000;
extern StrongPly strongPlies[MAX_PLY + 1];
// gameLine records before the root: positions there are the game's, not the tree's.
extern int strongRootLinePlies;
// Null moves are not tried at plies below this (the verification search of a null move).
extern int nullMinPly;

int strongSearch(int ply, int depth, int alpha, int beta, bool cutNode);
// The quiescence search of a position whose side to move is not in check.
int strongQuiescence(int ply, int alpha, int beta);
// The position on the board is drawn by repetition: once inside the tree, or twice with
// the game's positions before the root.
bool strongRepetition();

// Called by the root node when a root move raised alpha within the window.
void strongRootImproved(int depth, int score);

// The time manager: whether a new iteration may start, from how long the best move
// has stayed the same and whether the last iteration changed it.
bool strongIterationAllowed(int stableIterations);
