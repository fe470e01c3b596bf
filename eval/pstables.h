#pragma once
// Piece-square tables: white copies indexed by square (a1 = 0), black copies as stored
// (a diagram seen from White, rank 8 first), which reads a black piece's square mirrored.
extern int pawnTableWhite[64], pawnTableBlack[64];
extern int knightTableWhite[64], knightTableBlack[64];
extern int bishopTableWhite[64], bishopTableBlack[64];
extern int rookTableWhite[64], rookTableBlack[64];
extern int queenTableWhite[64], queenTableBlack[64];
extern int kingTableWhite[64], kingTableBlack[64];
extern int kingEndTableWhite[64], kingEndTableBlack[64];

// Copies each stored table into its black copy and mirrors the white copy in place.
// Runs once at start-up, after buildTables; a second call is ignored.
void initPieceSquareTables();
