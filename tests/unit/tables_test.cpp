// Attack, mask and geometry tables: chosen entries, and every entry against a slow
// reference that follows the rule the table stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "board/board.h"
#include "board/tables.h"
#include "testsupport.h"

namespace {

// Works out the square index with a1 = 0 and h8 = 63: "e4" gives 4 + 8 * 3 = 28. The name must
// have a file letter a-h and a rank digit 1-8, as nothing is checked here.
int sq(const std::string& name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

// "d5 e5 f5" -> the set of those squares.
BitMap squares(const std::string& names) {
    // Splitting on white space means the order of the names does not matter, and an empty string
    // gives the empty set, which the cases below use for "no squares".
    std::istringstream in(names);
    std::string name;
    BitMap set = 0;
    while (in >> name) set |= 1ULL << sq(name);
    return set;
}

// File and rank are tested apart because a bare square index wraps: one step east of h1 (7) is 8,
// which is a2.
bool onBoard(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }
// A step off the board yields the empty set, so callers can OR in steps without testing them
// first, and the shift count stays within 0 to 63.
BitMap at(int f, int r) { return onBoard(f, r) ? 1ULL << (8 * r + f) : 0; }

// Squares a slider on s reaches along (df, dr): up to and including the first occupied one.
BitMap rayWalk(int s, int df, int dr, BitMap occupied) {
    BitMap set = 0;
    // The walk starts one step away from s, so s itself is not in the result, whether or not it is
    // occupied.
    for (int f = s % 8 + df, r = s / 8 + dr; onBoard(f, r); f += df, r += dr) {
        set |= at(f, r);
        // The test comes after the square has been added, so the blocker belongs to the attack set
        // whatever its colour; sorting out own pieces is not the job of these sets.
        if (occupied & at(f, r)) break;
    }
    return set;
}

BitMap mirrored(BitMap x) {
    BitMap m = 0;
    // The exclusive or with 56 flips the three rank bits and keeps the file: e2 is 12, and 12 ^ 56
    // = 52 is e7. Doing it twice gives the old square back.
    for (int s = 0; s < 64; s++)
        if (x & (1ULL << s)) m |= 1ULL << (s ^ 56);
    return m;
}

class TablesTest : public testing::Test {
protected:
    // Runs before each test, but the engine is set up just once per process; the later calls
    // return at once.
    void SetUp() override { initEngineOnce(); }
};

struct EntryCase {
    const char* table;
    // A function rather than a stored value, because the case array is built before a test has run
    // SetUp. The table is read when the test calls the function, by which time the engine is
    // initialised.
    BitMap (*entry)(int s);
    const char* square;
    const char* expected;
};

// The expected sets show the conventions: a slide includes its blocker but nothing behind it (from
// e4 with e2 and e7 occupied, e1 and e8 stay out), line masks leave out the edge squares at the
// ends, and pawn structure masks stop short of ranks 1 and 8 in these cases.
const EntryCase ENTRY_CASES[] = {
    {"slideRank empty", [](int s) { return slideRank(s, 0); }, "a1", "b1 c1 d1 e1 f1 g1 h1"},
    {"slideFile empty", [](int s) { return slideFile(s, 0); }, "a1", "a2 a3 a4 a5 a6 a7 a8"},
    {"slideDiagA1H8 empty", [](int s) { return slideDiagA1H8(s, 0); }, "a1", "b2 c3 d4 e5 f6 g7 h8"},
    {"slideDiagA8H1 empty", [](int s) { return slideDiagA8H1(s, 0); }, "a1", ""},
    {"slideRank c1 a3", [](int s) { return slideRank(s, squares("c1 a3")); }, "a1", "b1 c1"},
    {"slideFile c1 a3", [](int s) { return slideFile(s, squares("c1 a3")); }, "a1", "a2 a3"},
    {"slideDiagA8H1 empty", [](int s) { return slideDiagA8H1(s, 0); }, "h1", "g2 f3 e4 d5 c6 b7 a8"},
    {"slideFile e4 with e2 e7", [](int s) { return slideFile(s, squares("e2 e7 e1 e8")); }, "e4", "e2 e3 e5 e6 e7"},
    {"knightAttacks", [](int s) { return knightAttacks[s]; }, "a1", "b3 c2"},
    {"knightAttacks", [](int s) { return knightAttacks[s]; }, "e4", "d2 f2 c3 g3 c5 g5 d6 f6"},
    {"kingAttacks", [](int s) { return kingAttacks[s]; }, "h8", "g8 g7 h7"},
    {"kingAttacks", [](int s) { return kingAttacks[s]; }, "e1", "d1 f1 d2 e2 f2"},
    {"whitePawnDoubleMoves", [](int s) { return whitePawnDoubleMoves[s]; }, "e2", "e4"},
    {"whitePawnDoubleMoves", [](int s) { return whitePawnDoubleMoves[s]; }, "e3", ""},
    {"blackPawnDoubleMoves", [](int s) { return blackPawnDoubleMoves[s]; }, "d7", "d5"},
    {"blackPawnDoubleMoves", [](int s) { return blackPawnDoubleMoves[s]; }, "d6", ""},
    {"whitePawnAttacks", [](int s) { return whitePawnAttacks[s]; }, "a2", "b3"},
    {"whitePawnAttacks", [](int s) { return whitePawnAttacks[s]; }, "e8", ""},
    {"whitePawnMoves", [](int s) { return whitePawnMoves[s]; }, "c8", ""},
    {"whitePawnMoves", [](int s) { return whitePawnMoves[s]; }, "c1", "c2"},
    {"blackPawnAttacks", [](int s) { return blackPawnAttacks[s]; }, "h7", "g6"},
    {"blackPawnMoves", [](int s) { return blackPawnMoves[s]; }, "c1", ""},
    {"passedWhite", [](int s) { return passedWhite[s]; }, "e4", "d5 d6 d7 e5 e6 e7 f5 f6 f7"},
    {"passedWhite", [](int s) { return passedWhite[s]; }, "b7", ""},
    {"passedWhite", [](int s) { return passedWhite[s]; }, "a6", "a7 b7"},
    {"passedBlack", [](int s) { return passedBlack[s]; }, "e5", "d4 d3 d2 e4 e3 e2 f4 f3 f2"},
    {"isolatedWhite", [](int s) { return isolatedWhite[s]; }, "a4", "b2 b3 b4 b5 b6 b7"},
    {"isolatedBlack", [](int s) { return isolatedBlack[s]; }, "a4", "b2 b3 b4 b5 b6 b7"},
    {"backwardWhite", [](int s) { return backwardWhite[s]; }, "e3", "d2 d3 f2 f3"},
    {"backwardBlack", [](int s) { return backwardBlack[s]; }, "e6", "d6 d7 f6 f7"},
    {"kingShieldNearWhite", [](int s) { return kingShieldNearWhite[s]; }, "g1", "f2 g2 h2"},
    {"kingShieldNearWhite", [](int s) { return kingShieldNearWhite[s]; }, "a1", "a2 b2 c2"},
    {"kingShieldNearWhite", [](int s) { return kingShieldNearWhite[s]; }, "h3", "f4 g4 h4"},
    {"kingShieldFarWhite", [](int s) { return kingShieldFarWhite[s]; }, "e2", "d4 e4 f4"},
    {"kingShieldNearWhite", [](int s) { return kingShieldNearWhite[s]; }, "e4", ""},
    {"kingShieldFarWhite", [](int s) { return kingShieldFarWhite[s]; }, "e4", ""},
    {"kingShieldNearBlack", [](int s) { return kingShieldNearBlack[s]; }, "g8", "f7 g7 h7"},
    {"kingShieldFarBlack", [](int s) { return kingShieldFarBlack[s]; }, "a8", "a6 b6 c6"},
    {"raySouthWest", [](int s) { return raySouthWest[s]; }, "d4", "c3 b2 a1"},
    {"rayEast", [](int s) { return rayEast[s]; }, "e4", "f4 g4 h4"},
    {"rayNorth", [](int s) { return rayNorth[s]; }, "h8", ""},
    {"rayNorthWest", [](int s) { return rayNorthWest[s]; }, "e1", "d2 c3 b4 a5"},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "a8", ""},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "b8", ""},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "a7", ""},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "g1", ""},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "h1", ""},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "h2", ""},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "a1", "b2 c3 d4 e5 f6 g7"},
    {"diagA1H8Mask", [](int s) { return diagA1H8Mask[s]; }, "f1", "g2"},
    {"diagA8H1Mask", [](int s) { return diagA8H1Mask[s]; }, "e4", "b7 c6 d5 e4 f3 g2"},
    {"rankMask", [](int s) { return rankMask[s]; }, "a1", "b1 c1 d1 e1 f1 g1"},
    {"fileMask", [](int s) { return fileMask[s]; }, "e4", "e2 e3 e4 e5 e6 e7"},
};

}  // namespace

