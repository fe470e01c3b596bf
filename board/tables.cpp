/*
 * Precomputes board geometry as lookup tables, so that attacks, pawn-structure masks, rays and
 * distances are later found by indexing with a square. buildTables is the entry point and writes
 * the shared global arrays; its build helpers each fill one group of them. Sliding attacks come in
 * two stages: first the attacks along an abstract line of eight positions, then those patterns
 * laid on the real ranks, files and diagonals, with one entry per square and occupancy state. The
 * order of the calls matters, because later stages read squareBit, the line masks and lineAttacks.
 * Before buildTables has run, the attack arrays are still zero.
 */
#include "board/tables.h"

#include <cstdlib>
#include "board/board.h"
#include "board/hashkeys.h"

BitMap rankMask[64], fileMask[64], diagA1H8Mask[64], diagA8H1Mask[64];
BitMap fileMagic[64], diagA1H8Magic[64], diagA8H1Magic[64];

// 8 * rank + 1: the extra 1 drops the a-file bit, so files b to g become state bits 0 to 5. For e4
// (square 28) the shift is 25.
const int rankShift[64] = {
    1,  1,  1,  1,  1,  1,  1,  1,  9,  9,  9,  9,  9,  9,  9,  9,
    17, 17, 17, 17, 17, 17, 17, 17, 25, 25, 25, 25, 25, 25, 25, 25,
    33, 33, 33, 33, 33, 33, 33, 33, 41, 41, 41, 41, 41, 41, 41, 41,
    49, 49, 49, 49, 49, 49, 49, 49, 57, 57, 57, 57, 57, 57, 57, 57};

// Each factor gathers the six inner squares of its file into bits 57 to 62 of the product, the
// seventh rank lowest. On the a-file, a7 is bit 48 and bit 9 of the factor carries it to bit 57;
// a2 is bit 8 and bit 54 carries it to bit 62.
const BitMap fileMagics[8] = {
    0x8040201008040200ULL, 0x4020100804020100ULL, 0x2010080402010080ULL, 0x1008040201008040ULL,
    0x0804020100804020ULL, 0x0402010080402010ULL, 0x0201008040201008ULL, 0x0100804020100804ULL};

// Indexed by file - rank + 7: 0 is the a8 corner, 7 the long diagonal, 14 the h1 corner.
const BitMap diagA1H8Magics[15] = {
    0x0ULL, 0x0ULL,
    0x0101010101010100ULL, 0x0101010101010100ULL, 0x0101010101010100ULL,
    0x0101010101010100ULL, 0x0101010101010100ULL, 0x0101010101010100ULL,
    0x8080808080808000ULL, 0x4040404040400000ULL, 0x2020202020000000ULL,
    0x1010101000000000ULL, 0x0808080000000000ULL,
    0x0ULL, 0x0ULL};

// Indexed by file + rank: 0 is the a1 corner, 7 the long diagonal, 14 the h8 corner.
const BitMap diagA8H1Magics[15] = {
    0x0ULL, 0x0ULL,
    0x0101010101010100ULL, 0x0101010101010100ULL, 0x0101010101010100ULL,
    0x0101010101010100ULL, 0x0101010101010100ULL, 0x0101010101010100ULL,
    0x0080808080808080ULL, 0x0040404040404040ULL, 0x0020202020202020ULL,
    0x0010101010101010ULL, 0x0008080808080808ULL,
    0x0ULL, 0x0ULL};

uint8_t lineAttacks[8][64];
BitMap rankAttacks[64][64], fileAttacks[64][64];
BitMap diagA1H8Attacks[64][64], diagA8H1Attacks[64][64];

BitMap straightLines[64], diagonalLines[64];
BitMap knightAttacks[64], kingAttacks[64];
BitMap whitePawnAttacks[64], whitePawnMoves[64], whitePawnDoubleMoves[64];
BitMap blackPawnAttacks[64], blackPawnMoves[64], blackPawnDoubleMoves[64];

