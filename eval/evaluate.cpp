#include "eval/evaluate.h"

#include "board/board.h"
#include "board/tables.h"
#include "eval/evalterms.h"
#include "eval/pstables.h"

// Bonus by king distance (0..7) from the piece to a king; the same tables serve both colours.
const int queenNearKing[8] = {0, 10, 8, 5, 4, 0, 0, 0};
const int rookNearKing[8] = {0, 7, 5, 4, 3, 0, 0, 0};
const int bishopNearKing[8] = {0, 5, 4, 3, 2, 1, 0, 0};
const int knightNearKing[8] = {0, 4, 4, 0, 0, 0, 0, 0};
const int pawnNearEnemyKing[8] = {0, 2, 1, 0, 0, 0, 0, 0};
const int pawnNearOwnKing[8] = {0, 8, 4, 2, 0, 0, 0, 0};   // endgame only

int SHIELD_FAR_BONUS = 4;
int SHIELD_NEAR_BONUS = 9;
int ROOK_BEHIND_PASSER_BONUS = 20;
int BISHOP_PAIR_BONUS = 20;
int PASSED_PAWN_BONUS = 20;
int BACKWARD_PAWN_PENALTY = 8;
int ISOLATED_PAWN_PENALTY = 20;
int DOUBLED_PAWN_PENALTY = 10;

int DRAW_SCORE = 0;

