#pragma once
// Self-play games of the strong configuration at a fixed node count a move, for the Texel
// tuner's data: each game opens with a few random legal plies drawn from its seed, is ended
// by the engine's own rules or adjudicated, and yields its quiet positions with the result.
#include <cstdint>
#include <string>
#include <vector>
#include "board/move.h"

struct SelfPlayParams {
    uint64_t nodes = 10000;      // per move
    int randomPliesMin = 6;      // the opening: this many random plies at least ...
    int randomPliesMax = 10;     // ... and at most
    int openingLimit = 250;      // an opening the first search scores beyond this is replaced
    int winScore = 700;          // a score this large for winPlies plies in a row ends the game
    int winPlies = 6;
    int drawScore = 8;           // scores this small for drawPlies plies in a row, from drawFromPly on
    int drawPlies = 12;
    int drawFromPly = 80;
    int maxPlies = 400;          // a game this long is drawn
};

enum class SelfPlayEnd { RULES, WIN_ADJUDICATED, DRAW_ADJUDICATED, TOO_LONG };

struct SelfPlayGame {
    std::vector<Move> moves;             // from the initial position, the random plies first
    int randomPlies;
    float result;                        // White's: 1, 0.5, 0
    SelfPlayEnd end;
    std::vector<std::string> positions;  // data lines of the quiet positions, with the result
};

// The strong search's state: silent hooks, a table of its own, the hash keys from seed 1.
// Once, before the first game.
void initSelfPlay();
// Game number index of the series seed: the same seed, index and params give the same game.
SelfPlayGame playSelfPlayGame(uint64_t seed, uint64_t index, const SelfPlayParams& params);
