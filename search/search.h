#pragma once
#include <cstdint>
#include "board/move.h"

constexpr int MATE_SCORE = 20000;
constexpr int SCORE_LIMIT = 20001;
constexpr int STALEMATE_SCORE = 0;
constexpr int64_t POLL_INTERVAL = 100000;

// Search driver: iterative deepening; the empty move when the game is over.
Move findBestMove();

int pvSearch(int ply, int depth, int alpha, int beta);
void pickNextMove(int ply, int index, int depth);
int countRepetitions();
int quiescenceSearch(int ply, int alpha, int beta);

// Time budget in xboard mode from the clock figures.
void allotMoveTime();
// Every POLL_INTERVAL nodes: the clock, and waiting input.
void checkTimeAndInput();

// Output.
void formatElapsed(uint64_t ms, char* out);   // out: at least 16 characters
void printSearchLine(int depth, int score);
void keepBestLine();
void printRootProgress(int index);