int SOUTHWEST = -9, SOUTH = -8, SOUTHEAST = -7, EAST = 1, NORTHEAST = 9, NORTH = 8, NORTHWEST = 7, WEST = -1;
int8_t directionBetween[64][64];
BitMap raySouthWest[64], raySouth[64], raySouthEast[64], rayEast[64];
BitMap rayNorthEast[64], rayNorth[64], rayNorthWest[64], rayWest[64];
BitMap rayOfDirection[19][64];

BitMap whiteOOEmpty, whiteOOSafe, whiteOOOEmpty, whiteOOOSafe;
BitMap blackOOEmpty, blackOOSafe, blackOOOEmpty, blackOOOSafe;
Move whiteOO, whiteOOO, blackOO, blackOOO;

BitMap darkSquares, lightSquares;
uint8_t distance[64][64];
int pieceValues[16];

BitMap passedWhite[64], passedBlack[64];
BitMap isolatedWhite[64], isolatedBlack[64];
BitMap backwardWhite[64], backwardBlack[64];
BitMap kingShieldNearWhite[64], kingShieldFarWhite[64];
BitMap kingShieldNearBlack[64], kingShieldFarBlack[64];

Move noMove;

namespace {

bool onBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
// Gives the empty set off the board, so the builders can step past an edge without testing for it
// and without wrapping to the next rank.
BitMap bitAt(int file, int rank) { return onBoard(file, rank) ? squareBit[8 * rank + file] : 0; }
bool onEdge(int file, int rank) { return file == 0 || file == 7 || rank == 0 || rank == 7; }

// The set with every square reflected top to bottom.
BitMap mirrorSet(BitMap x) {
    BitMap m = 0;
    for (int s = 0; s < 64; s++)
        if (x & squareBit[s]) m |= squareBit[mirrorSquare[s]];
    return m;
}

// A piece on the last square of a line hides nothing behind it, so the masks leave the end squares
// out and every state fits in six bits. The slider's own square may be in its mask;
// buildLineAttacks ignores it.
void buildLineMasks() {
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        rankMask[s] = 0x7EULL << (8 * r);
        fileMask[s] = 0x0001010101010100ULL << f;
        diagA1H8Mask[s] = diagA8H1Mask[s] = 0;
        for (int d = -7; d <= 7; d++) {
            if (onBoard(f + d, r + d) && !onEdge(f + d, r + d)) diagA1H8Mask[s] |= bitAt(f + d, r + d);
            if (onBoard(f + d, r - d) && !onEdge(f + d, r - d)) diagA8H1Mask[s] |= bitAt(f + d, r - d);
        }
        fileMagic[s] = fileMagics[f];
        // The corner diagonals of one or two squares have no inner square: their mask is empty, so
        // their state is 0 whatever the factor.
        diagA1H8Magic[s] = diagA1H8Magics[f - r + 7];
        diagA8H1Magic[s] = diagA8H1Magics[f + r];
    }
}

// Each walk marks a square before testing it, so the first blocker, of either colour, counts as
// attacked. With p = 3 and k = 16 the blocker is at position 5: the walk down gives 0, 1, 2, the
// walk up gives 4, 5, and the entry is 0x37.
void buildLineAttacks() {
    for (int p = 0; p < 8; p++) {
        for (int k = 0; k < 64; k++) {
            // State bit 0 stands for position 1; the end positions 0 and 7 are never shown as
            // occupied.
            const int occupied = 2 * k;
            int attacks = 0;
            for (int q = p - 1; q >= 0; q--) {
                attacks |= 1 << q;
                if (occupied & (1 << q)) break;
            }
            for (int q = p + 1; q < 8; q++) {
                attacks |= 1 << q;
                if (occupied & (1 << q)) break;
            }
            lineAttacks[p][k] = static_cast<uint8_t>(attacks);
        }
    }
}

