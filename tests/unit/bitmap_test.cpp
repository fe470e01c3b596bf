// Square sets: the bit primitives, the geometry tables and printBitMap.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/bitmap.h"
#include "board/board.h"
#include "testsupport.h"

namespace {

// Values that exercise every bit position, both halves of the word and the byte borders.
std::vector<BitMap> sampleSets() {
    // Zero is part of the list, so a test that looks for a real square must treat the empty set
    // apart.
    std::vector<BitMap> sets = {0, ~0ULL, 1, 0x8000000000000000ULL, 0xFFFFFFFFULL, 0x100000000ULL,
                                0xFFFF, 0x10000, 0xFF, 0x100, 0xAA55AA55AA55AA55ULL, 0x55AA55AA55AA55AAULL};
    for (int i = 0; i < 64; i++) {
        sets.push_back(1ULL << i);
        sets.push_back((1ULL << i) - 1);          // all bits below i
        sets.push_back(~((1ULL << i) - 1));       // bit i and above
        sets.push_back((1ULL << i) | 1);
        sets.push_back((1ULL << i) | 0x8000000000000000ULL);
    }
    // A fixed seed makes the generator give the same sets on each run, so a failing value turns up
    // again.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 5000; i++) {
        BitMap x = random();
        sets.push_back(x);
        // Each bit survives both masks with a chance of one in eight, leaving about eight squares.
        // The two draws may be evaluated in either order, as AND gives the same result.
        sets.push_back(x & random() & random());  // sparse
        // The shift stays within 0 to 63; a shift by 64 would be undefined for a 64-bit word.
        sets.push_back(x >> (random() % 64));     // varying top bit
    }
    return sets;
}

// Looks at each bit in turn without a table or folding, so it can referee when the two counting
// forms agree on a wrong number.
int naiveCount(BitMap x) {
    int n = 0;
    for (int i = 0; i < 64; i++) n += (x >> i) & 1;
    return n;
}

std::string printed(BitMap x) {
    testing::internal::CaptureStdout();
    printBitMap(x);
    return testing::internal::GetCapturedStdout();
}

class BitMapTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        newGame();
    }
    // printBitMap picks its layout from this global, so a view left turned would change what later
    // tests print.
    void TearDown() override { board.boardRotated = 0; }
};

}  // namespace

TEST_F(BitMapTest, FastPrimitivesAgreeWithTheTableForms) {
    for (BitMap x : sampleSets()) {
        SCOPED_TRACE(testing::Message() << std::hex << "x = 0x" << x);
        EXPECT_EQ(firstOne(x), firstOneByTable(x));
        EXPECT_EQ(lastOne(x), lastOneByTable(x));
        EXPECT_EQ(bitCnt(x), bitCntByFolding(x));
        EXPECT_EQ(bitCnt(x), naiveCount(x));
        // forEachSquare visits every square once, lowest first, as a firstOne loop does.
        std::vector<int> visited, expected;
        forEachSquare(x, [&](int s) { visited.push_back(s); });
        // Clearing the lowest set bit with rest & (rest - 1), as in 1100 & 1011 = 1000, makes
        // firstOne deliver the squares in ascending order.
        for (BitMap rest = x; rest; rest &= rest - 1) expected.push_back(static_cast<int>(firstOne(rest)));
        EXPECT_EQ(visited, expected);
        for (unsigned sq = 0; sq < 64; sq++) EXPECT_EQ(hasSquare(x, sq), (x & squareBit[sq]) != 0) << sq;
        // The empty set has no lowest or highest bit, and its fallback answers 63 and 0 would fail
        // the membership checks below.
        if (x != 0) {
            EXPECT_TRUE(x & (1ULL << firstOne(x)));
            EXPECT_EQ(x & ((1ULL << firstOne(x)) - 1), 0u);
            EXPECT_TRUE(x & (1ULL << lastOne(x)));
            // With h8 in the set lastOne is 63 and the shift would be by 64, which is undefined;
            // nothing can lie above that bit anyway.
            if (lastOne(x) < 63) {
                EXPECT_EQ(x >> (lastOne(x) + 1), 0u);
            }
        }
    }
}

TEST_F(BitMapTest, EmptyAndFullSetAnswers) {
    EXPECT_EQ(bitCnt(0), 0);
    EXPECT_EQ(bitCnt(~0ULL), 64);
    EXPECT_EQ(bitCntByFolding(~0ULL), 64);
    // The empty set answers like a set holding only h8 (firstOne) or only a1 (lastOne).
    EXPECT_EQ(firstOne(0), 63u);
    EXPECT_EQ(firstOneByTable(0), 63u);
    EXPECT_EQ(lastOne(0), 0u);
    EXPECT_EQ(lastOneByTable(0), 0u);
    EXPECT_EQ(firstOne(1), 0u);
    EXPECT_EQ(firstOne(0x8000000000000000ULL), 63u);
    EXPECT_EQ(lastOne(0x8000000000000000ULL), 63u);
    EXPECT_EQ(lastOne(0x100000000ULL), 32u);
    EXPECT_EQ(lastOneByTable(0x100000000ULL), 32u);
}

