#pragma once
// The attack tests as inline code for the callers that run them at every node (perft,
// the search); attacks.cpp defines the public functions of attacks.h from these.
#include "board/board.h"
#include "board/tables.h"

// True when a piece of ATTACKER (0 White, 1 Black) attacks square s. The cheap leaper
// tests come first; a slider lookup is made only when a slider of that kind stands on
// one of s's lines at all (its attacks over an empty line, state 0, reach it).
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
    if (rooksQueens & (rankAttacks[s][0] | fileAttacks[s][0])) {
        if ((slideRank(s, occupied) | slideFile(s, occupied)) & rooksQueens) return true;
    }
    const BitMap bishopsQueens = (black ? board.blackBishops : board.whiteBishops) | queens;
    if (bishopsQueens & (diagA1H8Attacks[s][0] | diagA8H1Attacks[s][0])) {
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
    view.rookLines = view.rooksQueens & (rankAttacks[s][0] | fileAttacks[s][0]);
    view.bishopLines = view.bishopsQueens & (diagA1H8Attacks[s][0] | diagA8H1Attacks[s][0]);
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
    if (king != 0 && (king & (king - 1)) == 0) return squareAttackedBy<DEFENDER ^ 1>(static_cast<int>(firstOne(king)));
    return squaresAttackedBy<DEFENDER ^ 1>(king);
}

// The side that has just moved left its own king attacked.
inline bool leftInCheckInline() {
    return board.sideToMove == SIDE_BLACK ? kingAttacked<SIDE_WHITE>() : kingAttacked<SIDE_BLACK>();
}

// The side to move is in check.
inline bool inCheckInline() {
    return board.sideToMove == SIDE_WHITE ? kingAttacked<SIDE_WHITE>() : kingAttacked<SIDE_BLACK>();
}
