#include "movegen/attacks.h"

#include "board/board.h"
#include "board/tables.h"

bool squaresAttacked(BitMap targets, unsigned char attacker) {
    const bool black = attacker != 0;
    const BitMap pawns = black ? board.blackPawns : board.whitePawns;
    const BitMap knights = black ? board.blackKnights : board.whiteKnights;
    const BitMap king = black ? board.blackKing : board.whiteKing;
    const BitMap rooksQueens = black ? (board.blackRooks | board.blackQueens) : (board.whiteRooks | board.whiteQueens);
    const BitMap bishopsQueens =
        black ? (board.blackBishops | board.blackQueens) : (board.whiteBishops | board.whiteQueens);
    const BitMap* const pawnTable = black ? whitePawnAttacks : blackPawnAttacks;
    const BitMap occupied = board.occupiedSquares;

    while (targets) {
        const int s = static_cast<int>(firstOne(targets));
        targets ^= squareBit[s];
        if (pawnTable[s] & pawns) return true;
        if (knightAttacks[s] & knights) return true;
        if (kingAttacks[s] & king) return true;
        if (rooksQueens) {
            if (slideRank(s, occupied) & rooksQueens) return true;
            if (slideFile(s, occupied) & rooksQueens) return true;
        }
        if (bishopsQueens) {
            if (slideDiagA8H1(s, occupied) & bishopsQueens) return true;
            if (slideDiagA1H8(s, occupied) & bishopsQueens) return true;
        }
    }
    return false;
}

bool inCheck() {
    if (board.sideToMove == SIDE_WHITE) return squaresAttacked(board.whiteKing, SIDE_BLACK);
    return squaresAttacked(board.blackKing, SIDE_WHITE);
}

bool leftInCheck() {
    if (board.sideToMove == SIDE_BLACK) return squaresAttacked(board.whiteKing, SIDE_BLACK);
    return squaresAttacked(board.blackKing, SIDE_WHITE);
}
