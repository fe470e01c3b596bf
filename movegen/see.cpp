#include "movegen/see.h"

#include "board/board.h"
#include "board/tables.h"

namespace {

// One entry for the move examined and one per recapture. Every piece captures at most
// once, so 64 pieces give at most 64 entries; the loop also stops at the end of the list.
constexpr int SEE_GAIN_SIZE = 66;

constexpr int RANK_1_HIGH = 7;
constexpr int RANK_8_LOW = 56;

inline BitMap queensAndRooks() {
    return board.whiteQueens | board.blackQueens | board.whiteRooks | board.blackRooks;
}
inline BitMap queensAndBishops() {
    return board.whiteQueens | board.blackQueens | board.whiteBishops | board.blackBishops;
}

// The square of the least valuable attacker of one colour, or -1 when it has none or when
// only its king is left and an attacker of the other colour would take the king.
// The kinds are tried cheapest first and each set is formed only when it is tried.
int nextCapturer(BitMap attackers, bool white, bool promotionRank) {
    const BitMap own = attackers & (white ? board.whitePieces : board.blackPieces);
    if (!own) return -1;
    const BitMap pawns = white ? board.whitePawns : board.blackPawns;
    BitMap kind;
    // On its promotion rank a pawn's recapture makes a queen, so it waits behind the rooks.
    if (!promotionRank && (kind = own & pawns)) return static_cast<int>(firstOne(kind));
    if ((kind = own & (white ? board.whiteKnights : board.blackKnights))) return static_cast<int>(firstOne(kind));
    if ((kind = own & (white ? board.whiteBishops : board.blackBishops))) return static_cast<int>(firstOne(kind));
    if ((kind = own & (white ? board.whiteRooks : board.blackRooks))) return static_cast<int>(firstOne(kind));
    if (promotionRank && (kind = own & pawns)) return static_cast<int>(firstOne(kind));
    if ((kind = own & (white ? board.whiteQueens : board.blackQueens))) return static_cast<int>(firstOne(kind));
    const BitMap kings = own & (white ? board.whiteKing : board.blackKing);
    const BitMap enemy = attackers & (white ? board.blackPieces : board.whitePieces);
    if (kings && !enemy) return static_cast<int>(firstOne(kings));
    return -1;
}

// The slider that the capture from one square along a heading uncovered, if any: the first
// of the kind that moves along that line behind the pieces that have taken part.
template <int LINE>
inline BitMap uncovered(BitMap candidates, const BitMap* ray, BitMap remaining, int target) {
    const BitMap behind = candidates & ray[target] & remaining;
    if (!behind) return 0;
    // Pieces that have taken part are transparent; the first slider met beyond them joins.
    const BitMap occupied = board.occupiedSquares & remaining;
    const BitMap line = LINE == 0   ? slideDiagA1H8(target, occupied)
                        : LINE == 1 ? slideDiagA8H1(target, occupied)
                        : LINE == 2 ? slideFile(target, occupied)
                                    : slideRank(target, occupied);
    return behind & line;
}

}  // namespace

BitMap attacksTo(int target) {
    const BitMap occupied = board.occupiedSquares;
    return ((board.whiteKnights | board.blackKnights) & knightAttacks[target]) |
           (blackPawnAttacks[target] & board.whitePawns) | (whitePawnAttacks[target] & board.blackPawns) |
           ((board.whiteKing | board.blackKing) & kingAttacks[target]) |
           ((slideFile(target, occupied) | slideRank(target, occupied)) & queensAndRooks()) |
           ((slideDiagA8H1(target, occupied) | slideDiagA1H8(target, occupied)) & queensAndBishops());
}

