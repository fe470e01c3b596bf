#include "eval/pstables.h"

#include "board/bitmap.h"
#include "eval/evaluate.h"
#include "eval/strongeval.h"

// Each table is written as a diagram seen from White: the first row is rank 8, files a..h.
// Until initPieceSquareTables runs, the white copies hold the diagram; afterwards they are
// indexed by square (a1 = 0) and the black copies hold the diagram.

int pawnTableWhite[64] = {
      0,   0,   0,   0,   0,   0,   0,   0,
      5,  10,  15,  20,  20,  15,  10,   5,
      4,   8,  12,  16,  16,  12,   8,   4,
      3,   6,   9,  12,  12,   9,   6,   3,
      2,   4,   6,   8,   8,   6,   4,   2,
      1,   2,   3, -10, -10,   3,   2,   1,
      0,   0,   0, -40, -40,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0};

int knightTableWhite[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10, -30, -10, -10, -10, -10, -30, -10};

int bishopTableWhite[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10, -10, -20, -10, -10, -20, -10, -10};

int rookTableWhite[64] = {
      0,   0,   0,   0,   0,   0,   0,   0,
     15,  15,  15,  15,  15,  15,  15,  15,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,
    -10,   0,   0,  10,  10,   0,   0, -10};

// The queen shares the bishop's values.
int queenTableWhite[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10, -10, -20, -10, -10, -20, -10, -10};

// Middle game: the king stays home, behind its castled pawns.
int kingTableWhite[64] = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
      0,  20,  40, -20,   0, -20,  40,  20};

// Endgame: the king heads for the centre.
int kingEndTableWhite[64] = {
      0,  10,  20,  30,  30,  20,  10,   0,
     10,  20,  30,  40,  40,  30,  20,  10,
     20,  30,  40,  50,  50,  40,  30,  20,
     30,  40,  50,  60,  60,  50,  40,  30,
     30,  40,  50,  60,  60,  50,  40,  30,
     20,  30,  40,  50,  50,  40,  30,  20,
     10,  20,  30,  40,  40,  30,  20,  10,
      0,  10,  20,  30,  30,  20,  10,   0};

int pawnTableBlack[64], knightTableBlack[64], bishopTableBlack[64], rookTableBlack[64];
int queenTableBlack[64], kingTableBlack[64], kingEndTableBlack[64];

namespace {

// The diagram goes unchanged to the black copy; the white copy is rewritten so that
// white[s] = diagram[mirrorSquare[s]].
void flipTable(int* white, int* black) {
    for (int s = 0; s < 64; s++) black[s] = white[s];
    for (int s = 0; s < 64; s++) white[s] = black[mirrorSquare[s]];
}

}  // namespace

void initPieceSquareTables() {
    // A second flip would turn the white copies back into diagrams.
    static bool flipped = false;
    if (flipped) return;
    flipped = true;
    flipTable(pawnTableWhite, pawnTableBlack);
    flipTable(knightTableWhite, knightTableBlack);
    flipTable(bishopTableWhite, bishopTableBlack);
    flipTable(rookTableWhite, rookTableBlack);
    flipTable(queenTableWhite, queenTableBlack);
    flipTable(kingTableWhite, kingTableBlack);
    flipTable(kingEndTableWhite, kingEndTableBlack);
    // Terms computed from the diagrams would no longer hold.
    clearPawnCache();
    clearStrongPawnCache();
}
