#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "bench/texel.h"
#include "eval/strongeval.h"
#include "eval/strongweights.h"
#include "testsupport.h"

namespace {

// A line of the tuner's data: rank 1 first, so the FEN's ranks are reversed.
std::string lineOf(const std::string& placement, char side, const char* result) {
    std::string ranks[8], line;
    int r = 7;
    for (char c : placement) {
        if (c == '/') r--;
        else if (c >= '1' && c <= '8') ranks[r] += std::string(static_cast<size_t>(c - '0'), '.');
        else ranks[r] += c;
    }
    for (const std::string& rank : ranks) line += rank;
    return line + " " + side + " " + result;
}

class Texel : public ::testing::Test {
protected:
    void SetUp() override { initEngineOnce(); }
    void TearDown() override {
        strongWeights = STRONG_WEIGHTS_DEFAULT;
        clearStrongPawnCache();
    }
};

TEST_F(Texel, LinesAreReadAndBadOnesRefused) {
    std::vector<TexelPosition> positions;
    EXPECT_TRUE(parseTexelLine(lineOf("4k3/8/8/8/8/8/8/3NK3", 'w', "0.5"), positions));
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].count[WHITE_KNIGHT], 1);
    EXPECT_EQ(positions[0].result, 0.5f);
    for (const std::string& bad : {std::string("short w 1"), lineOf("4k3/8/8/8/8/8/8/3N4", 'w', "1"),
                                   lineOf("4k3/8/8/8/8/8/8/3NK3", 'x', "1"), lineOf("4k3/8/8/8/8/8/8/3NK3", 'w', "2"),
                                   lineOf("4k3/8/8/8/8/8/8/3XK3", 'w', "1")})
        EXPECT_FALSE(parseTexelLine(bad, positions)) << bad;
    EXPECT_EQ(positions.size(), 1u);
}

// With the knight's value far too low, positions a side won a knight up make the loss high;
// a pass of the descent lowers it and raises the knight.
TEST_F(Texel, TheLossFallsOnASmallFixture) {
    std::vector<TexelPosition> positions;
    const char* const won[] = {"4k3/pppp4/8/8/8/8/PPPP4/1N2K3", "2k5/5ppp/8/8/3N4/8/5PPP/6K1",
                               "r3k3/pp6/8/8/8/2N5/PP6/R3K3", "4k3/4p3/8/8/8/5N2/4P3/4K3"};
    for (const char* placement : won) {
        ASSERT_TRUE(parseTexelLine(lineOf(placement, 'w', "1"), positions));
        ASSERT_TRUE(parseTexelLine(lineOf(placement, 'b', "1"), positions));
    }
    ASSERT_TRUE(parseTexelLine(lineOf("4k3/pppp4/8/8/8/8/PPPP4/4K3", 'w', "0.5"), positions));
    strongWeights.material[1] = S(20, 20);
    const double k = 2.0;
    double best = texelLoss(positions, k);
    const double before = best;
    const int moved = descentPass(positions, k, best);
    EXPECT_GT(moved, 0);
    EXPECT_LT(best, before);
    EXPECT_DOUBLE_EQ(texelLoss(positions, k), best);
    EXPECT_GT(egOf(strongWeights.material[1]), 20);
}

TEST_F(Texel, KIsFittedWithinItsRange) {
    std::vector<TexelPosition> positions;
    ASSERT_TRUE(parseTexelLine(lineOf("4k3/pppp4/8/8/8/8/PPPP4/1N2K3", 'w', "1"), positions));
    ASSERT_TRUE(parseTexelLine(lineOf("4k3/pppp4/8/8/8/8/PPPP4/R3K3", 'w', "1"), positions));
    ASSERT_TRUE(parseTexelLine(lineOf("4k3/pppp4/8/8/8/8/PPP5/4K3", 'w', "0.5"), positions));
    const double k = fitK(positions);
    EXPECT_GT(k, 0.1);
    EXPECT_LE(k, 8.0);
    EXPECT_LE(texelLoss(positions, k), texelLoss(positions, k * 0.8));
    EXPECT_LE(texelLoss(positions, k), texelLoss(positions, k * 1.25));
}

}  // namespace