void buildLeaperTables() {
    static const int knightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    static const int kingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        knightAttacks[s] = kingAttacks[s] = 0;
        for (int i = 0; i < 8; i++) {
            knightAttacks[s] |= bitAt(f + knightSteps[i][0], r + knightSteps[i][1]);
            kingAttacks[s] |= bitAt(f + kingSteps[i][0], r + kingSteps[i][1]);
        }
        whitePawnAttacks[s] = bitAt(f - 1, r + 1) | bitAt(f + 1, r + 1);
        whitePawnMoves[s] = bitAt(f, r + 1);
        // Holds only the target square: for e2 it is e4, and whether e3 is empty is not part of
        // the table.
        whitePawnDoubleMoves[s] = (r == 1) ? bitAt(f, 3) : 0;
        blackPawnAttacks[s] = bitAt(f - 1, r - 1) | bitAt(f + 1, r - 1);
        blackPawnMoves[s] = bitAt(f, r - 1);
        blackPawnDoubleMoves[s] = (r == 6) ? bitAt(f, 4) : 0;
    }
}

void buildSlidingAttacks() {
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        // A slider's position on its diagonal is counted from the left end, matching the state
        // bits, whose lowest is the second square from that end.
        const int a1h8Start = f < r ? f : r;            // distance to the lower-left end
        const int a8h1Start = f < 7 - r ? f : 7 - r;    // distance to the upper-left end
        for (int k = 0; k < 64; k++) {
            rankAttacks[s][k] = static_cast<BitMap>(lineAttacks[f][k]) << (8 * r);
            BitMap file = 0, a1h8 = 0, a8h1 = 0;
            for (int i = 0; i < 8; i++) {
                // File positions run from the top down, because the file factors put the seventh
                // rank in the lowest state bit. Position i is therefore rank index 7 - i, and the
                // slider itself is at 7 - r.
                if (lineAttacks[7 - r][k] & (1 << i)) file |= bitAt(f, 7 - i);
                // Diagonals shorter than eight squares use the same eight-position patterns;
                // positions past the real end fall off the board and add nothing. From c1,
                // position 6 would be on a ninth file.
                if (lineAttacks[a1h8Start][k] & (1 << i))
                    a1h8 |= bitAt(f - a1h8Start + i, r - a1h8Start + i);
                if (lineAttacks[a8h1Start][k] & (1 << i))
                    a8h1 |= bitAt(f - a8h1Start + i, r + a8h1Start - i);
            }
            fileAttacks[s][k] = file;
            diagA1H8Attacks[s][k] = a1h8;
            diagA8H1Attacks[s][k] = a8h1;
        }
        // State 0 is the empty line: its attacks reach every square of it.
        straightLines[s] = rankAttacks[s][0] | fileAttacks[s][0];
        diagonalLines[s] = diagA1H8Attacks[s][0] | diagA8H1Attacks[s][0];
    }
}

#if !DRASK_WORD_64
// The tables above are filled in the order of the 64-bit states; with 32-bit words the
// lookups number the file and diagonal states apart, so each row is laid out again in
// their order, one occupancy of the line's inner squares after another.
void renumberLineStates32() {
    struct Line { BitMap (*table)[64]; const BitMap* mask; const BitMap* magic; bool file; };
    const Line lines[3] = {{fileAttacks, fileMask, fileMagic, true},
                           {diagA1H8Attacks, diagA1H8Mask, diagA1H8Magic, false},
                           {diagA8H1Attacks, diagA8H1Mask, diagA8H1Magic, false}};
    for (const Line& line : lines) {
        for (int s = 0; s < 64; s++) {
            // The row is copied first because the new order is a permutation written in place,
            // which would overwrite entries still to be read.
            BitMap row[64];
            for (int k = 0; k < 64; k++) row[k] = line.table[s][k];
            BitMap subset = 0;
            do {
                const BitMap state64 = (subset * line.magic[s]) >> 57;
                const uint32_t state32 = line.file ? fileState32(s, subset) : diagonalState32(subset, line.mask[s]);
                if (state32 >= 64 || state64 >= 64) abort();
                line.table[s][state32] = row[state64];
                // Steps through every subset of the mask and returns to 0 after the full one. For
                // a mask of binary 1010 the sequence is 0, 0010, 1000, 1010, 0. An empty mask gets
                // exactly one pass.
                subset = (subset - line.mask[s]) & line.mask[s];
            } while (subset != 0);
        }
    }
}
#endif

