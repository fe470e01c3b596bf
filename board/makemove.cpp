#include "board/makemove.h"

#include "board/board.h"
#include "board/hashkeys.h"

namespace {

// The piece set of each piece code; codes 0, 4, 8 and 12 hold no piece.
BitMap* const pieceSets[16] = {
    nullptr, &board.whitePawns, &board.whiteKing, &board.whiteKnights,
    nullptr, &board.whiteBishops, &board.whiteRooks, &board.whiteQueens,
    nullptr, &board.blackPawns, &board.blackKing, &board.blackKnights,
    nullptr, &board.blackBishops, &board.blackRooks, &board.blackQueens};

// Material of each code, kings not counted.
constexpr int MATERIAL[16] = {0, PAWN_VALUE, 0, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE,
                              0, PAWN_VALUE, 0, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE};

constexpr int A1 = 0, D1 = 3, F1 = 5, H1 = 7, A8 = 56, D8 = 59, F8 = 61, H8 = 63;

inline BitMap& colourSet(unsigned code) { return (code & 8) ? board.blackPieces : board.whitePieces; }

inline void dropWhiteRight(int right) {
    if (board.castleWhite & right) {
        board.castleWhite &= static_cast<uint8_t>(~right);
        board.hashKey ^= (right == CASTLE_OO) ? hashKeys.whiteOOKey : hashKeys.whiteOOOKey;
    }
}

inline void dropBlackRight(int right) {
    if (board.castleBlack & right) {
        board.castleBlack &= static_cast<uint8_t>(~right);
        board.hashKey ^= (right == CASTLE_OO) ? hashKeys.blackOOKey : hashKeys.blackOOOKey;
    }
}

// Adds a material change of one piece of the given code to the counters.
inline void addMaterial(unsigned code, int amount) {
    const bool black = (code & 8) != 0;
    if ((code & 7) == WHITE_PAWN) {
        (black ? board.blackPawnMaterial : board.whitePawnMaterial) += amount;
    } else {
        (black ? board.blackPieceMaterial : board.whitePieceMaterial) += amount;
    }
    board.material += black ? -amount : amount;
}

inline void makeCapture(unsigned captured, int to) {
    const BitMap t = squareBit[to];
    board.hashKey ^= hashKeys.pieceKey[to][captured];
    board.fiftyMove = 0;
    *pieceSets[captured] ^= t;
    colourSet(captured) ^= t;
    addMaterial(captured, -MATERIAL[captured]);
    if (captured == WHITE_ROOK) {
        if (to == A1) dropWhiteRight(CASTLE_OOO);
        else if (to == H1) dropWhiteRight(CASTLE_OO);
    } else if (captured == BLACK_ROOK) {
        if (to == A8) dropBlackRight(CASTLE_OOO);
        else if (to == H8) dropBlackRight(CASTLE_OO);
    }
}

inline void unmakeCapture(unsigned captured, int to) {
    const BitMap t = squareBit[to];
    *pieceSets[captured] ^= t;
    colourSet(captured) ^= t;
    board.square[to] = static_cast<int32_t>(captured);
    addMaterial(captured, MATERIAL[captured]);
}

// The pawn on to becomes the promotion piece (same colour as pawn).
inline void makePromotion(unsigned pawn, unsigned promotion, int to) {
    const BitMap t = squareBit[to];
    *pieceSets[pawn] ^= t;
    addMaterial(pawn, -PAWN_VALUE);
    board.hashKey ^= hashKeys.pieceKey[to][pawn] ^ hashKeys.pieceKey[to][promotion];
    *pieceSets[promotion] ^= t;
    addMaterial(promotion, MATERIAL[promotion]);
}

// After the pawn set was toggled on both from and to, take the pawn off to again.
inline void unmakePromotion(unsigned pawn, unsigned promotion, int to) {
    const BitMap t = squareBit[to];
    *pieceSets[pawn] ^= t;
    addMaterial(pawn, PAWN_VALUE);
    *pieceSets[promotion] ^= t;
    addMaterial(promotion, -MATERIAL[promotion]);
}

inline void moveCastlingRook(unsigned king, bool kingSide) {
    const bool black = (king & 8) != 0;
    const int rookFrom = black ? (kingSide ? H8 : A8) : (kingSide ? H1 : A1);
    const int rookTo = black ? (kingSide ? F8 : D8) : (kingSide ? F1 : D1);
    const unsigned rook = black ? BLACK_ROOK : WHITE_ROOK;
    const BitMap both = squareBit[rookFrom] | squareBit[rookTo];
    *pieceSets[rook] ^= both;
    colourSet(rook) ^= both;
    board.occupiedSquares ^= both;
    board.square[rookFrom] = EMPTY;
    board.square[rookTo] = static_cast<int32_t>(rook);
    board.hashKey ^= hashKeys.pieceKey[rookFrom][rook] ^ hashKeys.pieceKey[rookTo][rook];
}

inline void unmoveCastlingRook(unsigned king, bool kingSide) {
    const bool black = (king & 8) != 0;
    const int rookFrom = black ? (kingSide ? H8 : A8) : (kingSide ? H1 : A1);
    const int rookTo = black ? (kingSide ? F8 : D8) : (kingSide ? F1 : D1);
    const unsigned rook = black ? BLACK_ROOK : WHITE_ROOK;
    const BitMap both = squareBit[rookFrom] | squareBit[rookTo];
    *pieceSets[rook] ^= both;
    colourSet(rook) ^= both;
    board.occupiedSquares ^= both;
    board.square[rookFrom] = static_cast<int32_t>(rook);
    board.square[rookTo] = EMPTY;
}

}  // namespace

