#include "movegen/movegen.h"

#include "board/tables.h"
#include "movegen/attacksinline.h"

int moveBound() {
    const bool white = board.sideToMove == SIDE_WHITE;
    const int pawns = bitCnt(white ? board.whitePawns : board.blackPawns);
    const int knights = bitCnt(white ? board.whiteKnights : board.blackKnights);
    const int bishops = bitCnt(white ? board.whiteBishops : board.blackBishops);
    const int rooks = bitCnt(white ? board.whiteRooks : board.blackRooks);
    const int queens = bitCnt(white ? board.whiteQueens : board.blackQueens);
    const int kings = bitCnt(white ? board.whiteKing : board.blackKing);
    const int byCount = 12 * pawns + 8 * knights + 13 * bishops + 14 * rooks + 27 * queens + 10 * kings;
    return byCount < MOST_MOVES_ANY_PLACEMENT ? byCount : MOST_MOVES_ANY_PLACEMENT;
}

namespace {

constexpr uint32_t moveWord(unsigned from, unsigned to, unsigned piece, unsigned captured, unsigned promotion) {
    return from | (to << 6) | (piece << 12) | (captured << 16) | (promotion << 20);
}

// One move per target of the piece whose from and piece fields are in base, ascending;
// the captured field is what stands on the target (0 for a quiet move). A pass that
// writes only moves to empty squares (QUIET_ONLY) need not read the squares.
template <bool QUIET_ONLY = false>
inline Move* storeTargets(Move* out, uint32_t base, BitMap targets) {
    forEachSquare(targets, [&](int to) {
        const uint32_t captured = QUIET_ONLY ? 0u : static_cast<uint32_t>(board.square[to]);
        out->moveInt = base | (static_cast<uint32_t>(to) << 6) | (captured << 16);
        out++;
    });
    return out;
}

// Which moves a pass writes: all of them, the noisy ones (captures, en passant and every
// promotion), the quiet rest (other pushes, piece moves to empty squares, castling), or
// the answers to a check: all of them but the moves of other pieces than the king to
// squares outside a set (en passant is kept, as mayAnswerCheck keeps it).
enum class GenerationKind { ALL, NOISY, QUIET, ANSWERS };

template <bool BLACK, GenerationKind KIND>
int generateSide(int index, BitMap answers) {
    constexpr bool noisy = KIND != GenerationKind::QUIET;
    constexpr bool quiet = KIND != GenerationKind::NOISY;
    // The targets of every piece but the king lie in this set.
    const BitMap reach = KIND == GenerationKind::ANSWERS ? answers : ~BitMap{0};
    constexpr unsigned pawn = BLACK ? BLACK_PAWN : WHITE_PAWN;
    constexpr unsigned knight = BLACK ? BLACK_KNIGHT : WHITE_KNIGHT;
    constexpr unsigned bishop = BLACK ? BLACK_BISHOP : WHITE_BISHOP;
    constexpr unsigned rook = BLACK ? BLACK_ROOK : WHITE_ROOK;
    constexpr unsigned queen = BLACK ? BLACK_QUEEN : WHITE_QUEEN;
    constexpr unsigned king = BLACK ? BLACK_KING : WHITE_KING;
    constexpr unsigned enemyPawn = BLACK ? WHITE_PAWN : BLACK_PAWN;
    constexpr int startRank = BLACK ? 6 : 1;       // zero-based rank of the double step
    constexpr int lastRank = BLACK ? 1 : 6;        // pawns here promote
    constexpr int epRank = BLACK ? 2 : 5;          // rank an en passant capture reaches
    constexpr int epBehind = BLACK ? 8 : -8;       // from the en passant square to the pawn it takes
    const BitMap* const pawnMoves = BLACK ? blackPawnMoves : whitePawnMoves;
    const BitMap* const pawnDoubleMoves = BLACK ? blackPawnDoubleMoves : whitePawnDoubleMoves;
    const BitMap* const pawnAttacks = BLACK ? blackPawnAttacks : whitePawnAttacks;

    // The squares a piece may move to in this pass.
    const BitMap notOwn = KIND == GenerationKind::ALL || KIND == GenerationKind::ANSWERS
                              ? ~(BLACK ? board.blackPieces : board.whitePieces)
                          : KIND == GenerationKind::NOISY ? (BLACK ? board.whitePieces : board.blackPieces)
                                                          : ~board.occupiedSquares;
    const BitMap pieceTargets = notOwn & reach;
    const BitMap enemy = BLACK ? board.whitePieces : board.blackPieces;
    const BitMap occupied = board.occupiedSquares;
    const BitMap free = ~occupied;
    Move* const first = board.moveStack;
    Move* out = first + index;

    // En passant only onto an empty square of the rank a capture can reach, with the pawn
    // to be taken behind it. A set-up position may name any square; capturing onto an
    // occupied one would leave a piece in the sets that the square array no longer shows.
    const int ep = board.epSquare;
    const bool epPossible = (ep >> 3) == epRank && board.square[ep] == EMPTY && board.square[ep + epBehind] == enemyPawn;
    const BitMap epBit = epPossible && noisy ? squareBit[ep] : 0;
    constexpr BitMap lastRankSet = 0xFFULL << (8 * lastRank);
    const BitMap ownPawns = BLACK ? board.blackPawns : board.whitePawns;
    // A quiet pass skips the pawns before promotion: every move of theirs is a promotion. A
    // noisy pass walks only the pawns before promotion and those that take something (en
    // passant too), found for all pawns at once: the squares from which a pawn of the side
    // attacks a target, one rank behind it and one file aside.
    constexpr BitMap FILE_A = 0x0101010101010101ULL, FILE_H = 0x8080808080808080ULL;
    const BitMap takes = enemy | epBit;
    const BitMap takers = BLACK ? ((takes & ~FILE_H) << 9) | ((takes & ~FILE_A) << 7)
                                : ((takes & ~FILE_A) >> 9) | ((takes & ~FILE_H) >> 7);
    const BitMap pawnSet = KIND == GenerationKind::QUIET   ? ownPawns & ~lastRankSet
                           : KIND == GenerationKind::NOISY ? ownPawns & (takers | lastRankSet)
                                                           : ownPawns;

    forEachSquare(pawnSet, [&](int square) {
        const unsigned from = static_cast<unsigned>(square);
        const bool promoting = static_cast<int>(from >> 3) == lastRank;
        BitMap targets = 0;
        if (quiet || promoting) {
            targets = pawnMoves[from] & free;
            if (quiet && targets && static_cast<int>(from >> 3) == startRank) targets |= pawnDoubleMoves[from] & free;
        }
        if (noisy) targets |= pawnAttacks[from] & enemy;
        targets &= reach;
        const uint32_t base = moveWord(from, 0, pawn, 0, 0);
        if (promoting) {
            while (targets) {
                const unsigned to = firstOne(targets);
                targets &= targets - 1;
                const uint32_t word = base | (to << 6) | (static_cast<uint32_t>(board.square[to]) << 16);
                out[0].moveInt = word | (queen << 20);
                out[1].moveInt = word | (rook << 20);
                out[2].moveInt = word | (bishop << 20);
                out[3].moveInt = word | (knight << 20);
                out += 4;
            }
        } else {
            out = storeTargets<!noisy>(out, base, targets);
        }
        if (pawnAttacks[from] & epBit) (out++)->moveInt = moveWord(from, ep, pawn, enemyPawn, pawn);
    });
    forEachSquare(BLACK ? board.blackKnights : board.whiteKnights, [&](int from) {
        out = storeTargets<!noisy>(out, moveWord(from, 0, knight, 0, 0), knightAttacks[from] & pieceTargets);
    });
    forEachSquare(BLACK ? board.blackBishops : board.whiteBishops, [&](int from) {
        out = storeTargets<!noisy>(out, moveWord(from, 0, bishop, 0, 0),
                                   (slideDiagA1H8(from, occupied) | slideDiagA8H1(from, occupied)) & pieceTargets);
    });
    forEachSquare(BLACK ? board.blackRooks : board.whiteRooks, [&](int from) {
        out = storeTargets<!noisy>(out, moveWord(from, 0, rook, 0, 0),
                                   (slideFile(from, occupied) | slideRank(from, occupied)) & pieceTargets);
    });
    forEachSquare(BLACK ? board.blackQueens : board.whiteQueens, [&](int from) {
        out = storeTargets<!noisy>(out, moveWord(from, 0, queen, 0, 0),
                                   (slideFile(from, occupied) | slideRank(from, occupied) |
                                    slideDiagA1H8(from, occupied) | slideDiagA8H1(from, occupied)) & pieceTargets);
    });
    forEachSquare(BLACK ? board.blackKing : board.whiteKing, [&](int from) {
        out = storeTargets<!noisy>(out, moveWord(from, 0, king, 0, 0), kingAttacks[from] & notOwn);
    });

    // Castling needs the right, the king and that rook on their home squares, the squares
    // between empty and the king's path unattacked. A set-up position may carry a right
    // without its pieces; the right is kept but no castling move is made from it.
    const int rights = quiet ? (BLACK ? board.castleBlack : board.castleWhite) : 0;
    if (rights) {
        constexpr int home = BLACK ? 60 : 4;
        constexpr int cornerOO = home + 3, cornerOOO = home - 4;
        if ((rights & CASTLE_OO) && board.square[home] == static_cast<int>(king) &&
            board.square[cornerOO] == static_cast<int>(rook) && !(occupied & (BLACK ? blackOOEmpty : whiteOOEmpty)) &&
            !squaresAttackedBy<!BLACK>(BLACK ? blackOOSafe : whiteOOSafe))
            *out++ = BLACK ? blackOO : whiteOO;
        if ((rights & CASTLE_OOO) && board.square[home] == static_cast<int>(king) &&
            board.square[cornerOOO] == static_cast<int>(rook) && !(occupied & (BLACK ? blackOOOEmpty : whiteOOOEmpty)) &&
            !squaresAttackedBy<!BLACK>(BLACK ? blackOOOSafe : whiteOOOSafe))
            *out++ = BLACK ? blackOOO : whiteOOO;
    }
    return static_cast<int>(out - first);
}

// The room check and the side to move's pass, the same for every kind of pass.
template <GenerationKind KIND>
int generateOfKind(int index, BitMap answers = 0) {
    if (index < 0 || index > MOVE_STACK_SIZE - MOST_MOVES_ANY_PLACEMENT) {
        if (!moveRoom(index)) return index;
    }
    return board.sideToMove == SIDE_WHITE ? generateSide<false, KIND>(index, answers)
                                          : generateSide<true, KIND>(index, answers);
}

}  // namespace