TEST_F(TablesTest, ChosenEntries) {
    // The table name and square are printed on failure because many cases share one assertion.
    // EXPECT lets the remaining cases run after a mismatch.
    for (const EntryCase& c : ENTRY_CASES) {
        EXPECT_EQ(c.entry(sq(c.square)), squares(c.expected)) << c.table << "[" << c.square << "]";
    }
}

TEST_F(TablesTest, FileStateOfA1) {
    // Multiplying moves the masked squares into the top bits and the shift keeps the upper seven.
    // For a7 (bit 48) the multiplier's bit 9 gives bit 57, hence state 1; for a2 (bit 8) its bit
    // 54 gives bit 62, hence 32. Without the mask a1 would reach bit 63 and add 64 to the state.
    auto state = [](BitMap occupied) { return ((occupied & fileMask[0]) * fileMagic[0]) >> 57; };
    EXPECT_EQ(state(squares("a7")), 1u);
    EXPECT_EQ(state(squares("a6")), 2u);
    EXPECT_EQ(state(squares("a2")), 32u);
    EXPECT_EQ(state(squares("a1 a8")), 0u);   // the end squares are not part of the state
}

// Every occupancy of a line's inner squares gets its own state below 64, so the lookup
// can tell them apart.
TEST_F(TablesTest, LineStatesAreOneToOne) {
    struct Line { const BitMap* mask; const BitMap* magic; };
    const Line lines[3] = {{fileMask, fileMagic}, {diagA1H8Mask, diagA1H8Magic}, {diagA8H1Mask, diagA8H1Magic}};
    for (int s = 0; s < 64; s++) {
        for (const Line& line : lines) {
            std::set<BitMap> states;
            // Walks through the subsets of the mask, starting with the empty one. The do-while
            // form matters for masks that are empty themselves, such as the a1-h8 diagonal of a8:
            // they still get one pass, with state 0.
            BitMap subset = 0;
            do {
                const BitMap k = (subset * line.magic[s]) >> 57;
                // The shift leaves seven bits, so values up to 127 are possible; this requires the
                // highest of them to stay clear.
                EXPECT_LT(k, 64u);
                states.insert(k);
                // Subtracting the mask and masking again steps to the next larger subset. With a
                // mask of 1010 in binary the sequence is 0000, 0010, 1000, 1010 and then 0000
                // again, which ends the loop.
                subset = (subset - line.mask[s]) & line.mask[s];
            } while (subset != 0);
            // A mask of n squares has 2^n subsets, so a set of that size proves that no two of
            // them share a state. Six inner squares need all 64 states.
            EXPECT_EQ(states.size(), 1ULL << bitCnt(line.mask[s])) << "square " << s;
        }
        // Ranks need no multiplier, as their inner squares are already adjacent. The shift brings
        // the b-file square down to bit 0: for rank 4 it is 8 * 3 + 1 = 25, the index of b4.
        EXPECT_EQ(rankShift[s], 8 * (s / 8) + 1);
    }
}

