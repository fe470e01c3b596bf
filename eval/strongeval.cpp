#include "eval/strongeval.h"

#include <array>
#include <cstdint>
#include "board/board.h"
#include "board/hashkeys.h"
#include "board/nullmove.h"
#include "board/tables.h"
#include "eval/evalterms.h"
#include "eval/evaluate.h"
#include "eval/pstables.h"
#include "eval/strongweights.h"
#include "util/platform.h"

uint64_t strongEvalCache[1 << STRONG_EVAL_CACHE_BITS];

const char* const evalTermNames[TERM_COUNT] = {
    "Material", "Piece squares", "Pawns", "Passed pawns", "Knights", "Bishops",
    "Rooks", "Queens", "Mobility", "King safety", "Threats", "Tempo"};

namespace {

constexpr BitMap FILE_A = 0x0101010101010101ULL;
constexpr BitMap FILE_H = FILE_A << 7;
constexpr BitMap RANK_1 = 0xFFULL;
// The whole file of each square (one load where a shift would take three instructions).
constexpr std::array<BitMap, 64> FILE_OF = [] {
    std::array<BitMap, 64> files{};
    for (int s = 0; s < 64; s++) files[s] = FILE_A << (s & 7);
    return files;
}();

// Kinds as the weight arrays index them.
constexpr int PAWN = 0, KNIGHT = 1, BISHOP = 2, ROOK = 3, QUEEN = 4;

// Danger units of a king attack are held below this, so that their square stays far from
// the packed halves' bounds.
constexpr int KING_DANGER_CAP = 100;

template <int US>
inline int relativeRank(int s) {
    return US == SIDE_WHITE ? s >> 3 : 7 - (s >> 3);
}
template <int US>
inline BitMap pawnAttackSet(BitMap pawns) {
    return US == SIDE_WHITE ? ((pawns << 9) & ~FILE_A) | ((pawns << 7) & ~FILE_H)
                            : ((pawns >> 7) & ~FILE_A) | ((pawns >> 9) & ~FILE_H);
}
// The squares from which a pawn of side US attacks s.
template <int US>
inline BitMap pawnAttackersOf(int s) {
    return US == SIDE_WHITE ? blackPawnAttacks[s] : whitePawnAttacks[s];
}
template <int US>
inline BitMap forwardRay(int s) {
    return US == SIDE_WHITE ? rayNorth[s] : raySouth[s];
}

inline BitMap bishopReach(int s, BitMap occupied) { return slideDiagA1H8(s, occupied) | slideDiagA8H1(s, occupied); }
inline BitMap rookReach(int s, BitMap occupied) { return slideRank(s, occupied) | slideFile(s, occupied); }

// The pieces of a side by kind, read from the board where they are asked for (a copy of
// them all would cost its stores on every evaluation).
inline BitMap pawnsOf(int side) { return side == SIDE_WHITE ? board.whitePawns : board.blackPawns; }
inline BitMap knightsOf(int side) { return side == SIDE_WHITE ? board.whiteKnights : board.blackKnights; }
inline BitMap bishopsOf(int side) { return side == SIDE_WHITE ? board.whiteBishops : board.blackBishops; }
inline BitMap rooksOf(int side) { return side == SIDE_WHITE ? board.whiteRooks : board.blackRooks; }
inline BitMap queensOf(int side) { return side == SIDE_WHITE ? board.whiteQueens : board.blackQueens; }
inline BitMap sidePiecesOf(int side) { return side == SIDE_WHITE ? board.whitePieces : board.blackPieces; }

// The king squares, found once an evaluation.
struct Sides {
    int king[2];
};

// The terms that read only the pawn sets: structure, the passed pawns' rank bonus and the
// pawns' piece-square values; and the passed pawns themselves.
struct PawnTerms {
    Score structure[2], passed[2], squares[2];
    BitMap passers[2];
};

// The terms that read the pawn sets and the two king squares: the pawns' nearness to
// either king and the king's shelter. Kept apart from the pawn-only ones, so that a king
// move leaves those cached.
struct KingTerms {
    Score nearness[2], shelter[2];
};

// The cached forms hold the sum of White's terms minus Black's (Score addition is exact).
// An entry is used only when the pawns (and the kings) equal its own. An empty pawn entry
// is that of no pawns at all, which is right for them: nothing to count, no passers.
struct StrongPawnEntry {
    BitMap pawns[2];
    BitMap passers[2];
    BitMap attacks[2];   // the squares each side's pawns attack
    Score score;
};
struct StrongKingEntry {
    BitMap pawns[2];
    uint32_t tag;   // king squares; 0 for an empty entry
    Score score;
};
static_assert(sizeof(StrongKingEntry) == 24, "king entry layout");

// Small on purpose, as is the whole-evaluation cache below: the three together (224 KB,
// 96 KB and 64 KB) stay in the processor's 1 MB second-level cache beside the search's
// other tables. Four times as large they missed less often but pushed the rest out: the
// search ran up to 10% slower, the more so the busier the machine's shared cache was.
constexpr int STRONG_PAWN_CACHE_BITS = 12;
constexpr int STRONG_KING_CACHE_BITS = 12;
StrongPawnEntry strongPawnCache[1 << STRONG_PAWN_CACHE_BITS];
StrongKingEntry strongKingCache[1 << STRONG_KING_CACHE_BITS];

inline uint32_t strongKingTag(int wk, int bk) {
    return static_cast<uint32_t>(wk) | static_cast<uint32_t>(bk) << 6 | 1u << 13;
}
// The entries of the pawn sets given, and of those with the king squares of the tag.
inline StrongPawnEntry& strongPawnEntryOf(BitMap white, BitMap black) {
    return strongPawnCache[pawnCacheSlot(white, black, 0, STRONG_PAWN_CACHE_BITS)];
}
inline StrongKingEntry& strongKingEntryOf(BitMap white, BitMap black, uint32_t tag) {
    return strongKingCache[pawnCacheSlot(white, black, tag, STRONG_KING_CACHE_BITS)];
}

template <int US>
void pawnTermsOf(PawnTerms& t) {
    constexpr int THEM = US ^ 1;
    const StrongWeights& w = strongWeights;
    const BitMap own = pawnsOf(US), their = pawnsOf(THEM);
    Score structure = 0, passed = 0;
    int squares = 0;   // the same for both halves: packed once at the end
    BitMap passers = 0;
    forEachSquare(own, [&](int s) {
        const int pst = US == SIDE_WHITE ? pawnTableWhite[s] : pawnTableBlack[s];
        squares += pst;
        const bool isPassed = US == SIDE_WHITE ? isPassedWhite(s, their) : isPassedBlack(s, their);
        if (isPassed) {
            passers |= squareBit[s];
            passed += w.passedRank[relativeRank<US>(s)];
        }
        if (isDoubled(s, own)) structure += w.pawnDoubled;
        const bool isolated = US == SIDE_WHITE ? isIsolatedWhite(s, own) : isIsolatedBlack(s, own);
        if (isolated) structure += w.pawnIsolated;
        else if (US == SIDE_WHITE ? isBackwardWhite(s, own, their) : isBackwardBlack(s, their, own))
            structure += w.pawnBackward;
        if (pawnAttackersOf<US>(s) & own) structure += w.pawnSupported;
        const BitMap beside = ((squareBit[s] << 1) & ~FILE_A) | ((squareBit[s] >> 1) & ~FILE_H);
        if (beside & own) structure += w.pawnPhalanx;
    });
    t.passers[US] = passers;
    t.structure[US] = structure;
    t.passed[US] = passed;
    t.squares[US] = S(squares, squares);
}

// The number of squares of a set: with the processor's instruction where the caller is
// compiled for it (see evaluateFull), otherwise by bitCnt.
template <bool POPCOUNT>
DRASK_ALWAYS_INLINE inline int countOf(BitMap set) {
    if constexpr (POPCOUNT) return __builtin_popcountll(set);
    else return bitCnt(set);
}

template <int US, bool POPCOUNT>
DRASK_ALWAYS_INLINE inline void kingTermsOf(KingTerms& t, const Sides& sides) {
    constexpr int THEM = US ^ 1;
    const StrongWeights& w = strongWeights;
    const BitMap own = pawnsOf(US), their = pawnsOf(THEM);
    const int ownKing = sides.king[US], theirKing = sides.king[THEM];
    // The nearness values summed apart and packed once (packed sums add exactly).
    int toEnemy = 0, toOwn = 0;
    forEachSquare(own, [&](int s) {
        toEnemy += pawnNearEnemyKing[distance[s][theirKing]];
        toOwn += pawnNearOwnKing[distance[s][ownKing]];
    });
    const Score nearness = S(toEnemy, toEnemy) + S(0, toOwn);
    Score shelter = 0;

    // The king's shelter: the shield squares of the classic term, then per file at the king
    // (moved inward on an edge file) the nearest enemy pawn before it and the open files.
    const BitMap near = US == SIDE_WHITE ? kingShieldNearWhite[ownKing] : kingShieldNearBlack[ownKing];
    const BitMap far = US == SIDE_WHITE ? kingShieldFarWhite[ownKing] : kingShieldFarBlack[ownKing];
    shelter += w.shieldNear * countOf<POPCOUNT>(near & own) + w.shieldFar * countOf<POPCOUNT>(far & own);
    const int kingFile = ownKing & 7;
    const int centre = kingFile == 0 ? 1 : (kingFile == 7 ? 6 : kingFile);
    for (int f = centre - 1; f <= centre + 1; f++) {
        const BitMap file = FILE_A << f;
        if (!(file & own)) shelter += (file & their) ? w.kingHalfOpenFile : w.kingOpenFile;
        const BitMap storm = file & their & forwardRay<US>((ownKing & ~7) | f);
        if (storm) {
            const int nearest = static_cast<int>(US == SIDE_WHITE ? firstOne(storm) : lastOne(storm));
            const int steps = relativeRank<US>(nearest) - relativeRank<US>(ownKing);
            shelter += w.pawnStorm[steps & 7];
        }
    }
    t.nearness[US] = nearness;
    t.shelter[US] = shelter;
}

// Out of line: asked on cache misses only, they would crowd the registers of the rest.
DRASK_NOINLINE void computeStrongPawnEntry(StrongPawnEntry& e) {
    PawnTerms t;
    pawnTermsOf<SIDE_WHITE>(t);
    pawnTermsOf<SIDE_BLACK>(t);
    e.pawns[0] = pawnsOf(SIDE_WHITE);
    e.pawns[1] = pawnsOf(SIDE_BLACK);
    e.passers[0] = t.passers[0];
    e.passers[1] = t.passers[1];
    e.attacks[0] = pawnAttackSet<SIDE_WHITE>(pawnsOf(SIDE_WHITE));
    e.attacks[1] = pawnAttackSet<SIDE_BLACK>(pawnsOf(SIDE_BLACK));
    e.score = (t.structure[0] + t.passed[0] + t.squares[0]) - (t.structure[1] + t.passed[1] + t.squares[1]);
}

template <bool POPCOUNT>
DRASK_ALWAYS_INLINE inline void fillStrongKingEntry(StrongKingEntry& e, const Sides& sides, uint32_t tag) {
    KingTerms t;
    kingTermsOf<SIDE_WHITE, POPCOUNT>(t, sides);
    kingTermsOf<SIDE_BLACK, POPCOUNT>(t, sides);
    e.pawns[0] = pawnsOf(SIDE_WHITE);
    e.pawns[1] = pawnsOf(SIDE_BLACK);
    e.tag = tag;
    e.score = (t.nearness[0] + t.shelter[0]) - (t.nearness[1] + t.shelter[1]);
}
DRASK_NOINLINE void computeStrongKingEntry(StrongKingEntry& e, const Sides& sides, uint32_t tag) {
    fillStrongKingEntry<false>(e, sides, tag);
}
// The king entry's fill for the evaluation built with the population count instruction
// (see evaluateFull): its shield counts by the instruction too.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define DRASK_POPCOUNT_BUILD 1
__attribute__((target("popcnt"))) DRASK_NOINLINE void computeStrongKingEntryWithPopcount(StrongKingEntry& e,
                                                                                       const Sides& sides,
                                                                                       uint32_t tag) {
    fillStrongKingEntry<true>(e, sides, tag);
}
#else
#define DRASK_POPCOUNT_BUILD 0
inline void computeStrongKingEntryWithPopcount(StrongKingEntry& e, const Sides& sides, uint32_t tag) {
    computeStrongKingEntry(e, sides, tag);
}
#endif

// Everything one side's pieces attack, by kind, and what the side's king safety and threats
// need of the other side.
struct Attacks {
    BitMap byKind[QUEEN + 1];   // pawns to queens; the king's reach is only in all
    BitMap all;
    int kingAttackers;    // pieces of this side reaching the enemy king's zone
    int kingDanger;       // their danger units
};

// White's terms minus Black's as one running sum; the trace keeps them apart as well.
template <bool TRACE>
struct Accumulator {
    Score total = 0;
    EvalTrace* trace;
    void add(int us, EvalTerm term, Score s) {
        total += us == SIDE_WHITE ? s : -s;
        if constexpr (TRACE) trace->terms[term][us] += s;
    }
};

// Pieces, mobility, outposts, rook files and the king attack of side US.
template <int US, bool TRACE, bool POPCOUNT>
void piecesOf(const Sides& sides, const BitMap (&passers)[2], Attacks (&att)[2], Accumulator<TRACE>& acc) {
    constexpr int THEM = US ^ 1;
    const StrongWeights& w = strongWeights;
    const int theirKing = sides.king[THEM];
    const BitMap theirPawnAttacks = att[THEM].byKind[PAWN];
    const BitMap mobilityArea = ~(pawnsOf(US) | squareBit[sides.king[US]] | theirPawnAttacks);
    const BitMap kingZone = kingAttacks[theirKing] | squareBit[theirKing];
    const BitMap ownPawnAttacks = att[US].byKind[PAWN];
    // Gathered here and written to att[US], every field of it but the pawns' reach (which
    // the caller sets); each kind's reach as soon as its walk ends, so that it holds no
    // register through the walks after it.
    Attacks& mine = att[US];
    BitMap all = ownPawnAttacks | kingAttacks[sides.king[US]];
    // The danger units: each attacker's own, and the zone squares they hit all weighed once
    // (a plain sum: the same as weighing them piece by piece).
    int kingAttackers = 0, kingDanger = 0, zoneHits = 0;
    // The pieces' table values and nearness to the enemy king, the same for both halves:
    // summed as plain values and packed once with the king's.
    int squares = 0;
    auto kingAttack = [&](BitMap reach, int kind) {
        const BitMap hits = reach & kingZone;
        if (!hits) return;
        kingAttackers++;
        kingDanger += mgOf(w.kingAttackUnits[kind - KNIGHT]);
        zoneHits += countOf<POPCOUNT>(hits);
    };
    // Knights and bishops on a square no enemy pawn can ever attack, defended by a pawn,
    // on ranks 4 to 6 seen from their side.
    const BitMap ranksFourToSix = US == SIDE_WHITE ? RANK_1 << 24 | RANK_1 << 32 | RANK_1 << 40
                                                   : RANK_1 << 16 | RANK_1 << 24 | RANK_1 << 32;
    // Walked apart from the piece walks: most positions have no minor piece so defended.
    const BitMap defendedMinors = ownPawnAttacks & ranksFourToSix & (knightsOf(US) | bishopsOf(US));
    if (defendedMinors) {
        forEachSquare(defendedMinors, [&](int s) {
            const BitMap span = (US == SIDE_WHITE ? passedWhite[s] : passedBlack[s]) & ~fileMask[s];
            if (span & pawnsOf(THEM)) return;
            if (hasSquare(knightsOf(US), static_cast<unsigned>(s))) acc.add(US, TERM_KNIGHTS, w.knightOutpost);
            else acc.add(US, TERM_BISHOPS, w.bishopOutpost);
        });
    }

    BitMap knightsReach = 0;
    forEachSquare(knightsOf(US), [&](int s) {
        const int pst = US == SIDE_WHITE ? knightTableWhite[s] : knightTableBlack[s];
        const int nearness = knightNearKing[distance[s][theirKing]];
        squares += pst + nearness;
        const BitMap reach = knightAttacks[s];
        knightsReach |= reach;
        acc.add(US, TERM_MOBILITY, w.knightMobility[countOf<POPCOUNT>(reach & mobilityArea)]);
        kingAttack(reach, KNIGHT);
    });
    mine.byKind[KNIGHT] = knightsReach;
    all |= knightsReach;

    if (onBothColours(bishopsOf(US))) acc.add(US, TERM_BISHOPS, w.bishopPair);
    BitMap bishopsReach = 0;
    forEachSquare(bishopsOf(US), [&](int s) {
        const int pst = US == SIDE_WHITE ? bishopTableWhite[s] : bishopTableBlack[s];
        const int nearness = bishopNearKing[distance[s][theirKing]];
        squares += pst + nearness;
        const BitMap reach = bishopReach(s, board.occupiedSquares);
        bishopsReach |= reach;
        acc.add(US, TERM_MOBILITY, w.bishopMobility[countOf<POPCOUNT>(reach & mobilityArea)]);
        kingAttack(reach, BISHOP);
    });
    mine.byKind[BISHOP] = bishopsReach;
    all |= bishopsReach;

    const BitMap seventh = US == SIDE_WHITE ? RANK_1 << 48 : RANK_1 << 8;
    const BitMap eighth = US == SIDE_WHITE ? RANK_1 << 56 : RANK_1;
    BitMap rooksReach = 0;
    forEachSquare(rooksOf(US), [&](int s) {
        const int pst = US == SIDE_WHITE ? rookTableWhite[s] : rookTableBlack[s];
        const int nearness = rookNearKing[distance[s][theirKing]];
        squares += pst + nearness;
        const BitMap reach = rookReach(s, board.occupiedSquares);
        rooksReach |= reach;
        acc.add(US, TERM_MOBILITY, w.rookMobility[countOf<POPCOUNT>(reach & mobilityArea)]);
        const BitMap file = FILE_OF[s];
        if (!(file & pawnsOf(US)))
            acc.add(US, TERM_ROOKS, (file & pawnsOf(THEM)) ? w.rookHalfOpenFile : w.rookOpenFile);
        kingAttack(reach, ROOK);
    });
    mine.byKind[ROOK] = rooksReach;
    all |= rooksReach;
    // The rooks on the seventh rank and those below an own passed pawn of their file (as in
    // the classic evaluation), counted as sets: most positions have neither.
    const BitMap rooksOnSeventh = rooksOf(US) & seventh;
    if (rooksOnSeventh && ((pawnsOf(THEM) & seventh) || (squareBit[theirKing] & eighth)))
        acc.add(US, TERM_ROOKS, w.rookSeventh * countOf<POPCOUNT>(rooksOnSeventh));
    if (passers[US] && rooksOf(US)) {
        // The squares below the passers on their files: the passers filled backwards (their
        // own squares in the fill hold pawns, never rooks).
        BitMap below = passers[US];
        if constexpr (US == SIDE_WHITE) {
            below |= below >> 8;
            below |= below >> 16;
            below |= below >> 32;
        } else {
            below |= below << 8;
            below |= below << 16;
            below |= below << 32;
        }
        if (rooksOf(US) & below) acc.add(US, TERM_ROOKS, w.rookBehindPasser * countOf<POPCOUNT>(rooksOf(US) & below));
    }

    BitMap queensReach = 0;
    forEachSquare(queensOf(US), [&](int s) {
        const int pst = US == SIDE_WHITE ? queenTableWhite[s] : queenTableBlack[s];
        const int nearness = queenNearKing[distance[s][theirKing]];
        squares += pst + nearness;
        const BitMap reach = bishopReach(s, board.occupiedSquares) | rookReach(s, board.occupiedSquares);
        queensReach |= reach;
        acc.add(US, TERM_MOBILITY, w.queenMobility[countOf<POPCOUNT>(reach & mobilityArea)]);
        kingAttack(reach, QUEEN);
    });
    mine.byKind[QUEEN] = queensReach;
    all |= queensReach;

    const int ownKing = sides.king[US];
    const int kingMg = US == SIDE_WHITE ? kingTableWhite[ownKing] : kingTableBlack[ownKing];
    const int kingEg = US == SIDE_WHITE ? kingEndTableWhite[ownKing] : kingEndTableBlack[ownKing];
    acc.add(US, TERM_PIECE_SQUARES, S(squares + kingMg, squares + kingEg));

    mine.kingAttackers = kingAttackers;
    mine.kingDanger = kingDanger + mgOf(w.kingZoneAttack) * zoneHits;
    mine.all = all;
}

// The kind, as the threat weights index it, of the piece on square s: a pawn or a piece
// other than a king (the threat sets hold no king; a king's code, like an empty square's,
// reads as a pawn's, so that every index stays in the arrays).
inline int threatKind(int s) {
    constexpr int KIND_OF_CODE[8] = {PAWN, PAWN, PAWN, KNIGHT, PAWN, BISHOP, ROOK, QUEEN};
    return KIND_OF_CODE[board.square[s] & 7];
}

// Side US's attack on the enemy king, its threats, and its passed pawns' free paths and
// king distances (which read the pieces, so they are not cached with the pawns).
template <int US, bool TRACE, bool POPCOUNT>
void attackTermsOf(const Sides& sides, const BitMap (&passers)[2], const Attacks (&att)[2], Accumulator<TRACE>& acc) {
    constexpr int THEM = US ^ 1;
    const StrongWeights& w = strongWeights;
    const Attacks& mine = att[US];
    const Attacks& theirs = att[THEM];
    const int theirKing = sides.king[THEM];

    // King danger: only from two attackers on (or a queen among them), with safe checks
    // counted on top; the middlegame part grows with its square.
    if (mine.kingAttackers >= 2 || (mine.kingAttackers == 1 && (mine.byKind[QUEEN] & kingAttacks[theirKing]))) {
        const BitMap safe = ~(theirs.all | sidePiecesOf(US));
        const BitMap diagonal = bishopReach(theirKing, board.occupiedSquares);
        const BitMap straight = rookReach(theirKing, board.occupiedSquares);
        // Summed without branches: which safe checks a position has cannot be foreseen, and
        // each branch mispredicted cost more than its addition.
        auto checkUnits = [&](BitMap checks, int kind) {
            return -static_cast<int>(checks != 0) & mgOf(w.kingSafeCheck[kind]);
        };
        int danger = mine.kingDanger + checkUnits(knightAttacks[theirKing] & mine.byKind[KNIGHT] & safe, 0) +
                     checkUnits(diagonal & mine.byKind[BISHOP] & safe, 1) +
                     checkUnits(straight & mine.byKind[ROOK] & safe, 2) +
                     checkUnits((diagonal | straight) & mine.byKind[QUEEN] & safe, 3);
        danger = danger > KING_DANGER_CAP ? KING_DANGER_CAP : danger;
        danger = danger > 0 ? danger : 0;
        acc.add(THEM, TERM_KING_SAFETY,
                S(-danger * danger * mgOf(w.kingDangerScale) / 256, -danger * egOf(w.kingDangerScale) / 16));
    }

    // Threats: enemy pieces attacked by pawns, by lesser pieces, and hanging ones. The sets
    // are mostly empty; each piece in them adds the weight of its kind.
    const BitMap theirNonKing = sidePiecesOf(THEM) & ~squareBit[theirKing];
    const BitMap theirPieces = theirNonKing & ~pawnsOf(THEM);
    const BitMap weak = theirNonKing & (~theirs.byKind[PAWN] | rooksOf(THEM) | queensOf(THEM));
    Score threats = 0;
    forEachSquare(theirPieces & mine.byKind[PAWN], [&](int s) { threats += w.threatByPawn[threatKind(s)]; });
    forEachSquare(weak & (mine.byKind[KNIGHT] | mine.byKind[BISHOP]),
                  [&](int s) { threats += w.threatByMinor[threatKind(s)]; });
    forEachSquare(weak & mine.byKind[ROOK], [&](int s) { threats += w.threatByRook[threatKind(s)]; });
    threats += w.hanging * countOf<POPCOUNT>(theirPieces & mine.all & ~theirs.all);
    acc.add(US, TERM_THREATS, threats);

    // Passed pawns: the path to promotion free of pieces, and the kings' distances from the
    // square before the pawn, more so the further it stands.
    forEachSquare(passers[US], [&](int s) {
        const int rank = relativeRank<US>(s);
        const BitMap path = forwardRay<US>(s);
        if (!(path & board.occupiedSquares)) acc.add(US, TERM_PASSED, w.passedFreePath[rank]);
        if (rank >= 3 && rank <= 6) {
            const int front = US == SIDE_WHITE ? s + 8 : s - 8;
            const int factor = rank - 2;
            acc.add(US, TERM_PASSED,
                    (w.passedOwnKing * distance[front][sides.king[US]] + w.passedEnemyKing * distance[front][theirKing]) *
                        factor);
        }
    });
}

// Units (eval/material.h) of a side's pieces.
inline int unitsOf(int side) {
    const int32_t* const count = board.pieceCount + (side == SIDE_WHITE ? 0 : 8);
    return KNIGHT_UNITS * count[WHITE_KNIGHT] + BISHOP_UNITS * count[WHITE_BISHOP] + ROOK_UNITS * count[WHITE_ROOK] +
           QUEEN_UNITS * count[WHITE_QUEEN];
}

// The scale of the score, out of SCALE_FULL, in endings that the side the endgame part
// favours seldom wins. Only endings: with so few pieces the phase leaves the middlegame
// part next to nothing, and the whole score is scaled. Out of line: evaluateStrong asks
// only where one of these endings can be on the board.
DRASK_NOINLINE int endgameScale(int strong) {
    const int weak = strong ^ 1;
    const int strongUnits = unitsOf(strong), weakUnits = unitsOf(weak);
    if (!pawnsOf(strong)) {
        // Without pawns a lone minor piece, or two knights against a bare king, cannot mate;
        // a lead of a minor piece's worth or less seldom wins.
        if (strongUnits <= BISHOP_UNITS) return 0;
        if (strongUnits == 2 * KNIGHT_UNITS && bitCnt(knightsOf(strong)) == 2 && weakUnits == 0 && !pawnsOf(weak))
            return 0;
        if (strongUnits - weakUnits <= BISHOP_UNITS) return SCALE_FULL / 8;
    }
    // Opposite-coloured bishops, one a side and no other pieces.
    if (strongUnits == BISHOP_UNITS && weakUnits == BISHOP_UNITS && bitCnt(bishopsOf(SIDE_WHITE)) == 1 &&
        bitCnt(bishopsOf(SIDE_BLACK)) == 1 && onBothColours(bishopsOf(SIDE_WHITE) | bishopsOf(SIDE_BLACK)))
        return SCALE_FULL * 3 / 8;
    return SCALE_FULL;
}

// White's score from the sum of the terms, White's minus Black's: tapered by the phase and
// scaled (the scale given back too).
inline int whiteScoreOf(Score total, int phase, int& scale) {
    const int eg = egOf(total);
    // The scaled endings are those where the side ahead has no pawns, and a bishop against a
    // bishop (one minor piece a side, so phase 2); every other position keeps the full scale.
    const int strong = eg > 0 ? SIDE_WHITE : SIDE_BLACK;
    scale = eg != 0 && (!pawnsOf(strong) || phase == 2) ? endgameScale(strong) : SCALE_FULL;
    const int tapered = (mgOf(total) * phase + eg * (PHASE_FULL - phase)) / PHASE_FULL;
    return scale == SCALE_FULL ? tapered : tapered * scale / SCALE_FULL;
}

// The last evaluation computed afresh (never a recognised draw): its position's key, the
// sum of its terms and its phase. A null move's child, the same pieces with the other side
// to move, differs from it only by the tempo, so its evaluation is formed from these.
struct FreshEvaluation {
    uint64_t key;
    Score total;
    int phase;
};
FreshEvaluation lastFresh{};

// Inlined into each of its callers below, so that the population counts take the form
// each is compiled for.
template <bool TRACE, bool POPCOUNT>
DRASK_ALWAYS_INLINE inline int evaluateStrong(EvalTrace* trace) {
    const int32_t* const count = board.pieceCount;
    const bool whiteToMove = board.sideToMove == SIDE_WHITE;
    if constexpr (TRACE) *trace = EvalTrace{};
    if (count[WHITE_PAWN] == 0 && count[BLACK_PAWN] == 0 && isRecognisedDraw(unitsOf(SIDE_WHITE), unitsOf(SIDE_BLACK))) {
        if constexpr (TRACE) {
            trace->recognisedDraw = true;
            trace->whiteScore = DRAW_SCORE;
        }
        return whiteToMove ? DRAW_SCORE : -DRAW_SCORE;
    }

    // Minor pieces count one, rooks two, queens four; promotions can pass the full phase.
    // Taken here, with the material, while the counts are at hand: kept for the end, they
    // would hold registers through the piece walks.
    int phase = count[WHITE_KNIGHT] + count[BLACK_KNIGHT] + count[WHITE_BISHOP] + count[BLACK_BISHOP] +
                2 * (count[WHITE_ROOK] + count[BLACK_ROOK]) + 4 * (count[WHITE_QUEEN] + count[BLACK_QUEEN]);
    if (phase > PHASE_FULL) phase = PHASE_FULL;

    Sides sides;
    // A missing king reads as h8, the answer firstOne gives for an empty set.
    sides.king[0] = static_cast<int>(firstOne(board.whiteKing));
    sides.king[1] = static_cast<int>(firstOne(board.blackKing));

    Accumulator<TRACE> acc;
    acc.trace = trace;
    const StrongWeights& w = strongWeights;
    // Material: by side for the trace, else from the differences of the counts alone.
    auto material = [&](int pawns, int knights, int bishops, int rooks, int queens) {
        return w.material[PAWN] * pawns + w.material[KNIGHT] * knights + w.material[BISHOP] * bishops +
               w.material[ROOK] * rooks + w.material[QUEEN] * queens;
    };
    if constexpr (TRACE) {
        for (int us = 0; us < 2; us++) {
            const int32_t* const c = count + (us == SIDE_WHITE ? 0 : 8);
            acc.add(us, TERM_MATERIAL,
                    material(c[WHITE_PAWN], c[WHITE_KNIGHT], c[WHITE_BISHOP], c[WHITE_ROOK], c[WHITE_QUEEN]));
        }
    } else {
        acc.total += material(count[WHITE_PAWN] - count[BLACK_PAWN], count[WHITE_KNIGHT] - count[BLACK_KNIGHT],
                              count[WHITE_BISHOP] - count[BLACK_BISHOP], count[WHITE_ROOK] - count[BLACK_ROOK],
                              count[WHITE_QUEEN] - count[BLACK_QUEEN]);
    }

    // The pawn terms and the king terms: from their caches (never while tracing, which
    // records them term by term), or computed and kept there.
    BitMap passers[2];
    Attacks att[2];
    if constexpr (TRACE) {
        PawnTerms p;
        pawnTermsOf<SIDE_WHITE>(p);
        pawnTermsOf<SIDE_BLACK>(p);
        KingTerms k;
        kingTermsOf<SIDE_WHITE, false>(k, sides);
        kingTermsOf<SIDE_BLACK, false>(k, sides);
        for (int us = 0; us < 2; us++) {
            acc.add(us, TERM_PAWNS, p.structure[us]);
            acc.add(us, TERM_PASSED, p.passed[us]);
            acc.add(us, TERM_PIECE_SQUARES, p.squares[us]);
            acc.add(us, TERM_PIECE_SQUARES, k.nearness[us]);
            acc.add(us, TERM_KING_SAFETY, k.shelter[us]);
            passers[us] = p.passers[us];
        }
        att[0].byKind[PAWN] = pawnAttackSet<SIDE_WHITE>(pawnsOf(SIDE_WHITE));
        att[1].byKind[PAWN] = pawnAttackSet<SIDE_BLACK>(pawnsOf(SIDE_BLACK));
    } else {
        StrongPawnEntry& pawns = strongPawnEntryOf(pawnsOf(SIDE_WHITE), pawnsOf(SIDE_BLACK));
        if (pawns.pawns[0] != pawnsOf(SIDE_WHITE) || pawns.pawns[1] != pawnsOf(SIDE_BLACK))
            computeStrongPawnEntry(pawns);
        const uint32_t tag = strongKingTag(sides.king[0], sides.king[1]);
        StrongKingEntry& kings = strongKingEntryOf(pawnsOf(SIDE_WHITE), pawnsOf(SIDE_BLACK), tag);
        if (kings.tag != tag || kings.pawns[0] != pawnsOf(SIDE_WHITE) || kings.pawns[1] != pawnsOf(SIDE_BLACK)) {
            if constexpr (POPCOUNT) computeStrongKingEntryWithPopcount(kings, sides, tag);
            else computeStrongKingEntry(kings, sides, tag);
        }
        acc.total += pawns.score + kings.score;
        passers[0] = pawns.passers[0];
        passers[1] = pawns.passers[1];
        att[0].byKind[PAWN] = pawns.attacks[0];
        att[1].byKind[PAWN] = pawns.attacks[1];
    }
    acc.add(whiteToMove ? SIDE_WHITE : SIDE_BLACK, TERM_TEMPO, w.tempo);

    piecesOf<SIDE_WHITE, TRACE, POPCOUNT>(sides, passers, att, acc);
    piecesOf<SIDE_BLACK, TRACE, POPCOUNT>(sides, passers, att, acc);
    attackTermsOf<SIDE_WHITE, TRACE, POPCOUNT>(sides, passers, att, acc);
    attackTermsOf<SIDE_BLACK, TRACE, POPCOUNT>(sides, passers, att, acc);

    const Score total = acc.total;
    int scale;
    const int white = whiteScoreOf(total, phase, scale);
    if constexpr (TRACE) {
        trace->phase = phase;
        trace->scale = scale;
        trace->whiteScore = white;
    } else {
        lastFresh = {board.hashKey, total, phase};
    }
    return whiteToMove ? white : -white;
}

// Whole evaluations by position key (strongEvalCache): a position the search meets again
// after its table entry was never written (a stand-pat or null-move cut-off returns before
// the store) is not evaluated again. An entry holds the key's bits above the low 16 and the
// score in those 16 bits.
constexpr uint64_t EVAL_CACHE_SCORE_BITS = 0xFFFF;

// The whole evaluation without the caches in front, in two builds: one that counts with the
// processor's population count instruction, for the processors that have one (the
// platform tells), and one that counts by bitCnt. The first call chooses.
#if DRASK_POPCOUNT_BUILD
__attribute__((target("popcnt"))) int evaluateWithPopcount() { return evaluateStrong<false, true>(nullptr); }
#endif
int evaluateWithBitCnt() { return evaluateStrong<false, false>(nullptr); }

int chooseEvaluation();
int (*evaluateFull)() = chooseEvaluation;

int chooseEvaluation() {
#if DRASK_POPCOUNT_BUILD
    evaluateFull = platformHasPopcount() ? evaluateWithPopcount : evaluateWithBitCnt;
#else
    evaluateFull = evaluateWithBitCnt;
#endif
    return evaluateFull();
}

// Whether the board's position came by a null move (board/nullmove.h) from the one
// evaluated last: the game line's last record is a null move's (no move) and holds that
// position's key, and this key is that one with the other side to move and no en passant
// square.
inline bool afterNullMove() {
    if (board.linePlies <= 0) return false;
    const GameRecord& record = board.gameLine[board.linePlies - 1];
    if (record.move.moveInt != 0 || record.hashKey != lastFresh.key) return false;
    return board.hashKey == nullMoveKeyOf(record.hashKey, record.epSquare);
}

// The evaluation of the position after the null move, from the one before it: the tempo
// changes sides, every other term stays.
int evaluationAfterPass() {
    const Score tempo = strongWeights.tempo;
    const bool whiteToMove = board.sideToMove == SIDE_WHITE;
    const Score total = lastFresh.total + (whiteToMove ? tempo + tempo : -(tempo + tempo));
    int scale;
    const int white = whiteScoreOf(total, lastFresh.phase, scale);
    return whiteToMove ? white : -white;
}

}  // namespace

