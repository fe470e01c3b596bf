#pragma once
#include <cstdint>
#include "board/move.h"

constexpr int MATE_SCORE = 20000;
constexpr int SCORE_LIMIT = 20001;
constexpr int STALEMATE_SCORE = 0;
constexpr int64_t POLL_INTERVAL = 100000;

struct SearchLimits;

// Search driver: iterative deepening within the limits; the empty move when the game is
// over. What it prints and how it polls the input come from searchHooks.
Move findBestMove(const SearchLimits& limits);

int pvSearch(int ply, int depth, int alpha, int beta);
void pickNextMove(int ply, int index, int depth);
int countRepetitions();
int quiescenceSearch(int ply, int alpha, int beta);

// Every pollInterval nodes: the clock, the node limit and the front end's input hook.
void checkTimeAndInput();
// Sets pollCountdown to the nodes before the next check: pollInterval, or fewer when
// the node limit comes first.
void armPollCountdown();

// Milliseconds since the running (or last) search started.
uint64_t searchElapsedMs();
// bestLine becomes the root's line in pvTable row 0.
void keepBestLine();
// A new best root line or a completed iteration: kept, then shown by the front end.
void reportSearchLine(int depth, int score);
// The root move moveStack[index], the number-th legal one of the iteration, is made and
// about to be searched: told to the front end.
void reportRootMove(int index, int number);