TEST_F(TablesTest, SlidingLookupsEqualARayWalk) {
    // The fixed seed gives the same boards on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int s = 0; s < 64; s++) {
        for (int trial = 0; trial < 400; trial++) {
            BitMap occupied = random();
            // About half the squares are occupied in a plain draw, a quarter after one more AND
            // and an eighth after two. The thinner boards let rays run further before they are
            // blocked.
            if (trial % 3 == 1) occupied &= random();                // sparser
            if (trial % 3 == 2) occupied &= random() & random();     // sparse
            // The two extremes are set after the random draws so that they replace them: each
            // square is tried on an empty and on a full board.
            if (trial == 0) occupied = 0;
            if (trial == 1) occupied = ~0ULL;
            SCOPED_TRACE(testing::Message() << "square " << s << " occupied 0x" << std::hex << occupied);
            // ASSERT stops at the first mismatch, which the trace above describes; with EXPECT one
            // wrong table could print thousands of failures. Each lookup covers both directions of
            // its line, so two opposite walks are joined.
            ASSERT_EQ(slideRank(s, occupied), rayWalk(s, 1, 0, occupied) | rayWalk(s, -1, 0, occupied));
            ASSERT_EQ(slideFile(s, occupied), rayWalk(s, 0, 1, occupied) | rayWalk(s, 0, -1, occupied));
            ASSERT_EQ(slideDiagA1H8(s, occupied), rayWalk(s, 1, 1, occupied) | rayWalk(s, -1, -1, occupied));
            ASSERT_EQ(slideDiagA8H1(s, occupied), rayWalk(s, 1, -1, occupied) | rayWalk(s, -1, 1, occupied));
        }
    }
}