void prefetchStrongPawnTerms() {
    const BitMap white = pawnsOf(SIDE_WHITE), black = pawnsOf(SIDE_BLACK);
    const uint32_t tag =
        strongKingTag(static_cast<int>(firstOne(board.whiteKing)), static_cast<int>(firstOne(board.blackKing)));
    __builtin_prefetch(&strongPawnEntryOf(white, black));
    __builtin_prefetch(&strongKingEntryOf(white, black, tag));
}

void clearStrongPawnCache() {
    for (StrongPawnEntry& entry : strongPawnCache) entry = StrongPawnEntry{};
    for (StrongKingEntry& entry : strongKingCache) entry = StrongKingEntry{};
    for (uint64_t& entry : strongEvalCache) entry = 0;
    lastFresh = FreshEvaluation{};
}

int strongEvaluate() {
    const uint64_t key = board.hashKey;
    const uint64_t check = key & ~EVAL_CACHE_SCORE_BITS;
    uint64_t& entry = strongEvalCache[strongEvalCacheSlot(key)];
    // The empty entry is 0: a key with no bits above the score's is never kept.
    if (check != 0 && (entry & ~EVAL_CACHE_SCORE_BITS) == check)
        return static_cast<int16_t>(static_cast<uint16_t>(entry & EVAL_CACHE_SCORE_BITS));
    const int score = afterNullMove() ? evaluationAfterPass() : evaluateFull();
    if (check != 0 && score >= INT16_MIN && score <= INT16_MAX)
        entry = check | static_cast<uint16_t>(static_cast<int16_t>(score));
    return score;
}

int strongEvaluateTraced(EvalTrace& trace) { return evaluateStrong<true, false>(&trace); }
