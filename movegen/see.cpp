#include "movegen/see.h"

#include "board/board.h"
#include "board/tables.h"
#include "movegen/attacksinline.h"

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
#if DRASK_WORD_64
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
#else
// With 32-bit words each 64-bit kind test is a handful of operations, so the few attackers
// are walked instead, each ranked by its kind (the order of the tests above) and square;
// the lowest rank is the cheapest kind's lowest square, as those tests find it.
// CAPTURE_RANK[promotion rank][kind]: pawn, knight, bishop, rook, queen, king; on its
// promotion rank a pawn's recapture makes a queen, so it waits behind the rooks.
constexpr uint8_t CAPTURE_RANK[2][8] = {{7, 0, 6, 1, 7, 2, 3, 5}, {7, 4, 6, 1, 7, 2, 3, 5}};
constexpr unsigned KING_RANK = 6;

int nextCapturer(BitMap attackers, bool white, bool promotionRank) {
    const BitMap own = attackers & (white ? board.whitePieces : board.blackPieces);
    if (!own) return -1;
    const uint8_t* const rank = CAPTURE_RANK[promotionRank ? 1 : 0];
    unsigned best = ~0u;
    forEachSquare(own, [&](int s) {
        const unsigned key = static_cast<unsigned>(rank[board.square[s] & 7]) << 6 | static_cast<unsigned>(s);
        best = key < best ? key : best;
    });
    if ((best >> 6) == KING_RANK && (attackers & (white ? board.blackPieces : board.whitePieces))) return -1;
    return static_cast<int>(best & 63u);
}
#endif

// The slider that the capture from one square along a heading (a directionBetween value)
// uncovered, if any: along the ray from target through that square, the nearest piece that
// has not taken part, when it is a slider moving along that line (straight: rooks and
// queens, else bishops and queens, of both colours). Heading 0 (no line) has an empty ray.
inline BitMap uncoveredSlider(BitMap straight, BitMap diagonal, BitMap remaining, int target, int heading) {
    const BitMap ray = rayOfDirection[heading + 9][target] & remaining;
    const BitMap candidates = (STRAIGHT_DIRECTION[heading + 9] ? straight : diagonal) & ray;
    if (!candidates) return 0;
    const BitMap blockers = ray & board.occupiedSquares;
    const unsigned nearest = heading > 0 ? firstOne(blockers) : lastOne(blockers);
    return candidates & squareBit[nearest];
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
inline BitMap attackersThrough(int target, BitMap occupied, const ExchangeSets& sets) {
    BitMap attackers = (sets.knights & knightAttacks[target]) | (blackPawnAttacks[target] & board.whitePawns) |
                       (whitePawnAttacks[target] & board.blackPawns) | (sets.kings & kingAttacks[target]);
    if (sets.straight & straightLines[target])
        attackers |= (slideFile(target, occupied) | slideRank(target, occupied)) & sets.straight;
    if (sets.diagonal & diagonalLines[target])
        attackers |= (slideDiagA8H1(target, occupied) | slideDiagA1H8(target, occupied)) & sets.diagonal;
    return attackers;
}

BitMap revealNextAttacker(BitMap attackers, BitMap remaining, int target, int heading) {
    if (heading < -9 || heading > 9) return attackers;   // no line
    return attackers | uncoveredSlider(queensAndRooks(), queensAndBishops(), remaining, target, heading);
}

ExchangeSets exchangeSets;

void prepareExchanges() {
    exchangeSets.knights = board.whiteKnights | board.blackKnights;
    exchangeSets.kings = board.whiteKing | board.blackKing;
    exchangeSets.straight = queensAndRooks();
    exchangeSets.diagonal = queensAndBishops();
}

int see(Move move) {
    prepareExchanges();
    return seePrepared(move);
}

int seePrepared(Move move) {
    const ExchangeSets& sets = exchangeSets;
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
    BitMap attackers = attackersThrough(target, board.occupiedSquares & remaining, sets) & remaining;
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
        attackers |= uncoveredSlider(sets.straight, sets.diagonal, remaining, target, directionBetween[target][capturer]);

        n++;
        white = !white;
    }

    // Each side may decline to recapture when that would lose.
    for (int i = n; i >= 1; i--)
        if (gain[i] > -gain[i - 1]) gain[i - 1] = -gain[i];
    return gain[0];
}