int generateMoves(int index) { return generateOfKind<GenerationKind::ALL>(index); }
int generateNoisyMoves(int index) { return generateOfKind<GenerationKind::NOISY>(index); }
int generateQuietMoves(int index) { return generateOfKind<GenerationKind::QUIET>(index); }
int generateCheckAnswers(int index, BitMap evasions) {
    return generateOfKind<GenerationKind::ANSWERS>(index, evasions);
}

int generateRootMoves() {
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    for (int p = 2; p < MAX_PLY; p++) board.plyStart[p] = 0;
    return board.plyStart[1];
}

bool isQuietMoveOfPosition(Move move) {
    // The generator's word for a quiet move has nothing above the piece field: no capture,
    // no promotion, castling or en passant mark.
    if (move.moveInt & 0xFFFF0000u) return false;
    const unsigned from = move.moveFrom(), to = move.moveTo();
    const int piece = static_cast<int>(move.movePiece());
    const bool black = board.sideToMove == SIDE_BLACK;
    if (piece == EMPTY || board.square[from] != piece || ((piece & 8) != 0) != black) return false;
    if (board.square[to] != EMPTY) return false;
    const BitMap target = squareBit[to];
    const BitMap occupied = board.occupiedSquares;
    switch (piece & 7) {
    case WHITE_PAWN: {
        // From the rank before promotion every push is a promotion.
        if (static_cast<int>(from >> 3) == (black ? 1 : 6)) return false;
        const BitMap step = (black ? blackPawnMoves : whitePawnMoves)[from];
        if (step & target) return true;
        return ((black ? blackPawnDoubleMoves : whitePawnDoubleMoves)[from] & target) && !(step & occupied);
    }
    case WHITE_KNIGHT:
        return (knightAttacks[from] & target) != 0;
    case WHITE_BISHOP:
        return ((slideDiagA1H8(from, occupied) | slideDiagA8H1(from, occupied)) & target) != 0;
    case WHITE_ROOK:
        return ((slideFile(from, occupied) | slideRank(from, occupied)) & target) != 0;
    case WHITE_QUEEN:
        return ((slideFile(from, occupied) | slideRank(from, occupied) | slideDiagA1H8(from, occupied) |
                 slideDiagA8H1(from, occupied)) & target) != 0;
    case WHITE_KING:
        return (kingAttacks[from] & target) != 0;
    default:
        return false;
    }
}
