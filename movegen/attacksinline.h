#pragma once
// The attack tests as inline code for the callers that run them at every node (perft,
// the search); attacks.cpp defines the public functions of attacks.h from these.
#include "board/board.h"
#include "board/tables.h"

// True when a piece of ATTACKER (0 White, 1 Black) attacks square s. The cheap leaper
// tests come first; a slider lookup is made only when a slider of that kind stands on
// one of s's lines at all (straightLines, diagonalLines).
template <int ATTACKER>
inline bool squareAttackedBy(int s) {
    constexpr bool black = ATTACKER != 0;
    const BitMap pawns = black ? board.blackPawns : board.whitePawns;
    const BitMap knights = black ? board.blackKnights : board.whiteKnights;
    const BitMap king = black ? board.blackKing : board.whiteKing;
    const BitMap queens = black ? board.blackQueens : board.whiteQueens;
    // A black pawn attacks s from where a white pawn on s would capture, and the reverse.
    const BitMap pawnFrom = black ? whitePawnAttacks[s] : blackPawnAttacks[s];
    if ((pawnFrom & pawns) | (knightAttacks[s] & knights) | (kingAttacks[s] & king)) return true;

    const BitMap occupied = board.occupiedSquares;
    const BitMap rooksQueens = (black ? board.blackRooks : board.whiteRooks) | queens;
    if (rooksQueens & straightLines[s]) {
        if ((slideRank(s, occupied) | slideFile(s, occupied)) & rooksQueens) return true;
    }
    const BitMap bishopsQueens = (black ? board.blackBishops : board.whiteBishops) | queens;
    if (bishopsQueens & diagonalLines[s]) {
        if ((slideDiagA8H1(s, occupied) | slideDiagA1H8(s, occupied)) & bishopsQueens) return true;
    }
    return false;
}

// The attacks of ATTACKER on one square split into what the other side's quiet moves
// (no capture, not of that square's piece) leave alone and what they change: the leaper
// attackers and the sliders on the square's lines stay, the occupancy between moves.
struct KingView {
    int square;
    BitMap leapers;       // ATTACKER's pawns, knights and king that hit square
    BitMap rooksQueens, bishopsQueens;
    BitMap rookLines, bishopLines;   // those of them on square's lines

    // Equals squareAttackedBy<ATTACKER>(square) after such a move.
    bool attackedAfterQuietMove() const {
        if (leapers) return true;
        if ((rookLines | bishopLines) == 0) return false;
        const BitMap occupied = board.occupiedSquares;
        if (rookLines && ((slideRank(square, occupied) | slideFile(square, occupied)) & rooksQueens)) return true;
        return bishopLines && ((slideDiagA8H1(square, occupied) | slideDiagA1H8(square, occupied)) & bishopsQueens);
    }
};

template <int ATTACKER>
inline KingView kingView(int s) {
    constexpr bool black = ATTACKER != 0;
    const BitMap queens = black ? board.blackQueens : board.whiteQueens;
    KingView view;
    view.square = s;
    view.leapers = ((black ? whitePawnAttacks[s] : blackPawnAttacks[s]) & (black ? board.blackPawns : board.whitePawns)) |
                   (knightAttacks[s] & (black ? board.blackKnights : board.whiteKnights)) |
                   (kingAttacks[s] & (black ? board.blackKing : board.whiteKing));
    view.rooksQueens = (black ? board.blackRooks : board.whiteRooks) | queens;
    view.bishopsQueens = (black ? board.blackBishops : board.whiteBishops) | queens;
    view.rookLines = view.rooksQueens & straightLines[s];
    view.bishopLines = view.bishopsQueens & diagonalLines[s];
    return view;
}

template <int ATTACKER>
inline bool squaresAttackedBy(BitMap targets) {
    while (targets) {
        const int s = static_cast<int>(firstOne(targets));
        targets ^= squareBit[s];
        if (squareAttackedBy<ATTACKER>(s)) return true;
    }
    return false;
}