void makeMove(Move move) {
    const int from = static_cast<int>(move.moveFrom());
    const int to = static_cast<int>(move.moveTo());
    const unsigned piece = move.movePiece();
    const unsigned captured = move.moveCaptured();
    const BitMap f = squareBit[from], t = squareBit[to], ft = f | t;

    GameRecord& record = board.gameLine[board.linePlies];
    record.move = move;
    record.castleWhite = board.castleWhite;
    record.castleBlack = board.castleBlack;
    record.epSquare = board.epSquare;
    record.fiftyMove = board.fiftyMove;
    record.hashKey = board.hashKey;

    board.hashKey ^= hashKeys.pieceKey[from][piece] ^ hashKeys.pieceKey[to][piece];
    if (board.epSquare) board.hashKey ^= hashKeys.epKey[board.epSquare];

    *pieceSets[piece] ^= ft;
    colourSet(piece) ^= ft;
    board.square[from] = EMPTY;
    board.square[to] = static_cast<int32_t>(piece);
    board.epSquare = 0;

    switch (piece & 7) {
        case WHITE_PAWN: {
            board.fiftyMove = 0;
            const bool black = (piece & 8) != 0;
            if (!black && from >= 8 && from < 16 && to >= 24 && to < 32) {
                board.epSquare = from + 8;
                board.hashKey ^= hashKeys.epKey[board.epSquare];
            } else if (black && from >= 48 && from < 56 && to >= 32 && to < 40) {
                board.epSquare = from - 8;
                board.hashKey ^= hashKeys.epKey[board.epSquare];
            }
            if (captured == EMPTY) {
                board.occupiedSquares ^= ft;
            } else if (move.isEnPassant()) {
                const int c = black ? to + 8 : to - 8;
                const unsigned enemyPawn = black ? WHITE_PAWN : BLACK_PAWN;
                *pieceSets[enemyPawn] ^= squareBit[c];
                colourSet(enemyPawn) ^= squareBit[c];
                board.square[c] = EMPTY;
                addMaterial(enemyPawn, -PAWN_VALUE);
                board.occupiedSquares ^= ft | squareBit[c];
                board.hashKey ^= hashKeys.pieceKey[c][enemyPawn];
            } else {
                makeCapture(captured, to);
                board.occupiedSquares ^= f;
            }
            if (move.isPromotion()) {
                makePromotion(piece, move.movePromotion(), to);
                board.square[to] = static_cast<int32_t>(move.movePromotion());
            }
            break;
        }
        case WHITE_KING:
            board.fiftyMove++;
            if (piece & 8) {
                dropBlackRight(CASTLE_OO);
                dropBlackRight(CASTLE_OOO);
            } else {
                dropWhiteRight(CASTLE_OO);
                dropWhiteRight(CASTLE_OOO);
            }
            if (captured != EMPTY) {
                makeCapture(captured, to);
                board.occupiedSquares ^= f;
            } else {
                board.occupiedSquares ^= ft;
            }
            if (move.isCastle()) moveCastlingRook(piece, move.isCastleOO());
            break;
        case WHITE_ROOK:
            board.fiftyMove++;
            if (piece & 8) {
                if (from == A8) dropBlackRight(CASTLE_OOO);
                else if (from == H8) dropBlackRight(CASTLE_OO);
            } else {
                if (from == A1) dropWhiteRight(CASTLE_OOO);
                else if (from == H1) dropWhiteRight(CASTLE_OO);
            }
            if (captured != EMPTY) {
                makeCapture(captured, to);
                board.occupiedSquares ^= f;
            } else {
                board.occupiedSquares ^= ft;
            }
            break;
        default:
            board.fiftyMove++;
            if (captured != EMPTY) {
                makeCapture(captured, to);
                board.occupiedSquares ^= f;
            } else {
                board.occupiedSquares ^= ft;
            }
            break;
    }

    board.sideToMove ^= 1;
    board.hashKey ^= hashKeys.sideKey;
    board.linePlies++;
}

void unmakeMove(Move move) {
    const int from = static_cast<int>(move.moveFrom());
    const int to = static_cast<int>(move.moveTo());
    const unsigned piece = move.movePiece();
    const unsigned captured = move.moveCaptured();
    const BitMap f = squareBit[from], t = squareBit[to], ft = f | t;

    *pieceSets[piece] ^= ft;
    colourSet(piece) ^= ft;
    board.square[from] = static_cast<int32_t>(piece);
    board.square[to] = EMPTY;

    if (captured == EMPTY) {
        board.occupiedSquares ^= ft;
    } else if (move.isEnPassant()) {
        const bool black = (piece & 8) != 0;
        const int c = black ? to + 8 : to - 8;
        const unsigned enemyPawn = black ? WHITE_PAWN : BLACK_PAWN;
        *pieceSets[enemyPawn] ^= squareBit[c];
        colourSet(enemyPawn) ^= squareBit[c];
        board.square[c] = static_cast<int32_t>(enemyPawn);
        addMaterial(enemyPawn, PAWN_VALUE);
        board.occupiedSquares ^= ft | squareBit[c];
    } else {
        unmakeCapture(captured, to);
        board.occupiedSquares ^= f;
    }
    if ((piece & 7) == WHITE_PAWN && move.isPromotion()) unmakePromotion(piece, move.movePromotion(), to);
    if ((piece & 7) == WHITE_KING && move.isCastle()) unmoveCastlingRook(piece, move.isCastleOO());

    board.sideToMove ^= 1;
    board.linePlies--;
    const GameRecord& record = board.gameLine[board.linePlies];
    board.castleWhite = record.castleWhite;
    board.castleBlack = record.castleBlack;
    board.epSquare = record.epSquare;
    board.fiftyMove = record.fiftyMove;
    board.hashKey = record.hashKey;
}
