#include "movegen/movegen.h"

#include "board/tables.h"
#include "movegen/attacks.h"

int moveBound() {
    const bool white = board.sideToMove == SIDE_WHITE;
    const int pawns = bitCnt(white ? board.whitePawns : board.blackPawns);
    const int knights = bitCnt(white ? board.whiteKnights : board.blackKnights);
    const int bishops = bitCnt(white ? board.whiteBishops : board.blackBishops);
    const int rooks = bitCnt(white ? board.whiteRooks : board.blackRooks);
    const int queens = bitCnt(white ? board.whiteQueens : board.blackQueens);
    const int kings = bitCnt(white ? board.whiteKing : board.blackKing);
    return 12 * pawns + 8 * knights + 13 * bishops + 14 * rooks + 27 * queens + 10 * kings;
}

namespace {

constexpr uint32_t moveWord(int from, int to, int piece, int captured, int promotion) {
    return static_cast<uint32_t>(from) | (static_cast<uint32_t>(to) << 6) | (static_cast<uint32_t>(piece) << 12) |
           (static_cast<uint32_t>(captured) << 16) | (static_cast<uint32_t>(promotion) << 20);
}

inline void store(int& index, uint32_t word) { board.moveStack[index++].moveInt = word; }

// Every target of one piece, ascending.
inline void storeTargets(int& index, int from, int piece, BitMap targets) {
    while (targets) {
        const int to = static_cast<int>(firstOne(targets));
        targets ^= squareBit[to];
        store(index, moveWord(from, to, piece, board.square[to], 0));
    }
}

struct SideTables {
    int pawn, knight, bishop, rook, queen, king;
    const BitMap* pawnMoves;
    const BitMap* pawnDoubleMoves;
    const BitMap* pawnAttacks;
    int startRankLow;          // first square of the double-step rank
    int promotionRankLow;      // first square of the promotion rank
    int epRankLow;             // first square of the rank an en passant capture reaches
    int epBehind;              // from the en passant square to the pawn it takes
};

const SideTables WHITE_SIDE = {WHITE_PAWN, WHITE_KNIGHT, WHITE_BISHOP, WHITE_ROOK, WHITE_QUEEN, WHITE_KING,
                               whitePawnMoves, whitePawnDoubleMoves, whitePawnAttacks, 8, 56, 40, -8};
const SideTables BLACK_SIDE = {BLACK_PAWN, BLACK_KNIGHT, BLACK_BISHOP, BLACK_ROOK, BLACK_QUEEN, BLACK_KING,
                               blackPawnMoves, blackPawnDoubleMoves, blackPawnAttacks, 48, 0, 16, 8};

}  // namespace

