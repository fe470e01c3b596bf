// Whether the game on the board is over, with the result line that interfaces accept
// as a claim; also the legal moves of the position for the forced-move test.
#include "frontend/gameend.h"

#include <cstdio>
#include "board/board.h"
#include "board/makemove.h"
#include "board/tables.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"

namespace {

int result(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
    return 1;
}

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

int checkGameEnd(int* legalCount, Move* lastLegal) {
    const bool whiteToMove = board.sideToMove == SIDE_WHITE;

    // The last move left its own king en prise: the side to move can take it.
    if (leftInCheck()) return result(whiteToMove ? "1-0 {White mates}" : "0-1 {Black mates}");

    *legalCount = 0;
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    for (int i = board.plyStart[0]; i < board.plyStart[1]; i++) {
        const Move move = board.moveStack[i];
        makeMove(move);
        if (!leftInCheck()) {
            ++*legalCount;
            *lastLegal = move;
        }
        unmakeMove(move);
    }

    if (*legalCount == 0) {
        if (!inCheck()) return result("1/2-1/2 {stalemate}");
        return result(whiteToMove ? "0-1 {Black mates}" : "1-0 {White mates}");
    }
    if (insufficientMaterial()) return result("1/2-1/2 {material}");
    if (countRepetitions() > 2) return result("1/2-1/2 {repetition}");
    if (board.fiftyMove >= 100) return result("1/2-1/2 {50-move rule}");
    return 0;
}
