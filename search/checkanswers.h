#pragma once
// The squares on which a move can answer a check. In the middlegames the search meets the
// side to move in check at many nodes (every quiescence node in check is searched full
// width), and there most moves leave the king attacked: the test below rules most of them
// out before they are made.
#include "board/board.h"
#include "board/tables.h"

// The squares a move of the side to move must land on to take or shut out every piece that
// gives check: each checker's own square and the squares between it and the king, for all
// checkers at once (none, in a double check). A move that is not the king's and not an en
// passant capture and lands elsewhere leaves that checker's attack standing: it takes no
// piece but the one on its target square and fills no square but that one. Every square
// when the side is not in check, or has not exactly one king (a set-up position), so that
// every move passes on to the full test.
inline bool sideToMoveHasOneKing() {
    const BitMap king = board.sideToMove == SIDE_WHITE ? board.whiteKing : board.blackKing;
    return king != 0 && (king & (king - 1)) == 0;
}

inline BitMap checkAnswerSquares() {
    const bool white = board.sideToMove == SIDE_WHITE;
    const BitMap king = white ? board.whiteKing : board.blackKing;
    if (king == 0 || (king & (king - 1)) != 0) return ~BitMap(0);
    const int k = static_cast<int>(firstOne(king));
    BitMap checkers = ((white ? whitePawnAttacks[k] : blackPawnAttacks[k]) & (white ? board.blackPawns : board.whitePawns)) |
                      (knightAttacks[k] & (white ? board.blackKnights : board.whiteKnights)) |
                      (kingAttacks[k] & (white ? board.blackKing : board.whiteKing));
    const BitMap occupied = board.occupiedSquares;
    const BitMap queens = white ? board.blackQueens : board.whiteQueens;
    const BitMap rooksQueens = (white ? board.blackRooks : board.whiteRooks) | queens;
    const BitMap bishopsQueens = (white ? board.blackBishops : board.whiteBishops) | queens;
    if (rooksQueens & (rankAttacks[k][0] | fileAttacks[k][0]))
        checkers |= (slideRank(k, occupied) | slideFile(k, occupied)) & rooksQueens;
    if (bishopsQueens & (diagA1H8Attacks[k][0] | diagA8H1Attacks[k][0]))
        checkers |= (slideDiagA1H8(k, occupied) | slideDiagA8H1(k, occupied)) & bishopsQueens;
    if (checkers == 0) return ~BitMap(0);

    // Between a checker and the king: what both see along their common line. A leaper
    // checker shares no line with the king, or stands next to it.
    BitMap answers = ~BitMap(0);
    forEachSquare(checkers, [&](int c) {
        const BitMap between = (slideRank(k, occupied) & slideRank(c, occupied)) |
                               (slideFile(k, occupied) & slideFile(c, occupied)) |
                               (slideDiagA1H8(k, occupied) & slideDiagA1H8(c, occupied)) |
                               (slideDiagA8H1(k, occupied) & slideDiagA8H1(c, occupied));
        answers &= squareBit[c] | between;
    });
    return answers;
}

// Whether a move of the side to move, with answers from checkAnswerSquares, may be legal
// as far as the checks go; false only for a move that certainly leaves the king attacked.
inline bool mayAnswerChecks(Move move, BitMap answers) {
    const bool kingMove = (move.moveInt & 0x7000u) == 0x2000u;
    return (answers & squareBit[move.moveTo()]) != 0 || kingMove || move.isEnPassant();
}