// The pieces of both colours that attack target with the squares of occupied blocking the
// lines; a line's lookup is made only when a slider of its kind stands on it at all.
inline BitMap attackersThrough(int target, BitMap occupied) {
    BitMap attackers = ((board.whiteKnights | board.blackKnights) & knightAttacks[target]) |
                       (blackPawnAttacks[target] & board.whitePawns) | (whitePawnAttacks[target] & board.blackPawns) |
                       ((board.whiteKing | board.blackKing) & kingAttacks[target]);
    const BitMap straight = queensAndRooks();
    if (straight & (rankAttacks[target][0] | fileAttacks[target][0]))
        attackers |= (slideFile(target, occupied) | slideRank(target, occupied)) & straight;
    const BitMap diagonal = queensAndBishops();
    if (diagonal & (diagA1H8Attacks[target][0] | diagA8H1Attacks[target][0]))
        attackers |= (slideDiagA8H1(target, occupied) | slideDiagA1H8(target, occupied)) & diagonal;
    return attackers;
}

BitMap revealNextAttacker(BitMap attackers, BitMap remaining, int target, int heading) {
    switch (heading) {
        case -9: return attackers | uncovered<0>(queensAndBishops(), raySouthWest, remaining, target);
        case 9: return attackers | uncovered<0>(queensAndBishops(), rayNorthEast, remaining, target);
        case -7: return attackers | uncovered<1>(queensAndBishops(), raySouthEast, remaining, target);
        case 7: return attackers | uncovered<1>(queensAndBishops(), rayNorthWest, remaining, target);
        case -8: return attackers | uncovered<2>(queensAndRooks(), raySouth, remaining, target);
        case 8: return attackers | uncovered<2>(queensAndRooks(), rayNorth, remaining, target);
        case -1: return attackers | uncovered<3>(queensAndRooks(), rayWest, remaining, target);
        case 1: return attackers | uncovered<3>(queensAndRooks(), rayEast, remaining, target);
        default: return attackers;   // no line: nothing stood behind a knight or on the target
    }
}

int see(Move move) {
    const int target = static_cast<int>(move.moveTo());
    const int from = static_cast<int>(move.moveFrom());
    const bool promotionRank = target <= RANK_1_HIGH || target >= RANK_8_LOW;


    int gain[SEE_GAIN_SIZE];
    gain[0] = move.isEnPassant() ? PAWN_VALUE : pieceValues[board.square[target]];
    int onTarget = pieceValues[board.square[from]];
    if (promotionRank && (board.square[from] & 7) == WHITE_PAWN) {
        const int promotionGain = pieceValues[move.movePromotion()] - PAWN_VALUE;
        gain[0] += promotionGain;
        onTarget += promotionGain;
    }

    // The attackers once the mover has left its square: with that square empty the slider
    // behind it, if any, is found by the lookups themselves. Most captures a search tries meet
    // no recapture at all, and then the exchange is the first gain.
    BitMap remaining = ~squareBit[from];
    BitMap attackers = attackersThrough(target, board.occupiedSquares & remaining) & remaining;
    if (!(attackers & (board.sideToMove == SIDE_WHITE ? board.blackPieces : board.whitePieces))) return gain[0];

    bool white = board.sideToMove != SIDE_WHITE;   // the side that recaptures first
    int n = 0;
    while (attackers && n + 1 < SEE_GAIN_SIZE) {
        const bool ownPromotionRank = white ? target >= RANK_8_LOW : target <= RANK_1_HIGH;
        const int capturer = nextCapturer(attackers, white, ownPromotionRank);
        if (capturer < 0) break;

        gain[n + 1] = onTarget - gain[n];
        onTarget = pieceValues[board.square[capturer]];
        if (promotionRank && (board.square[capturer] & 7) == WHITE_PAWN) {
            gain[n + 1] += QUEEN_VALUE - PAWN_VALUE;
            onTarget = QUEEN_VALUE;
        }

        attackers &= ~squareBit[capturer];
        remaining &= ~squareBit[capturer];
        if (directionBetween[target][capturer] != 0)
            attackers = revealNextAttacker(attackers, remaining, target, directionBetween[target][capturer]);

        n++;
        white = !white;
    }

    // Each side may decline to recapture when that would lose.
    for (int i = n; i >= 1; i--)
        if (gain[i] > -gain[i - 1]) gain[i - 1] = -gain[i];
    return gain[0];
}