// Every occupancy of each line's inner squares, with the rest of the board full, empty
// or random: the lookups of both word sizes (the 32-bit builds number the states apart)
// must give the attack sets of a walk along the rays.
TEST_F(TablesTest, SlidingLookupsEqualARayWalkForEveryLineOccupancy) {
    // One step (df, dr) describes a whole line, as the opposite ray is had by negating both parts.
    struct Line { const char* name; const BitMap* mask; BitMap (*slide)(int, BitMap); int df, dr; };
    const Line lines[4] = {{"rank", rankMask, slideRank, 1, 0},
                           {"file", fileMask, slideFile, 0, 1},
                           {"a1-h8 diagonal", diagA1H8Mask, slideDiagA1H8, 1, 1},
                           {"a8-h1 diagonal", diagA8H1Mask, slideDiagA8H1, 1, -1}};
    std::mt19937_64 random(11);
    for (const Line& line : lines) {
        for (int s = 0; s < 64; s++) {
            const BitMap mask = line.mask[s];
            BitMap subset = 0;
            do {
                // The backgrounds must not touch the mask, or they would change the subset under
                // test; hence the AND with ~mask on the random one. They do cover the line's end
                // squares, whose occupancy must make no difference because a ray stops there
                // anyway.
                const BitMap rest[3] = {0, ~mask, random() & ~mask};
                for (BitMap outside : rest) {
                    const BitMap occupied = subset | outside;
                    ASSERT_EQ(line.slide(s, occupied),
                              rayWalk(s, line.df, line.dr, occupied) | rayWalk(s, -line.df, -line.dr, occupied))
                        << line.name << " square " << s << " occupied 0x" << std::hex << occupied;
                }
                // The same subset stepping as in LineStatesAreOneToOne, here giving at most 64
                // occupancies per line, each tried on three backgrounds.
                subset = (subset - mask) & mask;
            } while (subset != 0);
        }
    }
}

TEST_F(TablesTest, LineAttacksScanToTheFirstBlocker) {
    for (int p = 0; p < 8; p++)
        for (int k = 0; k < 64; k++) {
            // The state k holds the six inner squares, so doubling it puts them at positions 1 to
            // 6 and leaves both ends empty. For p = 3 and k = 18, occupied is 36, positions 2 and
            // 5; the scans reach 2 downwards and 4 and 5 upwards, so 4 + 16 + 32 = 52 is expected.
            const int occupied = 2 * k;
            int expected = 0;
            for (int q = p - 1; q >= 0; q--) {
                expected |= 1 << q;
                if (occupied & (1 << q)) break;
            }
            for (int q = p + 1; q < 8; q++) {
                expected |= 1 << q;
                if (occupied & (1 << q)) break;
            }
            EXPECT_EQ(lineAttacks[p][k], expected) << p << "," << k;
        }
}

