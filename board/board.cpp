/*
 * Sets up the one global position, prints it, and plays or takes back moves of the game. Both
 * setup functions go the same way: the sets and the key are cleared, the square array is filled,
 * sets and key are derived from it, and material is counted from the sets. The key is gathered by
 * XOR and the sets by OR, so clearing has to come first. squareBit and hashKeys must be filled
 * before either setup runs.
 */
#include "board/board.h"

#include <cstdio>
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "util/output.h"

Board board;

// Indexed by piece code: a black piece has the white code plus 8 and is marked with a star. The
// blank entries 0, 4, 8 and 12 belong to no piece.
const char* const pieceNames[16] = {"  ", "P ", "K ", "N ", "  ", "B ", "R ", "Q ",
                                    "  ", "P*", "K*", "N*", "  ", "B*", "R*", "Q*"};

namespace {

// Null for a code that is no piece. setsFromSquares uses this to pass over empty squares, and
// materialFromSets to give such codes a count of 0.
BitMap* pieceSetOf(int code) {
    switch (code) {
        case WHITE_PAWN: return &board.whitePawns;
        case WHITE_KING: return &board.whiteKing;
        case WHITE_KNIGHT: return &board.whiteKnights;
        case WHITE_BISHOP: return &board.whiteBishops;
        case WHITE_ROOK: return &board.whiteRooks;
        case WHITE_QUEEN: return &board.whiteQueens;
        case BLACK_PAWN: return &board.blackPawns;
        case BLACK_KING: return &board.blackKing;
        case BLACK_KNIGHT: return &board.blackKnights;
        case BLACK_BISHOP: return &board.blackBishops;
        case BLACK_ROOK: return &board.blackRooks;
        case BLACK_QUEEN: return &board.blackQueens;
        default: return nullptr;
    }
}

void clearSets() {
    board.whiteKing = board.whiteQueens = board.whiteRooks = board.whiteBishops = 0;
    board.whiteKnights = board.whitePawns = 0;
    board.blackKing = board.blackQueens = board.blackRooks = board.blackBishops = 0;
    board.blackKnights = board.blackPawns = 0;
    board.whitePieces = board.blackPieces = board.occupiedSquares = 0;
    board.hashKey = 0;
}

// Fills the piece sets and the piece part of the key from the square array.
void setsFromSquares() {
    for (int s = 0; s < 64; s++) {
        BitMap* set = pieceSetOf(board.square[s]);
        if (set == nullptr) continue;
        *set |= squareBit[s];
        board.hashKey ^= hashKeys.pieceKey[s][board.square[s]];
    }
    board.whitePieces = board.whiteKing | board.whiteQueens | board.whiteRooks | board.whiteBishops |
                        board.whiteKnights | board.whitePawns;
    board.blackPieces = board.blackKing | board.blackQueens | board.blackRooks | board.blackBishops |
                        board.blackKnights | board.blackPawns;
    board.occupiedSquares = board.whitePieces | board.blackPieces;
}

// Needs the sets to be complete. Kings are counted in pieceCount but carry no material value.
// board.material is White minus Black, so a lone extra black rook makes it -ROOK_VALUE.
void materialFromSets() {
    for (int code = 0; code < 16; code++) {
        const BitMap* set = pieceSetOf(code);
        board.pieceCount[code] = set != nullptr ? bitCnt(*set) : 0;
    }
    board.whitePawnMaterial = PAWN_VALUE * bitCnt(board.whitePawns);
    board.blackPawnMaterial = PAWN_VALUE * bitCnt(board.blackPawns);
    board.whitePieceMaterial = KNIGHT_VALUE * bitCnt(board.whiteKnights) + BISHOP_VALUE * bitCnt(board.whiteBishops) +
                               ROOK_VALUE * bitCnt(board.whiteRooks) + QUEEN_VALUE * bitCnt(board.whiteQueens);
    board.blackPieceMaterial = KNIGHT_VALUE * bitCnt(board.blackKnights) + BISHOP_VALUE * bitCnt(board.blackBishops) +
                               ROOK_VALUE * bitCnt(board.blackRooks) + QUEEN_VALUE * bitCnt(board.blackQueens);
    board.material = board.whitePawnMaterial + board.whitePieceMaterial - board.blackPawnMaterial -
                     board.blackPieceMaterial;
}

// To be called once per setup, after the key was cleared: a second XOR with the same keys would
// take them out again.
void castlingKeys() {
    if (board.castleWhite & CASTLE_OO) board.hashKey ^= hashKeys.whiteOOKey;
    if (board.castleWhite & CASTLE_OOO) board.hashKey ^= hashKeys.whiteOOOKey;
    if (board.castleBlack & CASTLE_OO) board.hashKey ^= hashKeys.blackOOKey;
    if (board.castleBlack & CASTLE_OOO) board.hashKey ^= hashKeys.blackOOOKey;
}

void resetRecord() {
    board.gamePlies = board.linePlies = 0;
    for (int p = 0; p < MAX_PLY; p++) board.plyStart[p] = board.pvLength[p] = 0;
    board.nodeCount = 0;
}

const char* const BORDER = "    +---+---+---+---+---+---+---+---+";

}  // namespace

