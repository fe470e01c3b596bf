#include "movegen/captures.h"

#include "board/board.h"
#include "board/tables.h"
#include "movegen/movegen.h"
#include "movegen/see.h"

namespace {

// Exchange score of the move in moveStack slot i, valid only while generateCaptures runs.
// Indexed by slot: moveRoom keeps every slot written below MOVE_STACK_SIZE, and a nested
// call (a deeper ply) only writes slots above the ones its caller has kept.
int captureKeys[MOVE_STACK_SIZE];

struct CaptureSide {
    int pawn, knight, bishop, rook, queen, king;
    const BitMap* pawnAttacks;
    const BitMap* pawnMoves;
    int pushRankLow;        // first square of the rank from which a push promotes
    int promotionRankLow;   // first square of the promotion rank
    int epRankLow;          // first square of the rank an en passant capture reaches
    int epBehind;           // from the en passant square to the pawn it takes
    int enemyPawn;
    BitMap pushRank;        // the rank from which a push promotes, as a set
};

const CaptureSide WHITE_CAPTURES = {WHITE_PAWN, WHITE_KNIGHT, WHITE_BISHOP, WHITE_ROOK, WHITE_QUEEN, WHITE_KING,
                                    whitePawnAttacks, whitePawnMoves, 48, 56, 40, -8, BLACK_PAWN, 0xFFULL << 48};
const CaptureSide BLACK_CAPTURES = {BLACK_PAWN, BLACK_KNIGHT, BLACK_BISHOP, BLACK_ROOK, BLACK_QUEEN, BLACK_KING,
                                    blackPawnAttacks, blackPawnMoves, 8, 0, 16, 8, WHITE_PAWN, 0xFFULL << 8};

inline bool onRank(int s, int rankLow) { return s >= rankLow && s < rankLow + 8; }

constexpr BitMap FILE_A = 0x0101010101010101ULL, FILE_H = 0x8080808080808080ULL;

// The squares from which a pawn of the side (white or not) attacks a square of targets:
// a white pawn takes one rank up and one file aside, a black one rank down.
inline BitMap pawnsAttackingFrom(bool white, BitMap targets) {
    return white ? ((targets & ~FILE_A) >> 9) | ((targets & ~FILE_H) >> 7)
                 : ((targets & ~FILE_H) << 9) | ((targets & ~FILE_A) << 7);
}

// Scores the move and, unless it loses or breaks even, inserts it after every kept move
// scoring at least as much, so that equal scores keep generation order.
void scoreAndInsert(int start, int& end, Move move) {
    board.moveStack[end] = move;
    const int value = seePrepared(move);
    if (value < MIN_CAPTURE_GAIN) return;
    int i = end - 1;
    while (i >= start && captureKeys[i] < value) i--;
    for (int j = end; j > i + 1; j--) {
        board.moveStack[j] = board.moveStack[j - 1];
        captureKeys[j] = captureKeys[j - 1];
    }
    board.moveStack[i + 1] = move;
    captureKeys[i + 1] = value;
    end++;
}

// The move word of a piece's capture: from, to, piece and what stands on to (the fields of
// board/move.h), every code in range as it comes from the board.
inline Move captureMove(int piece, int from, int to) {
    Move move;
    move.moveInt = static_cast<uint32_t>(from) | static_cast<uint32_t>(to) << 6 | static_cast<uint32_t>(piece) << 12 |
                   static_cast<uint32_t>(board.square[to]) << 16;
    return move;
}

void addCaptures(int start, int& end, int piece, int from, BitMap targets) {
    forEachSquare(targets, [&](int to) { scoreAndInsert(start, end, captureMove(piece, from, to)); });
}

}  // namespace

int generateCaptures(int start) {
    // Far from the end of moveStack every placement's moves fit; only near it (or for a
    // start outside the stack) is the position's own bound counted.
    if (start < 0 || start > MOVE_STACK_SIZE - MOST_MOVES_ANY_PLACEMENT) {
        if (!moveRoom(start)) return start;
    }

    const bool white = board.sideToMove == SIDE_WHITE;
    const CaptureSide& side = white ? WHITE_CAPTURES : BLACK_CAPTURES;
    const BitMap targets = white ? board.blackPieces : board.whitePieces;
    const BitMap occupied = board.occupiedSquares;
    const BitMap empty = ~occupied;
    prepareExchanges();
    int end = start;

    // En passant only onto the rank a capture can reach, with the pawn to be taken behind it;
    // a set-up may leave an en passant square without that pawn.
    const int ep = board.epSquare;
    const bool epPossible = ep != 0 && onRank(ep, side.epRankLow) && board.square[ep + side.epBehind] == side.enemyPawn;

    // Only the pawns that take something, stand on the rank before promotion or may take en
    // passant add moves; walked in square order as the whole set would be.
    const BitMap pawns = white ? board.whitePawns : board.blackPawns;
    BitMap active = pawns & (pawnsAttackingFrom(white, targets) | side.pushRank);
    if (epPossible) active |= pawns & pawnsAttackingFrom(white, squareBit[ep]);
    forEachSquare(active, [&](int from) {
        BitMap reach = targets & side.pawnAttacks[from];
        if (onRank(from, side.pushRankLow)) reach |= empty & side.pawnMoves[from];
        while (reach) {
            const int to = static_cast<int>(firstOne(reach));
            reach ^= squareBit[to];
            Move move = captureMove(side.pawn, from, to);
            if (onRank(to, side.promotionRankLow)) {
                const int promotions[4] = {side.queen, side.rook, side.bishop, side.knight};
                for (const int promotion : promotions) {
                    move.setMovePromotion(promotion);
                    scoreAndInsert(start, end, move);
                }
            } else {
                scoreAndInsert(start, end, move);
            }
        }
        if (epPossible && hasSquare(side.pawnAttacks[from], static_cast<unsigned>(ep))) {
            Move move;
            move.clearMove();
            move.setMovePiece(side.pawn);
            move.setMoveFrom(from);
            move.setMoveTo(ep);
            move.setMoveCaptured(side.enemyPawn);
            move.setMovePromotion(side.pawn);
            scoreAndInsert(start, end, move);
        }
    });

    forEachSquare(white ? board.whiteKnights : board.blackKnights, [&](int from) {
        addCaptures(start, end, side.knight, from, targets & knightAttacks[from]);
    });
    forEachSquare(white ? board.whiteBishops : board.blackBishops, [&](int from) {
        addCaptures(start, end, side.bishop, from,
                    targets & (slideDiagA1H8(from, occupied) | slideDiagA8H1(from, occupied)));
    });
    forEachSquare(white ? board.whiteRooks : board.blackRooks, [&](int from) {
        addCaptures(start, end, side.rook, from, targets & (slideRank(from, occupied) | slideFile(from, occupied)));
    });
    forEachSquare(white ? board.whiteQueens : board.blackQueens, [&](int from) {
        addCaptures(start, end, side.queen, from,
                    targets & (slideRank(from, occupied) | slideFile(from, occupied) | slideDiagA1H8(from, occupied) |
                               slideDiagA8H1(from, occupied)));
    });
    forEachSquare(white ? board.whiteKing : board.blackKing, [&](int from) {
        addCaptures(start, end, side.king, from, targets & kingAttacks[from]);
    });
    return end;
}
