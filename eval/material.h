#pragma once
// Material as the draw test, the phase and the imbalance term count it.

// Units of the pieces; pawns and kings count none.
constexpr int KNIGHT_UNITS = 3;
constexpr int BISHOP_UNITS = 3;
constexpr int ROOK_UNITS = 5;
constexpr int QUEEN_UNITS = 10;

// Neither side can mate: no pawns, and bare kings, a lone knight against a bare king, or
// only bishops, all on squares of one colour (the evaluations' isRecognisedDraw, for the
// board's position).
bool isInsufficientMaterial();