void newGame() {
    // Index 0 is a1, so White's back rank comes first and the board reads upside down here.
    static const int32_t start[64] = {
        WHITE_ROOK, WHITE_KNIGHT, WHITE_BISHOP, WHITE_QUEEN, WHITE_KING, WHITE_BISHOP, WHITE_KNIGHT, WHITE_ROOK,
        WHITE_PAWN, WHITE_PAWN, WHITE_PAWN, WHITE_PAWN, WHITE_PAWN, WHITE_PAWN, WHITE_PAWN, WHITE_PAWN,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        BLACK_PAWN, BLACK_PAWN, BLACK_PAWN, BLACK_PAWN, BLACK_PAWN, BLACK_PAWN, BLACK_PAWN, BLACK_PAWN,
        BLACK_ROOK, BLACK_KNIGHT, BLACK_BISHOP, BLACK_QUEEN, BLACK_KING, BLACK_BISHOP, BLACK_KNIGHT, BLACK_ROOK};
    board.boardRotated = 0;
    for (int s = 0; s < 64; s++) board.square[s] = start[s];
    clearSets();
    setsFromSquares();
    board.fiftyMove = 0;
    // 0 stands for no en passant square; a1 can never be one. Neither this nor White to move adds
    // anything to the key, which matches the conditions in setFromSquares.
    board.epSquare = 0;
    board.sideToMove = SIDE_WHITE;
    board.castleWhite = board.castleBlack = CASTLE_OO + CASTLE_OOO;
    castlingKeys();
    materialFromSets();
    resetRecord();
}

void setFromSquares(const int32_t squares[64], int side, int fifty, int castleW, int castleB, int ep) {
    clearSets();
    // Only piece codes enter the square array, so it always agrees with the sets.
    for (int s = 0; s < 64; s++) board.square[s] = isPieceCode(squares[s]) ? squares[s] : EMPTY;
    setsFromSquares();
    board.sideToMove = static_cast<uint8_t>(side);
    board.castleWhite = static_cast<uint8_t>(castleW);
    board.castleBlack = static_cast<uint8_t>(castleB);
    // A square out of range is stored as 0, so the lookup in epKey below stays inside the board
    // and no en passant key enters the hash.
    board.epSquare = (ep > 0 && ep < 64) ? ep : 0;
    board.fiftyMove = fifty;
    castlingKeys();
    // The key marks only the side other than 0, so two positions that differ just in the side to
    // move get different keys.
    if (side != 0) board.hashKey ^= hashKeys.sideKey;
    if (board.epSquare != 0) board.hashKey ^= hashKeys.epKey[board.epSquare];
    materialFromSets();
    resetRecord();
}

void displayBoard() {
    endLine();
    if (board.boardRotated == 0) {
        for (int rank = 8; rank >= 1; rank--) {
            std::printf("%s", BORDER);
            endLine();
            std::printf("%3d |", rank);
            // Each name is two characters wide, which with the leading space fills the three
            // columns between the border's plus signs.
            for (int file = 1; file <= 8; file++) std::printf(" %s|", pieceNames[board.square[8 * (rank - 1) + file - 1]]);
            endLine();
        }
        std::printf("%s", BORDER);
        endLine();
        std::printf("      a   b   c   d   e   f   g   h");
        endLine();
        endLine();
    } else {
        std::printf("      h   g   f   e   d   c   b   a");
        endLine();
        for (int rank = 1; rank <= 8; rank++) {
            std::printf("%s", BORDER);
            endLine();
            std::printf("    |");
            for (int file = 8; file >= 1; file--) std::printf(" %s|", pieceNames[board.square[8 * (rank - 1) + file - 1]]);
            std::printf("%3d", rank);
            endLine();
        }
        std::printf("%s", BORDER);
        endLine();
        endLine();
    }
}

bool playGameMove(Move move) {
    // A full record refuses the move before the board is touched, so false means nothing has
    // changed.
    if (board.gamePlies >= MAX_GAME_PLIES) return false;
    makeMove(move);
    board.gamePlies++;
    // Between game moves linePlies equals gamePlies, so whatever makeMove did to it, it is set
    // again here and after a take-back.
    board.linePlies = board.gamePlies;
    return true;
}

bool takeBackGameMove() {
    if (board.gamePlies <= 0) return false;
    // Lowered first because gamePlies counts the moves while the record starts at 0: after three
    // moves the last one is gameLine[2].
    board.gamePlies--;
    unmakeMove(board.gameLine[board.gamePlies].move);
    board.linePlies = board.gamePlies;
    return true;
}