namespace {

// A side with this many units or fewer puts the game in its endgame.
constexpr int ENDGAME_UNITS = 14;

// The terms of the pawns and of the king's square and shelter, kept for the pawn sets, king
// squares and phase they were computed for. An entry is used only when all of these are
// equal, so a cached score is the score computing it again would give; the table only
// saves the work (most moves of a search leave pawns and kings where they stand).
// The pawn sets apart: side by side GCC's vectorizer joined them into one store through the
// stack on i686 (two stalls at every miss).
struct PawnTerms {
    BitMap whitePawns;
    int32_t score;
    uint32_t kings;   // pawnCacheTag of the entry; 0 for an empty one
    BitMap blackPawns;
    BitMap whitePassers, blackPassers;   // the passed pawns of each side
};
static_assert(sizeof(PawnTerms) == 40, "a cache entry is five 64-bit words");

constexpr int PAWN_CACHE_BITS = 12;
PawnTerms pawnCache[1 << PAWN_CACHE_BITS];

// The weights the cached terms were computed with. They are variables (tests and tuning
// change them between evaluations), so every evaluation compares them first and a change
// empties the cache. The piece-square tables change only in initPieceSquareTables, which
// empties it itself.
struct PawnWeights {
    int shieldFar, shieldNear, passed, backward, isolated, doubled;
};
PawnWeights cachedWeights;

inline void keepCacheToWeights() {
    const PawnWeights& w = cachedWeights;
    // One test for all six (a change is rare).
    if ((w.shieldFar ^ SHIELD_FAR_BONUS) | (w.shieldNear ^ SHIELD_NEAR_BONUS) | (w.passed ^ PASSED_PAWN_BONUS) |
        (w.backward ^ BACKWARD_PAWN_PENALTY) | (w.isolated ^ ISOLATED_PAWN_PENALTY) | (w.doubled ^ DOUBLED_PAWN_PENALTY))
        clearPawnCache();
}

// Never 0: bit 13 is set in every tag.
inline uint32_t pawnCacheTag(int wk, int bk, bool endgame) {
    return static_cast<uint32_t>(wk) | static_cast<uint32_t>(bk) << 6 | (endgame ? 1u : 0u) << 12 | 1u << 13;
}

// The pawn terms (a miss of the cache), like the draw test (no pawns on the board), are rare
// at a node; kept out of evaluate, they leave its registers to the path every node takes
// (drask32 5% faster).
// Sections 4 and 9 (White's pawns and king) and the same for Black from section 10: they
// read nothing but the two pawn sets, the two king squares and the phase.
DRASK_NOINLINE void computePawnTerms(PawnTerms& entry, int wk, int bk, bool endgame) {
    int score = 0;
    BitMap whitePassers = 0, blackPassers = 0;
    // 4. White pawns. White's passed and isolated terms double in the endgame; Black's do not.
    forEachSquare(board.whitePawns, [&](int s) {
        score += pawnTableWhite[s] + pawnNearEnemyKing[distance[s][bk]];
        if (endgame) score += pawnNearOwnKing[distance[s][wk]];
        if (isPassedWhite(s, board.blackPawns)) {
            score += endgame ? 2 * PASSED_PAWN_BONUS : PASSED_PAWN_BONUS;
            whitePassers |= squareBit[s];
        }
        if (isDoubled(s, board.whitePawns)) score -= DOUBLED_PAWN_PENALTY;
        if (isIsolatedWhite(s, board.whitePawns)) {
            score -= endgame ? 2 * ISOLATED_PAWN_PENALTY : ISOLATED_PAWN_PENALTY;
        } else if (isBackwardWhite(s, board.whitePawns, board.blackPawns)) {
            score -= BACKWARD_PAWN_PENALTY;
        }
    });

    // 9. White king.
    if (endgame) {
        score += kingEndTableWhite[wk];
    } else {
        score += kingTableWhite[wk] + SHIELD_NEAR_BONUS * bitCnt(kingShieldNearWhite[wk] & board.whitePawns) +
                 SHIELD_FAR_BONUS * bitCnt(kingShieldFarWhite[wk] & board.whitePawns);
    }

    // Black's pawns and king, from section 10: every term subtracted.
    forEachSquare(board.blackPawns, [&](int s) {
        score -= pawnTableBlack[s] + pawnNearEnemyKing[distance[s][wk]];
        if (endgame) score -= pawnNearOwnKing[distance[s][bk]];
        if (isPassedBlack(s, board.whitePawns)) {
            score -= PASSED_PAWN_BONUS;
            blackPassers |= squareBit[s];
        }
        if (isDoubled(s, board.blackPawns)) score += DOUBLED_PAWN_PENALTY;
        if (isIsolatedBlack(s, board.blackPawns)) {
            score += ISOLATED_PAWN_PENALTY;
        } else if (isBackwardBlack(s, board.whitePawns, board.blackPawns)) {
            score += BACKWARD_PAWN_PENALTY;
        }
    });

    if (endgame) {
        score -= kingEndTableBlack[bk];
    } else {
        score -= kingTableBlack[bk] + SHIELD_NEAR_BONUS * bitCnt(kingShieldNearBlack[bk] & board.blackPawns) +
                 SHIELD_FAR_BONUS * bitCnt(kingShieldFarBlack[bk] & board.blackPawns);
    }

    entry.whitePawns = board.whitePawns;
    entry.blackPawns = board.blackPawns;
    entry.score = score;
    entry.kings = pawnCacheTag(wk, bk, endgame);
    entry.whitePassers = whitePassers;
    entry.blackPassers = blackPassers;
}

const PawnTerms& pawnTerms(int wk, int bk, bool endgame) {
    keepCacheToWeights();
    const uint32_t tag = pawnCacheTag(wk, bk, endgame);
    const BitMap whitePawns = board.whitePawns, blackPawns = board.blackPawns;
    PawnTerms& entry = pawnCache[pawnCacheSlot(whitePawns, blackPawns, tag, PAWN_CACHE_BITS)];
    if (entry.kings != tag || entry.whitePawns != whitePawns || entry.blackPawns != blackPawns)
        computePawnTerms(entry, wk, bk, endgame);
    return entry;
}

}  // namespace

void clearPawnCache() {
    for (PawnTerms& entry : pawnCache) entry = PawnTerms{};
    cachedWeights = {SHIELD_FAR_BONUS, SHIELD_NEAR_BONUS, PASSED_PAWN_BONUS, BACKWARD_PAWN_PENALTY,
                     ISOLATED_PAWN_PENALTY, DOUBLED_PAWN_PENALTY};
}