// Whether the king set of the side DEFENDER is attacked. One king (every real position)
// is looked up directly; a set-up position may hold none or several.
template <int DEFENDER>
inline bool kingAttacked() {
    const BitMap king = DEFENDER ? board.blackKing : board.whiteKing;
#if DRASK_WORD_64
    const bool one = king != 0 && (king & (king - 1)) == 0;
#else
    // The count makeMove keeps: with 32-bit words the 64-bit test is six operations.
    const bool one = board.pieceCount[DEFENDER ? BLACK_KING : WHITE_KING] == 1;
#endif
    if (one) return squareAttackedBy<DEFENDER ^ 1>(static_cast<int>(firstOne(king)));
    return squaresAttackedBy<DEFENDER ^ 1>(king);
}

// Whether rooks (not bishops) move along the line of each directionBetween value + 9; the
// values no direction takes, direction 0 among them, have empty rays in rayOfDirection.
inline constexpr bool STRAIGHT_DIRECTION[19] = {false, true,  false, false, false, false, false, false, true, false,
                                                true,  false, false, false, false, false, false, true,  false};

// Whether the single king of DEFENDER, the side that has just made the move `word`, is
// attacked, given whether it was before the move (checked) and, if it was, the squares
// checkEvasions gave then. A move of another piece that lands on none of those squares
// leaves the check as it was. One that does (or any, out of check) takes or blocks every
// attack the king had, and can add one only through the square it left: where it lands it
// blocks or takes, and no leaper attack appears. So only the line from the king through
// that square is looked up. A king move, an en passant capture (a second square emptied)
// and a set-up position without exactly one king take the whole test.
template <int DEFENDER>
inline bool kingAttackedAfterMove(uint32_t word, bool checked, BitMap evasions) {
    const unsigned kind = (word >> 12) & 7u;
    const bool enPassant = ((word >> 20) & 7u) == static_cast<unsigned>(WHITE_PAWN);
    if (kind == static_cast<unsigned>(WHITE_KING) || enPassant || board.pieceCount[DEFENDER ? BLACK_KING : WHITE_KING] != 1)
        return kingAttacked<DEFENDER>();
    if (checked && !hasSquare(evasions, (word >> 6) & 0x3Fu)) return true;
    const int k = static_cast<int>(firstOne(DEFENDER ? board.blackKing : board.whiteKing));
    const int direction = directionBetween[k][word & 0x3Fu];
    constexpr bool black = DEFENDER == 0;   // the attacker's colour
    const BitMap queens = black ? board.blackQueens : board.whiteQueens;
    const BitMap sliders = queens | (STRAIGHT_DIRECTION[direction + 9] ? (black ? board.blackRooks : board.whiteRooks)
                                                                       : (black ? board.blackBishops : board.whiteBishops));
    const BitMap ray = rayOfDirection[direction + 9][k];
    if (!(sliders & ray)) return false;
    // The nearest piece along the ray: the lowest square going up the board, the highest going down.
    const BitMap blockers = ray & board.occupiedSquares;
    const unsigned nearest = direction > 0 ? firstOne(blockers) : lastOne(blockers);
    return hasSquare(sliders, nearest);
}

// The side that has just made the move `word` left its own king attacked; checked and
// evasions as kingAttackedAfterMove takes them.
inline bool leftInCheckAfterInline(uint32_t word, bool checked, BitMap evasions) {
    return board.sideToMove == SIDE_BLACK ? kingAttackedAfterMove<SIDE_WHITE>(word, checked, evasions)
                                          : kingAttackedAfterMove<SIDE_BLACK>(word, checked, evasions);
}

// The side that has just moved left its own king attacked.
inline bool leftInCheckInline() {
    return board.sideToMove == SIDE_BLACK ? kingAttacked<SIDE_WHITE>() : kingAttacked<SIDE_BLACK>();
}

// The side to move is in check.
inline bool inCheckInline() {
    return board.sideToMove == SIDE_WHITE ? kingAttacked<SIDE_WHITE>() : kingAttacked<SIDE_BLACK>();
}