TEST_F(BitMapTest, DeBruijnTableMapsEveryProductCodeToItsBit) {
    for (int i = 0; i < 64; i++) {
        // Multiplying by 1 << i shifts the constant left by i, so the top six bits are a window
        // into it. Finding i again for all 64 shifts proves that no two windows share a code.
        const BitMap product = (1ULL << i) * DE_BRUIJN_MULTIPLIER;
        EXPECT_EQ(deBruijnIndex[product >> 58], i) << "bit " << i;
    }
    // Literal entries pin the table itself. Entry 1 holds 0 because the unshifted constant has 1
    // in its top six bits; entry 0 holds 63 because those bits are zero after a shift by 63.
    const int head[8] = {63, 0, 58, 1, 59, 47, 53, 2};
    const int tail[8] = {44, 24, 15, 8, 23, 7, 6, 5};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(deBruijnIndex[i], head[i]);
        EXPECT_EQ(deBruijnIndex[56 + i], tail[i]);
    }
}

TEST_F(BitMapTest, HighBitTableHoldsTheTopBitOfEachByte) {
    EXPECT_EQ(highBitTable[0], 0);
    // Zero is checked apart because it has no set bit to stop the downward search. For 0x50 the
    // search rejects bit 7 and stops at 6.
    for (int i = 1; i < 256; i++) {
        int top = 7;
        while (!(i & (1 << top))) top--;
        EXPECT_EQ(highBitTable[i], top) << i;
    }
}

TEST_F(BitMapTest, GeometryTables) {
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(squareBit[s], 1ULL << s);
        EXPECT_EQ(fileOf[s], s % 8 + 1);
        EXPECT_EQ(rankOf[s], s / 8 + 1);
        // XOR with 56 flips the three rank bits and keeps the file: e1 (4) becomes e8 (60).
        EXPECT_EQ(mirrorSquare[s], s ^ 56);
    }
    // The formula covers all 81 entries, the off-board row and column included.
    for (int f = 0; f <= 8; f++)
        for (int r = 0; r <= 8; r++) EXPECT_EQ(squareIndex[f][r], 8 * (r - 1) + (f - 1)) << f << "," << r;
    EXPECT_EQ(squareIndex[1][1], 0);
    EXPECT_EQ(squareIndex[8][8], 63);
    EXPECT_EQ(squareIndex[5][1], 4);
    // A negative result is no full test for off-board input: file 0 with rank 2 gives 8 * 1 - 1 =
    // 7, the number of h1.
    EXPECT_EQ(squareIndex[0][0], -9);
    EXPECT_EQ(squareIndex[8][0], -1);
}

TEST_F(BitMapTest, PrintsB3AsBitStringAndDiagram) {
    // The bit string starts at bit 63, so square 17 comes after 63 - 17 = 46 dots, while the
    // diagram puts file a on the left.
    const std::string expected =
        "\n"
        "as binary integer:\n" +
        std::string(46, '.') + "1" + std::string(17, '.') + "\n" +
        "  firstOne = 17, lastOne = 17, bitCnt = 1\n"
        "\n"
        "\n"
        " 8 ........\n"
        " 7 ........\n"
        " 6 ........\n"
        " 5 ........\n"
        " 4 ........\n"
        " 3 .1......\n"
        " 2 ........\n"
        " 1 ........\n"
        "\n"
        "   abcdefgh\n"
        "\n";
    EXPECT_EQ(printed(squareBit[17]), expected);
}

TEST_F(BitMapTest, PrintsTheEmptySet) {
    std::string grid;
    for (int rank = 8; rank >= 1; rank--) grid += " " + std::to_string(rank) + " ........\n";
    const std::string expected = "\nas binary integer:\n" + std::string(64, '.') +
                                 "\n  firstOne = 63, lastOne = 0, bitCnt = 0\n\n\n" + grid + "\n   abcdefgh\n\n";
    EXPECT_EQ(printed(0), expected);
}

TEST_F(BitMapTest, PrintsFromBlacksSideWhenRotated) {
    // Only the diagram turns. The bit string still runs from bit 63 down to 0, so g8 (62) is its
    // second character and a1 its last.
    board.boardRotated = 1;
    // a1 and g8: a1 is the rightmost column of the rank-1 line, g8 the second of rank 8.
    const std::string expected =
        "\n"
        "as binary integer:\n"
        ".1" + std::string(61, '.') + "1\n" +
        "  firstOne = 0, lastOne = 62, bitCnt = 2\n"
        "\n"
        "\n"
        "   hgfedcba\n"
        "\n"
        "   .......1 1\n"
        "   ........ 2\n"
        "   ........ 3\n"
        "   ........ 4\n"
        "   ........ 5\n"
        "   ........ 6\n"
        "   ........ 7\n"
        "   .1...... 8\n"
        "\n";
    EXPECT_EQ(printed(squareBit[0] | squareBit[62]), expected);
}