int evaluate() {
    const bool whiteToMove = board.sideToMove == SIDE_WHITE;
    // A missing king reads as h8, the answer firstOne gives for an empty set.
    const int wk = static_cast<int>(firstOne(board.whiteKing));
    const int bk = static_cast<int>(firstOne(board.blackKing));

    // Kept by makeMove and the position set-up: the same as bitCnt of each set.
    const int32_t* const count = board.pieceCount;
    const int whitePawnCount = count[WHITE_PAWN], blackPawnCount = count[BLACK_PAWN];
    const int whiteKnightCount = count[WHITE_KNIGHT], blackKnightCount = count[BLACK_KNIGHT];
    const int whiteBishopCount = count[WHITE_BISHOP], blackBishopCount = count[BLACK_BISHOP];
    const int whiteRookCount = count[WHITE_ROOK], blackRookCount = count[BLACK_ROOK];
    const int whiteQueenCount = count[WHITE_QUEEN], blackQueenCount = count[BLACK_QUEEN];
    const int unitsWhite = KNIGHT_UNITS * whiteKnightCount + BISHOP_UNITS * whiteBishopCount +
                           ROOK_UNITS * whiteRookCount + QUEEN_UNITS * whiteQueenCount;
    const int unitsBlack = KNIGHT_UNITS * blackKnightCount + BISHOP_UNITS * blackBishopCount +
                           ROOK_UNITS * blackRookCount + QUEEN_UNITS * blackQueenCount;

    // 1. Draws.
    if (whitePawnCount == 0 && blackPawnCount == 0 && isRecognisedDraw(unitsWhite, unitsBlack))
        return whiteToMove ? DRAW_SCORE : -DRAW_SCORE;

    int score = board.material;

    // 2. Material imbalance: the side ahead in units gains, more so with fewer enemy pieces left.
    const int totalWhite = whitePawnCount + unitsWhite, totalBlack = blackPawnCount + unitsBlack;
    const int piecesWhite = whitePawnCount + whiteKnightCount + whiteBishopCount + whiteRookCount + whiteQueenCount;
    const int piecesBlack = blackPawnCount + blackKnightCount + blackBishopCount + blackRookCount + blackQueenCount;
    if (totalWhite > totalBlack) score += 45 + 3 * piecesWhite - 6 * piecesBlack;
    if (totalBlack > totalWhite) score -= 45 + 3 * piecesBlack - 6 * piecesWhite;

    // 3. Phase.
    const bool endgame = unitsWhite <= ENDGAME_UNITS || unitsBlack <= ENDGAME_UNITS;

    // 4., 9. and the pawns and king of 10.: from the cache, or computed and kept there.
    const PawnTerms& pawns = pawnTerms(wk, bk, endgame);
    score += pawns.score;
    const BitMap whitePassers = pawns.whitePassers, blackPassers = pawns.blackPassers;

    // 5. White knights.
    forEachSquare(board.whiteKnights, [&](int s) {
        score += knightTableWhite[s] + knightNearKing[distance[s][bk]];
    });

    // 6. White bishops.
    if (onBothColours(board.whiteBishops)) score += BISHOP_PAIR_BONUS;
    forEachSquare(board.whiteBishops, [&](int s) {
        score += bishopTableWhite[s] + bishopNearKing[distance[s][bk]];
    });

    // 7. White rooks, with a bonus below the most advanced own passed pawn of their file:
    // below it when any own passer of the file stands above the rook.
    forEachSquare(board.whiteRooks, [&](int s) {
        score += rookTableWhite[s] + rookNearKing[distance[s][bk]];
        if (whitePassers & rayNorth[s]) score += ROOK_BEHIND_PASSER_BONUS;
    });

    // 8. White queens.
    forEachSquare(board.whiteQueens, [&](int s) {
        score += queenTableWhite[s] + queenNearKing[distance[s][bk]];
    });

    // 10. Black, every term subtracted.
    forEachSquare(board.blackKnights, [&](int s) {
        score -= knightTableBlack[s] + knightNearKing[distance[s][wk]];
    });

    if (onBothColours(board.blackBishops)) score -= BISHOP_PAIR_BONUS;
    forEachSquare(board.blackBishops, [&](int s) {
        score -= bishopTableBlack[s] + bishopNearKing[distance[s][wk]];
    });

    // Black rooks earn the bonus above the most advanced black passed pawn of their file.
    forEachSquare(board.blackRooks, [&](int s) {
        score -= rookTableBlack[s] + rookNearKing[distance[s][wk]];
        if (blackPassers & raySouth[s]) score -= ROOK_BEHIND_PASSER_BONUS;
    });

    forEachSquare(board.blackQueens, [&](int s) {
        score -= queenTableBlack[s] + queenNearKing[distance[s][wk]];
    });

    // 11. From the side to move's point of view.
    return whiteToMove ? score : -score;
}