// The king is also stored as the promotion piece, a value no pawn can promote to, so the word
// differs from a king move that leaves that field empty.
Move castleWord(int from, int to, int king) {
    Move m;
    m.clearMove();
    m.setMoveFrom(from);
    m.setMoveTo(to);
    m.setMovePiece(king);
    m.setMoveCaptured(EMPTY);
    m.setMovePromotion(king);
    return m;
}

void buildCastling() {
    const int e1 = 4, c1 = 2, g1 = 6, e8 = 60, c8 = 58, g8 = 62;
    whiteOOEmpty = squareBit[5] | squareBit[6];
    whiteOOSafe = squareBit[4] | squareBit[5] | squareBit[6];
    // b1 has to be empty for the rook to pass, but it is not in whiteOOOSafe, since the king only
    // touches e1, d1 and c1.
    whiteOOOEmpty = squareBit[1] | squareBit[2] | squareBit[3];
    whiteOOOSafe = squareBit[2] | squareBit[3] | squareBit[4];
    // Shifting by 56 moves the first rank to the eighth: f1 (5) becomes f8 (61).
    blackOOEmpty = whiteOOEmpty << 56;
    blackOOSafe = whiteOOSafe << 56;
    blackOOOEmpty = whiteOOOEmpty << 56;
    blackOOOSafe = whiteOOOSafe << 56;
    whiteOO = castleWord(e1, g1, WHITE_KING);
    whiteOOO = castleWord(e1, c1, WHITE_KING);
    blackOO = castleWord(e8, g8, BLACK_KING);
    blackOOO = castleWord(e8, c8, BLACK_KING);
}

void buildEvaluationMasks() {
    for (int s = 0; s < 64; s++) {
        passedWhite[s] = passedBlack[s] = isolatedWhite[s] = isolatedBlack[s] = 0;
        backwardWhite[s] = backwardBlack[s] = 0;
        kingShieldNearWhite[s] = kingShieldFarWhite[s] = kingShieldNearBlack[s] = kingShieldFarBlack[s] = 0;
    }
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        // For a pawn on e5 this gives d6, e6, f6, d7, e7 and f7. On the edge files the missing
        // neighbour adds nothing.
        for (int df = -1; df <= 1; df++)
            for (int rank = r + 1; rank <= 6; rank++) passedWhite[s] |= bitAt(f + df, rank);
        for (int df = -1; df <= 1; df += 2) {
            for (int rank = 1; rank <= 6; rank++) isolatedWhite[s] |= bitAt(f + df, rank);
            // Includes the pawn's own rank, so a neighbour standing level counts as support: for
            // e4 the set is d2 to d4 and f2 to f4.
            for (int rank = 1; rank <= r; rank++) backwardWhite[s] |= bitAt(f + df, rank);
        }
        // Kings beyond the third rank keep empty shield masks and so earn no shelter bonus.
        if (r <= 2) {
            // A king on h1 is treated as if on the g-file, giving f2, g2, h2 near and f3, g3, h3
            // far, so a corner king still has three shield files.
            const int centre = f == 0 ? 1 : (f == 7 ? 6 : f);   // the shield moves inward on the edge files
            for (int df = -1; df <= 1; df++) {
                kingShieldNearWhite[s] |= bitAt(centre + df, r + 1);
                kingShieldFarWhite[s] |= bitAt(centre + df, r + 2);
            }
        }
    }
    // Black's masks are White's reflected, stored under the reflected square, so both sides follow
    // one definition: the e5 mask of White becomes Black's for e4.
    for (int s = 0; s < 64; s++) {
        const int m = mirrorSquare[s];
        passedBlack[m] = mirrorSet(passedWhite[s]);
        isolatedBlack[m] = mirrorSet(isolatedWhite[s]);
        backwardBlack[m] = mirrorSet(backwardWhite[s]);
        kingShieldNearBlack[m] = mirrorSet(kingShieldNearWhite[s]);
        kingShieldFarBlack[m] = mirrorSet(kingShieldFarWhite[s]);
    }
}