TEST_F(TablesTest, LeaperAndPawnTablesFollowTheirSteps) {
    const int knight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        BitMap n = 0, k = 0;
        // Steps that leave the board add nothing: from a1 only (1, 2) and (2, 1) remain, which are
        // b3 and c2.
        for (auto& step : knight) n |= at(f + step[0], r + step[1]);
        for (int df = -1; df <= 1; df++)
            for (int dr = -1; dr <= 1; dr++)
                if (df || dr) k |= at(f + df, r + dr);
        EXPECT_EQ(knightAttacks[s], n) << s;
        EXPECT_EQ(kingAttacks[s], k) << s;
        EXPECT_EQ(whitePawnAttacks[s], r == 7 ? 0 : at(f - 1, r + 1) | at(f + 1, r + 1)) << s;
        EXPECT_EQ(blackPawnAttacks[s], r == 0 ? 0 : at(f - 1, r - 1) | at(f + 1, r - 1)) << s;
        // The single-step tables have entries on the pawn's own back rank too, though no pawn
        // stands there: c1 leads to c2 for White. Only the last rank gives an empty set, since the
        // step leaves the board.
        EXPECT_EQ(whitePawnMoves[s], at(f, r + 1)) << s;
        EXPECT_EQ(blackPawnMoves[s], at(f, r - 1)) << s;
        // Only the starting rank has a double step: rank index 1 leads to index 3 for White, and 6
        // leads to 4 for Black. The table says nothing of a piece standing in between.
        EXPECT_EQ(whitePawnDoubleMoves[s], r == 1 ? at(f, 3) : 0) << s;
        EXPECT_EQ(blackPawnDoubleMoves[s], r == 6 ? at(f, 4) : 0) << s;
        // The reverse reading: s is attacked by a black pawn on t exactly when t attacks s.
        for (int t = 0; t < 64; t++) {
            EXPECT_EQ((whitePawnAttacks[s] >> t) & 1, (blackPawnAttacks[t] >> s) & 1);
        }
    }
}

TEST_F(TablesTest, DirectionsAndRays) {
    EXPECT_EQ(SOUTHWEST, -9);
    EXPECT_EQ(SOUTH, -8);
    EXPECT_EQ(SOUTHEAST, -7);
    EXPECT_EQ(EAST, 1);
    EXPECT_EQ(NORTHEAST, 9);
    EXPECT_EQ(NORTH, 8);
    EXPECT_EQ(NORTHWEST, 7);
    EXPECT_EQ(WEST, -1);
    // The value is the index step from the first square towards the second, along the line they
    // share. Swapping the squares changes the sign, and squares on no common line, or equal ones,
    // give 0.
    EXPECT_EQ(directionBetween[sq("e1")][sq("e8")], 8);
    EXPECT_EQ(directionBetween[sq("e1")][sq("h4")], 9);
    EXPECT_EQ(directionBetween[sq("e1")][sq("f3")], 0);
    EXPECT_EQ(directionBetween[sq("a1")][sq("h8")], 9);
    EXPECT_EQ(directionBetween[sq("h8")][sq("a1")], -9);
    EXPECT_EQ(directionBetween[sq("b1")][sq("c3")], 0);
    EXPECT_EQ(directionBetween[sq("d4")][sq("d4")], 0);
    EXPECT_EQ(directionBetween[sq("h1")][sq("a1")], -1);

    struct Dir { int df, dr, step; const BitMap* ray; };
    // Each step equals df + 8 * dr, for example -1 + 8 = 7 for north-west. The loop below relies
    // on this when it compares rays, steps and squares.
    const Dir dirs[8] = {{-1, -1, -9, raySouthWest}, {0, -1, -8, raySouth}, {1, -1, -7, raySouthEast},
                         {1, 0, 1, rayEast},         {1, 1, 9, rayNorthEast}, {0, 1, 8, rayNorth},
                         {-1, 1, 7, rayNorthWest},   {-1, 0, -1, rayWest}};
    for (int a = 0; a < 64; a++) {
        // Starts as all zeros, so squares no ray reaches, and a itself, keep the expected
        // direction 0.
        int expected[64] = {};
        for (const Dir& d : dirs) {
            EXPECT_EQ(d.ray[a], rayWalk(a, d.df, d.dr, 0)) << a;
            // Steps run from -9 to 9, and adding 9 turns them into indices 0 to 18.
            EXPECT_EQ(rayOfDirection[d.step + 9][a], d.ray[a]) << a;
            for (int f = a % 8 + d.df, r = a / 8 + d.dr; onBoard(f, r); f += d.df, r += d.dr)
                expected[8 * r + f] = d.step;
        }
        for (int b = 0; b < 64; b++) EXPECT_EQ(directionBetween[a][b], expected[b]) << a << "->" << b;
        // These are the step values that are no direction. They must hold empty rays so that the
        // direction 0 of two unaligned squares can be looked up, at index 9, and simply yields
        // nothing.
        for (const int none : {-6, -5, -4, -3, -2, 0, 2, 3, 4, 5, 6}) EXPECT_EQ(rayOfDirection[none + 9][a], 0u) << a;
        EXPECT_EQ(straightLines[a], rayNorth[a] | raySouth[a] | rayEast[a] | rayWest[a]) << a;
        EXPECT_EQ(diagonalLines[a], rayNorthEast[a] | rayNorthWest[a] | raySouthEast[a] | raySouthWest[a]) << a;
    }
}

