#pragma once
// Material as the draw test, the phase and the imbalance term count it.

// Units of the pieces; pawns and kings count none.
constexpr int KNIGHT_UNITS = 3;
constexpr int BISHOP_UNITS = 3;
constexpr int ROOK_UNITS = 5;
constexpr int QUEEN_UNITS = 10;

// Neither side can mate, in a position without pawns: bare kings, a lone knight against a
// bare king, or only bishops, all on squares of one colour. unitsWhite and unitsBlack are
// the units of each side's pieces (the evaluation has them at hand).
bool isInsufficientMaterial(int unitsWhite, int unitsBlack);
// The same test for the board's position, pawns included.
bool isInsufficientMaterial();
