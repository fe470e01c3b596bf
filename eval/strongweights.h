#pragma once
// The strong evaluation's weights: every one a middlegame/endgame pair, every one named in
// strongWeightEntries, the table the tuner reads and rewrites. Units are the engine's
// (a pawn's material is 70 in the classic evaluation).
#include <cstddef>
#include <string>
#include "eval/score.h"

struct StrongWeights {
    Score material[5];            // pawn, knight, bishop, rook, queen
    Score bishopPair;
    Score pawnDoubled, pawnIsolated, pawnBackward;
    Score pawnSupported, pawnPhalanx;
    Score passedRank[8];          // by the pawn's rank seen from its side, 0 = first
    Score passedFreePath[8];      // no piece on the squares before it
    Score passedOwnKing, passedEnemyKing;   // per king step from the square before it, times rank - 2
    Score rookBehindPasser;
    Score knightMobility[9];      // by safe squares reached
    Score bishopMobility[14];
    Score rookMobility[15];
    Score queenMobility[28];
    Score shieldNear, shieldFar;  // own pawns on the king's shield squares
    Score pawnStorm[8];           // an enemy pawn before the king, by its rank distance from the king
    Score kingOpenFile, kingHalfOpenFile;   // per file at the king without own pawns (and without enemy ones)
    Score kingAttackUnits[4];     // middlegame: danger units per attacker (knight, bishop, rook, queen)
    Score kingZoneAttack;         // middlegame: danger units per attack on the king's zone
    Score kingSafeCheck[4];       // middlegame: danger units per piece kind able to check safely
    Score kingDangerScale;        // middlegame and endgame: divisors of danger squared, danger
    Score rookOpenFile, rookHalfOpenFile, rookSeventh;
    Score knightOutpost, bishopOutpost;
    Score threatByPawn[5];        // a piece of this kind attacked by a pawn (pawn entry unused)
    Score threatByMinor[5];       // by a knight or bishop
    Score threatByRook[5];
    Score hanging;                // attacked and not defended
    Score tempo;
};

extern StrongWeights strongWeights;
// The weights as written in strongweights.cpp (tests and the tuner start from them).
extern const StrongWeights STRONG_WEIGHTS_DEFAULT;

struct StrongWeightEntry {
    const char* name;
    size_t offset;   // of its first Score within StrongWeights
    int count;
};
extern const StrongWeightEntry strongWeightEntries[];
extern const int STRONG_WEIGHT_ENTRY_COUNT;
constexpr int STRONG_WEIGHT_COUNT = sizeof(StrongWeights) / sizeof(Score);

// The i-th Score of the weights (0 <= i < STRONG_WEIGHT_COUNT), in entry order.
inline Score* strongWeightAt(StrongWeights& w, int i) { return reinterpret_cast<Score*>(&w) + i; }

// The weights as text, one entry a line: its name, then "mg eg" pairs; and back. Parsing
// reads every entry by name (order free, unknown names refused) into the given weights and
// answers false, naming the fault in error, on a malformed or missing entry.
std::string formatStrongWeights(const StrongWeights& w);
bool parseStrongWeights(const std::string& text, StrongWeights& w, std::string& error);
// The weights as the C++ initializer of strongweights.cpp, for the tuner to write.
std::string formatStrongWeightsSource(const StrongWeights& w);