TEST_F(TablesTest, CastlingMasksAndWords) {
    // The two kinds of mask differ on purpose. The safe squares are those the king stands on,
    // crosses and reaches, so they include e1; on the queen's side b1 has to be empty for the
    // rook, but it may be attacked.
    EXPECT_EQ(whiteOOEmpty, squares("f1 g1"));
    EXPECT_EQ(whiteOOSafe, squares("e1 f1 g1"));
    EXPECT_EQ(whiteOOOEmpty, squares("b1 c1 d1"));
    EXPECT_EQ(whiteOOOSafe, squares("c1 d1 e1"));
    EXPECT_EQ(blackOOEmpty, squares("f8 g8"));
    EXPECT_EQ(blackOOSafe, squares("e8 f8 g8"));
    EXPECT_EQ(blackOOOEmpty, squares("b8 c8 d8"));
    EXPECT_EQ(blackOOOSafe, squares("c8 d8 e8"));
    // The castling moves are compared as whole packed words, so a change in any of their bits
    // shows up here.
    EXPECT_EQ(whiteOO.moveInt, 0x00202184u);
    EXPECT_EQ(whiteOOO.moveInt, 0x00202084u);
    EXPECT_EQ(blackOO.moveInt, 0x00A0AFBCu);
    EXPECT_EQ(blackOOO.moveInt, 0x00A0AEBCu);
}

TEST_F(TablesTest, ColoursDistanceAndValues) {
    // Bit 0 is a1, which is dark. The lowest byte 0x55 therefore marks a1, c1, e1 and g1, and the
    // next one, 0xAA, marks b2, d2, f2 and h2.
    EXPECT_EQ(darkSquares, 0xAA55AA55AA55AA55ULL);
    EXPECT_EQ(lightSquares, 0x55AA55AA55AA55AAULL);
    EXPECT_TRUE(darkSquares & squares("a1 c1 b2 h8"));
    EXPECT_FALSE(darkSquares & squares("b1 a2 h1 a8"));
    // Distance counts king moves, so it is the larger of the file and rank differences: from e4 to
    // f6 they are 1 and 2, giving 2.
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++)
            EXPECT_EQ(distance[a][b], std::max(std::abs(a % 8 - b % 8), std::abs(a / 8 - b / 8)));
    EXPECT_EQ(distance[sq("a1")][sq("h8")], 7);
    EXPECT_EQ(distance[sq("e4")][sq("f6")], 2);
    // Indexed by piece code. A black piece's code is the white one's plus 8, so the second half
    // repeats the first; codes 0, 4, 8 and 12 stand for no piece and are worth 0.
    const int values[16] = {0, 70, 20000, 270, 0, 280, 470, 900, 0, 70, 20000, 270, 0, 280, 470, 900};
    for (int code = 0; code < 16; code++) EXPECT_EQ(pieceValues[code], values[code]) << code;
    EXPECT_EQ(pieceValues[BLACK_ROOK], 470);
}

