#pragma once
// The bodies of makeMove and unmakeMove as inline code for the callers that run them at
// every node (perft, the search); makemove.cpp defines the public functions from these.
//
// Each is written once per colour (a template on the mover's side), so that every "own"
// and "enemy" set is a fixed field. The key, the occupancy, the en passant square and the
// fifty-move counter are kept in locals and stored once at the end: the piece-set updates
// go through pointers that the compiler must assume may point at any of those fields.
#include "board/board.h"
#include "board/hashkeys.h"

namespace moveinline {

// The piece set of each code; 0, 4, 8 and 12 hold no piece and never reach a set.
inline BitMap* const pieceSet[16] = {
    nullptr, &board.whitePawns, &board.whiteKing, &board.whiteKnights,
    nullptr, &board.whiteBishops, &board.whiteRooks, &board.whiteQueens,
    nullptr, &board.blackPawns, &board.blackKing, &board.blackKnights,
    nullptr, &board.blackBishops, &board.blackRooks, &board.blackQueens};

// The material counter a piece of each code counts in; kings and non-pieces count
// nothing (value 0), so they may share a counter.
inline int32_t* const materialOf[16] = {
    &board.whitePieceMaterial, &board.whitePawnMaterial, &board.whitePieceMaterial, &board.whitePieceMaterial,
    &board.whitePieceMaterial, &board.whitePieceMaterial, &board.whitePieceMaterial, &board.whitePieceMaterial,
    &board.blackPieceMaterial, &board.blackPawnMaterial, &board.blackPieceMaterial, &board.blackPieceMaterial,
    &board.blackPieceMaterial, &board.blackPieceMaterial, &board.blackPieceMaterial, &board.blackPieceMaterial};

// Material of each code, kings not counted; and the same signed as it counts in
// `material` (White plus, Black minus).
constexpr int32_t VALUE[16] = {0, PAWN_VALUE, 0, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE,
                               0, PAWN_VALUE, 0, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE};
constexpr int32_t SIGNED_VALUE[16] = {0, PAWN_VALUE, 0, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE,
                                      0, -PAWN_VALUE, 0, -KNIGHT_VALUE, 0, -BISHOP_VALUE, -ROOK_VALUE, -QUEEN_VALUE};

constexpr int A1 = 0, D1 = 3, F1 = 5, H1 = 7, A8 = 56, D8 = 59, F8 = 61, H8 = 63;

// Drops one right of the side (black or not) when it is held, taking its key out.
template <bool BLACK>
inline void dropRight(int right, uint64_t& key) {
    uint8_t& rights = BLACK ? board.castleBlack : board.castleWhite;
    if (rights & right) {
        rights = static_cast<uint8_t>(rights & ~right);
        if (BLACK) key ^= right == CASTLE_OO ? hashKeys.blackOOKey : hashKeys.blackOOOKey;
        else key ^= right == CASTLE_OO ? hashKeys.whiteOOKey : hashKeys.whiteOOOKey;
    }
}

// Takes the captured piece (of the colour not moving) off to; the mover overwrites square[to].
template <bool BLACK>
inline void takeCaptured(unsigned captured, int to, BitMap t, uint64_t& key) {
    key ^= hashKeys.pieceKey[to][captured];
    *pieceSet[captured] ^= t;
    (BLACK ? board.whitePieces : board.blackPieces) ^= t;
    board.pieceCount[captured]--;
    *materialOf[captured] -= VALUE[captured];
    board.material -= SIGNED_VALUE[captured];
    // A rook taken on its corner takes its side's right with it.
    if (captured == (BLACK ? WHITE_ROOK : BLACK_ROOK)) {
        if (to == (BLACK ? A1 : A8)) dropRight<!BLACK>(CASTLE_OOO, key);
        else if (to == (BLACK ? H1 : H8)) dropRight<!BLACK>(CASTLE_OO, key);
    }
}

#if defined(__GNUC__)
#define DRASK_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define DRASK_ALWAYS_INLINE inline
#endif

// Kinds whose moves do more than move one piece: pawns (en passant square, promotion),
// kings (rights, castling) and rooks (rights).
constexpr unsigned SPECIAL_KINDS = (1u << WHITE_PAWN) | (1u << WHITE_KING) | (1u << WHITE_ROOK);

template <bool BLACK>
DRASK_ALWAYS_INLINE void makeSide(uint32_t word) {
    const int from = static_cast<int>(word & 0x3Fu);
    const int to = static_cast<int>((word >> 6) & 0x3Fu);
    const unsigned piece = (word >> 12) & 0xFu;
    const unsigned captured = (word >> 16) & 0xFu;
    const BitMap f = squareBit[from], t = squareBit[to], ft = f | t;

    // Everything read from the board is read before the first store through a pointer.
    const uint64_t oldKey = board.hashKey;
    const int oldEp = board.epSquare;
    const int oldFifty = board.fiftyMove;
    uint64_t key = oldKey ^ hashKeys.pieceKey[from][piece] ^ hashKeys.pieceKey[to][piece] ^ hashKeys.sideKey;
    if (oldEp) key ^= hashKeys.epKey[oldEp];
    BitMap occupied = board.occupiedSquares ^ ft;   // as for a quiet move; a capture puts t back
    int fifty = oldFifty + 1;
    int ep = 0;

    GameRecord& record = board.gameLine[board.linePlies];
    record.move.moveInt = word;
    record.castleWhite = board.castleWhite;
    record.castleBlack = board.castleBlack;
    record.epSquare = oldEp;
    record.fiftyMove = oldFifty;
    record.hashKey = oldKey;

    *pieceSet[piece] ^= ft;
    (BLACK ? board.blackPieces : board.whitePieces) ^= ft;
    board.square[from] = EMPTY;
    board.square[to] = static_cast<int32_t>(piece);

    if (captured != EMPTY) {
        fifty = 0;
        occupied ^= t;
        if ((piece & 7) == WHITE_PAWN && ((word >> 20) & 7u) == WHITE_PAWN) {
            // En passant: the pawn taken stands behind the square reached.
            const int c = BLACK ? to + 8 : to - 8;
            const BitMap cb = squareBit[c];
            constexpr unsigned enemyPawn = BLACK ? WHITE_PAWN : BLACK_PAWN;
            (BLACK ? board.whitePawns : board.blackPawns) ^= cb;
            (BLACK ? board.whitePieces : board.blackPieces) ^= cb;
            board.square[c] = EMPTY;
            board.pieceCount[enemyPawn]--;
            (BLACK ? board.whitePawnMaterial : board.blackPawnMaterial) -= PAWN_VALUE;
            board.material += BLACK ? -PAWN_VALUE : PAWN_VALUE;
            occupied ^= t | cb;
            key ^= hashKeys.pieceKey[c][enemyPawn];
        } else {
            takeCaptured<BLACK>(captured, to, t, key);
        }
    }

    if ((SPECIAL_KINDS >> (piece & 7)) & 1u) {
        const unsigned kind = piece & 7;
        if (kind == WHITE_PAWN) {
            fifty = 0;
            if (!BLACK && (from >> 3) == 1 && (to >> 3) == 3) {
                ep = from + 8;
                key ^= hashKeys.epKey[ep];
            } else if (BLACK && (from >> 3) == 6 && (to >> 3) == 4) {
                ep = from - 8;
                key ^= hashKeys.epKey[ep];
            }
            const unsigned promotion = (word >> 20) & 0xFu;
            if ((promotion & 7) > WHITE_KING) {
                // The pawn that reached to becomes the promoted piece.
                (BLACK ? board.blackPawns : board.whitePawns) ^= t;
                *pieceSet[promotion] ^= t;
                board.pieceCount[piece]--;
                board.pieceCount[promotion]++;
                (BLACK ? board.blackPawnMaterial : board.whitePawnMaterial) -= PAWN_VALUE;
                *materialOf[promotion] += VALUE[promotion];
                board.material += SIGNED_VALUE[promotion] - SIGNED_VALUE[piece];
                key ^= hashKeys.pieceKey[to][piece] ^ hashKeys.pieceKey[to][promotion];
                board.square[to] = static_cast<int32_t>(promotion);
            }
        } else if (kind == WHITE_KING) {
            uint8_t& rights = BLACK ? board.castleBlack : board.castleWhite;
            if (rights) {
                if (rights & CASTLE_OO) key ^= BLACK ? hashKeys.blackOOKey : hashKeys.whiteOOKey;
                if (rights & CASTLE_OOO) key ^= BLACK ? hashKeys.blackOOOKey : hashKeys.whiteOOOKey;
                rights = 0;
            }
            if (((word >> 20) & 7u) == WHITE_KING) {
                const bool kingSide = (word & 0x1C0u) == 0x180u;
                const int rookFrom = BLACK ? (kingSide ? H8 : A8) : (kingSide ? H1 : A1);
                const int rookTo = BLACK ? (kingSide ? F8 : D8) : (kingSide ? F1 : D1);
                constexpr unsigned rook = BLACK ? BLACK_ROOK : WHITE_ROOK;
                const BitMap both = squareBit[rookFrom] | squareBit[rookTo];
                (BLACK ? board.blackRooks : board.whiteRooks) ^= both;
                (BLACK ? board.blackPieces : board.whitePieces) ^= both;
                occupied ^= both;
                board.square[rookFrom] = EMPTY;
                board.square[rookTo] = static_cast<int32_t>(rook);
                key ^= hashKeys.pieceKey[rookFrom][rook] ^ hashKeys.pieceKey[rookTo][rook];
            }
        } else {
            if (from == (BLACK ? A8 : A1)) dropRight<BLACK>(CASTLE_OOO, key);
            else if (from == (BLACK ? H8 : H1)) dropRight<BLACK>(CASTLE_OO, key);
        }
    }

    board.occupiedSquares = occupied;
    board.hashKey = key;
    board.epSquare = ep;
    board.fiftyMove = fifty;
    board.sideToMove ^= 1;
    board.linePlies++;
}

// Puts back a piece taken on to (not en passant).
template <bool BLACK>
inline void returnCaptured(unsigned captured, int to, BitMap t) {
    *pieceSet[captured] ^= t;
    (BLACK ? board.whitePieces : board.blackPieces) ^= t;
    board.pieceCount[captured]++;
    *materialOf[captured] += VALUE[captured];
    board.material += SIGNED_VALUE[captured];
    board.square[to] = static_cast<int32_t>(captured);
}

template <bool BLACK>
DRASK_ALWAYS_INLINE void unmakeSide(uint32_t word) {
    const int from = static_cast<int>(word & 0x3Fu);
    const int to = static_cast<int>((word >> 6) & 0x3Fu);
    const unsigned piece = (word >> 12) & 0xFu;
    const unsigned captured = (word >> 16) & 0xFu;
    const BitMap f = squareBit[from], t = squareBit[to], ft = f | t;

    BitMap occupied = board.occupiedSquares ^ ft;
    *pieceSet[piece] ^= ft;
    (BLACK ? board.blackPieces : board.whitePieces) ^= ft;
    board.square[from] = static_cast<int32_t>(piece);
    board.square[to] = EMPTY;

    if (captured != EMPTY) {
        occupied ^= t;
        if ((piece & 7) == WHITE_PAWN && ((word >> 20) & 7u) == WHITE_PAWN) {
            const int c = BLACK ? to + 8 : to - 8;
            const BitMap cb = squareBit[c];
            (BLACK ? board.whitePawns : board.blackPawns) ^= cb;
            (BLACK ? board.whitePieces : board.blackPieces) ^= cb;
            board.square[c] = BLACK ? WHITE_PAWN : BLACK_PAWN;
            board.pieceCount[BLACK ? WHITE_PAWN : BLACK_PAWN]++;
            (BLACK ? board.whitePawnMaterial : board.blackPawnMaterial) += PAWN_VALUE;
            board.material += BLACK ? PAWN_VALUE : -PAWN_VALUE;
            occupied ^= t | cb;
        } else {
            returnCaptured<BLACK>(captured, to, t);
        }
    }

    if ((SPECIAL_KINDS >> (piece & 7)) & 1u) {
        const unsigned kind = piece & 7;
        const unsigned promotion = (word >> 20) & 0xFu;
        if (kind == WHITE_PAWN && (promotion & 7) > WHITE_KING) {
            (BLACK ? board.blackPawns : board.whitePawns) ^= t;
            *pieceSet[promotion] ^= t;
            board.pieceCount[piece]++;
            board.pieceCount[promotion]--;
            (BLACK ? board.blackPawnMaterial : board.whitePawnMaterial) += PAWN_VALUE;
            *materialOf[promotion] -= VALUE[promotion];
            board.material -= SIGNED_VALUE[promotion] - SIGNED_VALUE[piece];
        } else if (kind == WHITE_KING && (promotion & 7) == WHITE_KING) {
            const bool kingSide = (word & 0x1C0u) == 0x180u;
            const int rookFrom = BLACK ? (kingSide ? H8 : A8) : (kingSide ? H1 : A1);
            const int rookTo = BLACK ? (kingSide ? F8 : D8) : (kingSide ? F1 : D1);
            const BitMap both = squareBit[rookFrom] | squareBit[rookTo];
            (BLACK ? board.blackRooks : board.whiteRooks) ^= both;
            (BLACK ? board.blackPieces : board.whitePieces) ^= both;
            occupied ^= both;
            board.square[rookFrom] = BLACK ? BLACK_ROOK : WHITE_ROOK;
            board.square[rookTo] = EMPTY;
        }
    }

    board.occupiedSquares = occupied;
    board.sideToMove ^= 1;
    const GameRecord& record = board.gameLine[--board.linePlies];
    board.castleWhite = record.castleWhite;
    board.castleBlack = record.castleBlack;
    board.epSquare = record.epSquare;
    board.fiftyMove = record.fiftyMove;
    board.hashKey = record.hashKey;
}

}  // namespace moveinline

// The colour bit of the moving piece (bit 15 of the word) picks the side.
inline void makeMoveInline(Move move) {
    if (move.moveInt & 0x8000u) moveinline::makeSide<true>(move.moveInt);
    else moveinline::makeSide<false>(move.moveInt);
}

inline void unmakeMoveInline(Move move) {
    if (move.moveInt & 0x8000u) moveinline::unmakeSide<true>(move.moveInt);
    else moveinline::unmakeSide<false>(move.moveInt);
}
