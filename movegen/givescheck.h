#pragma once
// Whether a move of the side to move checks the enemy king, told before the move is made,
// so that a search can pass over a quiet non-checking move without making it.
#include "board/board.h"
#include "board/tables.h"

// Whether a direction of directionBetween runs along a rank or file (else a diagonal, or 0).
constexpr bool isStraightDirection(int direction) {
    return direction == 1 || direction == -1 || direction == 8 || direction == -8;
}

// The squares strictly between a and b when they share a line (0 otherwise).
inline BitMap squaresBetween(int a, int b) {
    const int direction = directionBetween[a][b];
    return rayOfDirection[direction + 9][a] & ~rayOfDirection[direction + 9][b] & ~squareBit[b];
}

// False only for a move that certainly does not check: exact for every move but castling
// and en passant (a rook or a second emptied square joins in), which answer true, as does
// a set-up position where the enemy has not exactly one king.
template <int US>
inline bool mayGiveCheckBy(Move move) {
    constexpr int THEM = US ^ 1;
    if (board.pieceCount[THEM == SIDE_WHITE ? WHITE_KING : BLACK_KING] != 1) return true;
    const unsigned special = move.movePromotion() & 7u;
    if (special == static_cast<unsigned>(WHITE_PAWN) || special == static_cast<unsigned>(WHITE_KING)) return true;
    const int from = static_cast<int>(move.moveFrom());
    const int to = static_cast<int>(move.moveTo());
    const int king = static_cast<int>(firstOne(THEM == SIDE_WHITE ? board.whiteKing : board.blackKing));
    const BitMap occupiedAfter = board.occupiedSquares & ~squareBit[from];

    // Direct: the piece that stands on the to-square afterwards (a promotion's new piece).
    const unsigned kind = special ? special : (move.movePiece() & 7u);
    switch (kind) {
    case WHITE_PAWN:
        if (hasSquare(US == SIDE_WHITE ? whitePawnAttacks[to] : blackPawnAttacks[to], static_cast<unsigned>(king)))
            return true;
        break;
    case WHITE_KNIGHT:
        if (hasSquare(knightAttacks[to], static_cast<unsigned>(king))) return true;
        break;
    case WHITE_BISHOP:
    case WHITE_ROOK:
    case WHITE_QUEEN: {
        const int direction = directionBetween[to][king];
        const bool straight = isStraightDirection(direction);
        const bool reaches = direction != 0 && (kind == WHITE_QUEEN || (kind == WHITE_ROOK) == straight);
        if (reaches && !(squaresBetween(to, king) & occupiedAfter)) return true;
        break;
    }
    default:
        break;
    }

    // Discovered: the from-square opened a line from an own slider to the king, unless the
    // piece stays on that line.
    const int direction = directionBetween[king][from];
    if (direction == 0 || directionBetween[king][to] == direction) return false;
    const bool straight = isStraightDirection(direction);
    const BitMap sliders = (US == SIDE_WHITE ? board.whiteQueens : board.blackQueens) |
                           (straight ? (US == SIDE_WHITE ? board.whiteRooks : board.blackRooks)
                                     : (US == SIDE_WHITE ? board.whiteBishops : board.blackBishops));
    const BitMap ray = rayOfDirection[direction + 9][king];
    if (!(sliders & ray)) return false;
    const BitMap blockers = ray & occupiedAfter;
    if (!blockers) return false;
    // The nearest piece along the ray: the lowest square going up the board, the highest going down.
    const unsigned nearest = direction > 0 ? firstOne(blockers) : lastOne(blockers);
    return hasSquare(sliders, nearest);
}

// What mayGiveCheck reads of a position, found once for the many quiet moves of one list:
// the squares from which each kind checks, and the side to move's pieces that stand alone
// between an own slider and the enemy king. On a legal position (the enemy king not in
// check) quietMayGiveCheck answers as mayGiveCheck does.
struct CheckInfo {
    BitMap checkFrom[8];   // by the piece code's kind: pawn 1, knight 3, bishop 5, rook 6, queen 7
    BitMap discoverers;
    int king;
    bool always;           // not exactly one enemy king
};

template <int US>
inline CheckInfo checkInfoBy() {
    constexpr int THEM = US ^ 1;
    CheckInfo info{};
    info.always = board.pieceCount[THEM == SIDE_WHITE ? WHITE_KING : BLACK_KING] != 1;
    if (info.always) return info;
    const int king = static_cast<int>(firstOne(THEM == SIDE_WHITE ? board.whiteKing : board.blackKing));
    const BitMap occupied = board.occupiedSquares;
    const BitMap diagonal = slideDiagA1H8(king, occupied) | slideDiagA8H1(king, occupied);
    const BitMap straight = slideRank(king, occupied) | slideFile(king, occupied);
    info.king = king;
    info.checkFrom[WHITE_PAWN] = US == SIDE_WHITE ? blackPawnAttacks[king] : whitePawnAttacks[king];
    info.checkFrom[WHITE_KNIGHT] = knightAttacks[king];
    info.checkFrom[WHITE_BISHOP] = diagonal;
    info.checkFrom[WHITE_ROOK] = straight;
    info.checkFrom[WHITE_QUEEN] = diagonal | straight;
    const BitMap own = US == SIDE_WHITE ? board.whitePieces : board.blackPieces;
    const BitMap queens = US == SIDE_WHITE ? board.whiteQueens : board.blackQueens;
    const BitMap lineSliders = ((US == SIDE_WHITE ? board.whiteRooks : board.blackRooks) | queens) & straightLines[king];
    const BitMap diagonalSliders =
        ((US == SIDE_WHITE ? board.whiteBishops : board.blackBishops) | queens) & diagonalLines[king];
    forEachSquare(lineSliders | diagonalSliders, [&](int s) {
        const int direction = directionBetween[king][s];
        if (!hasSquare(isStraightDirection(direction) ? lineSliders : diagonalSliders, static_cast<unsigned>(s))) return;
        const BitMap between = squaresBetween(king, s) & occupied;
        if (between && !(between & (between - 1)) && (between & own)) info.discoverers |= between;
    });
    return info;
}

inline CheckInfo checkInfo() {
    return board.sideToMove == SIDE_WHITE ? checkInfoBy<SIDE_WHITE>() : checkInfoBy<SIDE_BLACK>();
}

// mayGiveCheck for a quiet move (neither a capture nor a promotion) with the position's
// CheckInfo.
inline bool quietMayGiveCheck(Move move, const CheckInfo& info) {
    if (info.always || move.isCastle() || move.isEnPassant()) return true;
    const int from = static_cast<int>(move.moveFrom());
    const int to = static_cast<int>(move.moveTo());
    if (hasSquare(info.checkFrom[move.movePiece() & 7u], static_cast<unsigned>(to))) return true;
    return hasSquare(info.discoverers, static_cast<unsigned>(from)) &&
           directionBetween[info.king][to] != directionBetween[info.king][from];
}

inline bool mayGiveCheck(Move move) {
    return board.sideToMove == SIDE_WHITE ? mayGiveCheckBy<SIDE_WHITE>(move) : mayGiveCheckBy<SIDE_BLACK>(move);
}