void buildDistance() {
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++) {
            const int df = std::abs(a % 8 - b % 8), dr = std::abs(a / 8 - b / 8);
            // A diagonal king step covers a file and a rank at once, so the larger difference
            // decides: b1 to e7 is 3 files and 6 ranks, hence 6.
            distance[a][b] = static_cast<uint8_t>(df > dr ? df : dr);
        }
}

// Walks from each square to the edge in all eight directions, regardless of pieces. Pairs on no
// common line, and a square with itself, keep direction 0. From a1 to c3 the direction is 9, and
// that ray is row 18 of rayOfDirection.
void buildRays() {
    struct Walk { int* direction; BitMap* ray; int df, dr; };
    const Walk walks[8] = {
        {&SOUTHWEST, raySouthWest, -1, -1}, {&SOUTH, raySouth, 0, -1}, {&SOUTHEAST, raySouthEast, 1, -1},
        {&EAST, rayEast, 1, 0}, {&NORTHEAST, rayNorthEast, 1, 1}, {&NORTH, rayNorth, 0, 1},
        {&NORTHWEST, rayNorthWest, -1, 1}, {&WEST, rayWest, -1, 0}};
    for (int a = 0; a < 64; a++) {
        for (int b = 0; b < 64; b++) directionBetween[a][b] = 0;
        for (const Walk& w : walks) w.ray[a] = 0;
    }
    for (int a = 0; a < 64; a++) {
        for (const Walk& w : walks) {
            // Moves by file and rank rather than by adding the direction to the square number,
            // which would carry h1 plus EAST over to a2.
            for (int f = a % 8 + w.df, r = a / 8 + w.dr; onBoard(f, r); f += w.df, r += w.dr) {
                w.ray[a] |= squareBit[8 * r + f];
                directionBetween[a][8 * r + f] = static_cast<int8_t>(*w.direction);
            }
            rayOfDirection[*w.direction + 9][a] = w.ray[a];
        }
    }
}

}  // namespace

void buildTables() {
    board.maxSearchDepth = DEFAULT_SEARCH_DEPTH;
    board.maxSearchTime = DEFAULT_SEARCH_TIME_MS;

    // Has to come first: bitAt and the mask builders read squareBit.
    for (int s = 0; s < 64; s++) squareBit[s] = 1ULL << s;
    // File and rank count from 1 here, so [5][4] is e4, square 28. Entries with a 0 index name no
    // real square.
    for (int f = 0; f < 9; f++)
        for (int r = 0; r < 9; r++) squareIndex[f][r] = 8 * (r - 1) + (f - 1);
    // The second half repeats the first with the same sign, so a value says nothing about the
    // piece's colour.
    static const int values[16] = {0, PAWN_VALUE, KING_VALUE, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE,
                                   0, PAWN_VALUE, KING_VALUE, KNIGHT_VALUE, 0, BISHOP_VALUE, ROOK_VALUE, QUEEN_VALUE};
    for (int i = 0; i < 16; i++) pieceValues[i] = values[i];
    highBitTable[0] = 0;
    for (int i = 1; i < 256; i++) {
        int n = 0;
        while ((i >> (n + 1)) != 0) n++;
        // The index of the highest set bit: 40 is binary 101000 and gives 5. Entries 0 and 1 both
        // hold 0, so a caller has to rule out zero itself.
        highBitTable[i] = n;
    }

    buildLineMasks();
    buildLineAttacks();
    buildLeaperTables();
    buildSlidingAttacks();
#if !DRASK_WORD_64
    // Needs the finished masks, factors and attack rows, since it finds each entry by its 64-bit
    // state before moving it.
    renumberLineStates32();
#endif
    buildCastling();
    darkSquares = 0xAA55AA55AA55AA55ULL;
    lightSquares = ~darkSquares;
    buildEvaluationMasks();
    buildDistance();
    noMove.clearMove();
    initKeys();
    buildRays();
}
