// Whether the game on the board is over: mate, stalemate, material, repetition, fifty
// moves. Also the legal moves of the position for the forced-move test.
#include "search/gameend.h"

#include "board/board.h"
#include "board/makemove.h"
#include "board/tables.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"

namespace {

// Weights of the material test: minor pieces 3, rooks 5, queens 10.
int materialWeight(BitMap knights, BitMap bishops, BitMap rooks, BitMap queens) {
    return 3 * (bitCnt(knights) + bitCnt(bishops)) + 5 * bitCnt(rooks) + 10 * bitCnt(queens);
}

// Neither side can mate: bare kings, a lone knight against a bare king, or only
// bishops, all on squares of one colour.
bool insufficientMaterial() {
    if (board.whitePawns || board.blackPawns) return false;
    const int white = materialWeight(board.whiteKnights, board.whiteBishops, board.whiteRooks, board.whiteQueens);
    const int black = materialWeight(board.blackKnights, board.blackBishops, board.blackRooks, board.blackQueens);
    if (white == 0 && black == 0) return true;
    if (white == 3 && bitCnt(board.whiteKnights) == 1 && black == 0) return true;
    if (black == 3 && bitCnt(board.blackKnights) == 1 && white == 0) return true;
    const BitMap bishops = board.whiteBishops | board.blackBishops;
    const BitMap others = board.whiteKnights | board.blackKnights | board.whiteRooks | board.blackRooks |
                          board.whiteQueens | board.blackQueens;
    return bishops && !others && (!(bishops & darkSquares) || !(bishops & lightSquares));
}

}  // namespace

GameEnd findGameEnd(int* legalCount, Move* lastLegal) {
    const bool whiteToMove = board.sideToMove == SIDE_WHITE;

    // The last move left its own king en prise: the side to move can take it.
    if (leftInCheck()) return whiteToMove ? GameEnd::WHITE_MATES : GameEnd::BLACK_MATES;

    *legalCount = 0;
    const int end = generateRootMoves();
    for (int i = 0; i < end; i++) {
        const Move move = board.moveStack[i];
        makeMove(move);
        if (!leftInCheck()) {
            ++*legalCount;
            *lastLegal = move;
        }
        unmakeMove(move);
    }

    if (*legalCount == 0) {
        if (!inCheck()) return GameEnd::STALEMATE;
        return whiteToMove ? GameEnd::BLACK_MATES : GameEnd::WHITE_MATES;
    }
    if (insufficientMaterial()) return GameEnd::MATERIAL;
    if (countRepetitions() > 2) return GameEnd::REPETITION;
    if (board.fiftyMove >= 100) return GameEnd::FIFTY_MOVES;
    return GameEnd::NONE;
}