TEST_F(TablesTest, LineMasksAndMultipliers) {
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        BitMap rank = 0, file = 0, a1h8 = 0, a8h1 = 0;
        // Only indices 1 to 6 count, because a piece on the last square of a line blocks nothing
        // beyond it. Six squares keep the number of states at 64.
        for (int i = 1; i <= 6; i++) {
            rank |= at(i, r);
            file |= at(f, i);
        }
        // The offset 0 is included, so s belongs to its own mask when it is not on the edge.
        for (int d = -7; d <= 7; d++) {
            const int fa = f + d, ra = r + d, fb = f + d, rb = r - d;
            // A diagonal can end on a file edge or a rank edge, so both coordinates must be inner
            // ones. For f1 this leaves just g2, as h3 is on the edge.
            if (onBoard(fa, ra) && fa > 0 && fa < 7 && ra > 0 && ra < 7) a1h8 |= at(fa, ra);
            if (onBoard(fb, rb) && fb > 0 && fb < 7 && rb > 0 && rb < 7) a8h1 |= at(fb, rb);
        }
        EXPECT_EQ(rankMask[s], rank) << s;
        EXPECT_EQ(fileMask[s], file) << s;
        EXPECT_EQ(diagA1H8Mask[s], a1h8) << s;
        EXPECT_EQ(diagA8H1Mask[s], a8h1) << s;
        EXPECT_EQ(fileMagic[s], fileMagics[f]);
        // Squares of file f lie f bits higher than those of the a-file, and shifting the
        // multiplier down by f makes up for it: b7 is bit 49, and 49 + 8 is again 57, state 1.
        EXPECT_EQ(fileMagics[f], 0x8040201008040200ULL >> f);
        // The difference f - r is constant along an a1-h8 diagonal, and adding 7 makes it an index
        // from 0 (a8) to 14 (h1). Along the other diagonals the sum f + r is constant and needs no
        // offset.
        EXPECT_EQ(diagA1H8Magic[s], diagA1H8Magics[f - r + 7]);
        EXPECT_EQ(diagA8H1Magic[s], diagA8H1Magics[f + r]);
    }
}

TEST_F(TablesTest, WhiteEvaluationMasksFollowTheirRules) {
    for (int s = 0; s < 64; s++) {
        const int f = s % 8, r = s / 8;
        BitMap passed = 0, isolated = 0, backward = 0, near = 0, far = 0;
        // Covers the own file and both neighbours, ahead of the pawn up to rank 7, since no enemy
        // pawn can stand on rank 8. From b7 the rank loop does not run, so the mask is empty.
        for (int file = f - 1; file <= f + 1; file++)
            for (int rank = r + 1; rank <= 6; rank++) passed |= at(file, rank);
        for (int file : {f - 1, f + 1}) {
            for (int rank = 1; rank <= 6; rank++) isolated |= at(file, rank);
            // The own rank counts, so a neighbour standing side by side is included: e3 gives d2,
            // d3, f2 and f3.
            for (int rank = 1; rank <= r; rank++) backward |= at(file, rank);
        }
        // Kings above rank 3 get no shield squares at all, neither near nor far.
        if (r <= 2) {
            // The shield is three files wide even at the edge, where it is shifted inwards: a king
            // on the a-file uses a to c, one on the h-file f to h.
            const int first = f == 0 ? 0 : (f == 7 ? 5 : f - 1);
            for (int file = first; file < first + 3; file++) {
                near |= at(file, r + 1);
                far |= at(file, r + 2);
            }
        }
        EXPECT_EQ(passedWhite[s], passed) << s;
        EXPECT_EQ(isolatedWhite[s], isolated) << s;
        EXPECT_EQ(backwardWhite[s], backward) << s;
        EXPECT_EQ(kingShieldNearWhite[s], near) << s;
        EXPECT_EQ(kingShieldFarWhite[s], far) << s;
    }
}

TEST_F(TablesTest, EveryBlackMaskMirrorsItsWhiteOne) {
    struct Pair { const char* name; const BitMap* white; const BitMap* black; };
    const Pair pairs[] = {{"passed", passedWhite, passedBlack},
                          {"isolated", isolatedWhite, isolatedBlack},
                          {"backward", backwardWhite, backwardBlack},
                          {"kingShieldNear", kingShieldNearWhite, kingShieldNearBlack},
                          {"kingShieldFar", kingShieldFarWhite, kingShieldFarBlack},
                          {"pawnAttacks", whitePawnAttacks, blackPawnAttacks},
                          {"pawnMoves", whitePawnMoves, blackPawnMoves},
                          {"pawnDoubleMoves", whitePawnDoubleMoves, blackPawnDoubleMoves}};
    // Both the index and the set are mirrored: passedWhite of e4 turned over must be passedBlack
    // of e5. Together with the tests of the white tables this covers the black ones without a
    // second set of rules.
    for (const Pair& p : pairs)
        for (int s = 0; s < 64; s++)
            EXPECT_EQ(p.black[mirrorSquare[s]], mirrored(p.white[s])) << p.name << "[" << s << "]";
    // The isolated masks hold ranks 2 to 7 of the neighbouring files whatever the rank of s, so
    // turning them over changes nothing and both colours agree.
    for (int s = 0; s < 64; s++) EXPECT_EQ(isolatedBlack[s], isolatedWhite[s]);
}
