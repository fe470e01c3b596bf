#pragma once

extern const int queenNearKing[8], rookNearKing[8], bishopNearKing[8], knightNearKing[8];
extern const int pawnNearEnemyKing[8], pawnNearOwnKing[8];

extern int SHIELD_FAR_BONUS, SHIELD_NEAR_BONUS, ROOK_BEHIND_PASSER_BONUS, BISHOP_PAIR_BONUS;
extern int PASSED_PAWN_BONUS, BACKWARD_PAWN_PENALTY, ISOLATED_PAWN_PENALTY, DOUBLED_PAWN_PENALTY;

extern int DRAW_SCORE;

// Empties the cache of pawn and king terms; for a change of the weights or tables they use.
void clearPawnCache();

// Static score of the board's position from the side to move's point of view.
int evaluate();