int generateMoves(int index) {
    if (!moveRoom(index)) return index;

    const bool white = board.sideToMove == SIDE_WHITE;
    const SideTables& side = white ? WHITE_SIDE : BLACK_SIDE;
    const BitMap own = white ? board.whitePieces : board.blackPieces;
    const BitMap enemy = white ? board.blackPieces : board.whitePieces;
    const BitMap occupied = board.occupiedSquares;
    const BitMap free = ~occupied;
    const int enemyPawn = white ? BLACK_PAWN : WHITE_PAWN;

    // En passant only onto an empty square of the rank a capture can reach, with the pawn
    // to be taken behind it. A set-up position may name any square; capturing onto an
    // occupied one would leave a piece in the sets that the square array no longer shows.
    const int ep = board.epSquare;
    const bool epPossible = ep >= side.epRankLow && ep < side.epRankLow + 8 && board.square[ep] == EMPTY &&
                            board.square[ep + side.epBehind] == enemyPawn;

    BitMap pieces = white ? board.whitePawns : board.blackPawns;
    while (pieces) {
        const int from = static_cast<int>(firstOne(pieces));
        pieces ^= squareBit[from];
        BitMap targets = side.pawnMoves[from] & free;
        if (targets && from >= side.startRankLow && from < side.startRankLow + 8)
            targets = (side.pawnMoves[from] | side.pawnDoubleMoves[from]) & free;
        targets |= side.pawnAttacks[from] & enemy;
        while (targets) {
            const int to = static_cast<int>(firstOne(targets));
            targets ^= squareBit[to];
            const int captured = board.square[to];
            if (to >= side.promotionRankLow && to < side.promotionRankLow + 8) {
                store(index, moveWord(from, to, side.pawn, captured, side.queen));
                store(index, moveWord(from, to, side.pawn, captured, side.rook));
                store(index, moveWord(from, to, side.pawn, captured, side.bishop));
                store(index, moveWord(from, to, side.pawn, captured, side.knight));
            } else {
                store(index, moveWord(from, to, side.pawn, captured, 0));
            }
        }
        if (epPossible && (side.pawnAttacks[from] & squareBit[ep]))
            store(index, moveWord(from, ep, side.pawn, enemyPawn, side.pawn));
    }

    pieces = white ? board.whiteKnights : board.blackKnights;
    while (pieces) {
        const int from = static_cast<int>(firstOne(pieces));
        pieces ^= squareBit[from];
        storeTargets(index, from, side.knight, knightAttacks[from] & ~own);
    }
    pieces = white ? board.whiteBishops : board.blackBishops;
    while (pieces) {
        const int from = static_cast<int>(firstOne(pieces));
        pieces ^= squareBit[from];
        storeTargets(index, from, side.bishop, (slideDiagA1H8(from, occupied) | slideDiagA8H1(from, occupied)) & ~own);
    }
    pieces = white ? board.whiteRooks : board.blackRooks;
    while (pieces) {
        const int from = static_cast<int>(firstOne(pieces));
        pieces ^= squareBit[from];
        storeTargets(index, from, side.rook, (slideFile(from, occupied) | slideRank(from, occupied)) & ~own);
    }
    pieces = white ? board.whiteQueens : board.blackQueens;
    while (pieces) {
        const int from = static_cast<int>(firstOne(pieces));
        pieces ^= squareBit[from];
        storeTargets(index, from, side.queen,
                     (slideFile(from, occupied) | slideRank(from, occupied) | slideDiagA1H8(from, occupied) |
                      slideDiagA8H1(from, occupied)) & ~own);
    }
    pieces = white ? board.whiteKing : board.blackKing;
    while (pieces) {
        const int from = static_cast<int>(firstOne(pieces));
        pieces ^= squareBit[from];
        storeTargets(index, from, side.king, kingAttacks[from] & ~own);
    }

    // Castling needs the right, the king and that rook on their home squares, the squares
    // between empty and the king's path unattacked. A set-up position may carry a right
    // without its pieces; the right is kept but no castling move is made from it.
    if (white) {
        if ((board.castleWhite & CASTLE_OO) && board.square[4] == WHITE_KING && board.square[7] == WHITE_ROOK &&
            !(occupied & whiteOOEmpty) && !squaresAttacked(whiteOOSafe, SIDE_BLACK))
            board.moveStack[index++] = whiteOO;
        if ((board.castleWhite & CASTLE_OOO) && board.square[4] == WHITE_KING && board.square[0] == WHITE_ROOK &&
            !(occupied & whiteOOOEmpty) && !squaresAttacked(whiteOOOSafe, SIDE_BLACK))
            board.moveStack[index++] = whiteOOO;
    } else {
        if ((board.castleBlack & CASTLE_OO) && board.square[60] == BLACK_KING && board.square[63] == BLACK_ROOK &&
            !(occupied & blackOOEmpty) && !squaresAttacked(blackOOSafe, SIDE_WHITE))
            board.moveStack[index++] = blackOO;
        if ((board.castleBlack & CASTLE_OOO) && board.square[60] == BLACK_KING && board.square[56] == BLACK_ROOK &&
            !(occupied & blackOOOEmpty) && !squaresAttacked(blackOOOSafe, SIDE_WHITE))
            board.moveStack[index++] = blackOOO;
    }
    return index;
}
