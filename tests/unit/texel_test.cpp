#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "bench/selfplay.h"
#include "bench/texel.h"
#include "board/board.h"
#include "frontend/settings.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/gameend.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"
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

// Positions that white won a knight up (with either side to move) and one drawn at equal
// material: the results ask a knight's full value.
std::vector<TexelPosition> knightFixture() {
    std::vector<TexelPosition> positions;
    const char* const won[] = {"4k3/pppp4/8/8/8/8/PPPP4/1N2K3", "2k5/5ppp/8/8/3N4/8/5PPP/6K1",
                               "r3k3/pp6/8/8/8/2N5/PP6/R3K3", "4k3/4p3/8/8/8/5N2/4P3/4K3"};
    for (const char* placement : won) {
        parseTexelLine(lineOf(placement, 'w', "1"), positions);
        parseTexelLine(lineOf(placement, 'b', "1"), positions);
    }
    parseTexelLine(lineOf("4k3/pppp4/8/8/8/8/PPPP4/4K3", 'w', "0.5"), positions);
    return positions;
}

// With the knight's value far too low, positions a side won a knight up make the loss high;
// a pass of the descent lowers it and raises the knight.
TEST_F(Texel, TheLossFallsOnASmallFixture) {
    const std::vector<TexelPosition> positions = knightFixture();
    ASSERT_EQ(positions.size(), 9u);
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

// White's score of a position set up from its FEN, as the search would see it.
int whiteScoreOf(const std::string& fen) {
    setFen(fen);
    clearStrongPawnCache();
    const int score = strongEvaluate();
    return board.sideToMove == SIDE_WHITE ? score : -score;
}

const char* const MIXED[] = {
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq -",
    "4k3/pppp4/8/8/8/8/PPPP4/1N2K3 b - -",
    "2r3k1/5ppp/8/3Pp3/8/8/5PPP/3R2K1 w - -",
    "6k1/8/8/8/8/8/2B5/4K3 w - -",
    "r4rk1/1bq1bppp/p2p1n2/1p2p3/4P3/1BN2N1P/PPP2PP1/R2QR1K1 b - -",
};

std::string lineOfFen(const std::string& fen, const char* result) {
    const size_t space = fen.find(' ');
    return lineOf(fen.substr(0, space), fen[space + 1], result);
}

// Each position is evaluated as itself, not as the one read before it: the evaluation's
// cache is read by the position key, which must come with the position.
TEST_F(Texel, RestoredPositionsEvaluateAsSetUp) {
    std::vector<TexelPosition> positions;
    for (const char* fen : MIXED) ASSERT_TRUE(parseTexelLine(lineOfFen(fen, "1"), positions)) << fen;
    TexelLinear model;
    model.halves = tunedHalves({});
    linearize(positions, 0, positions.size(), model);
    double sum = 0;
    for (size_t i = 0; i < positions.size(); i++) {
        const int expected = whiteScoreOf(MIXED[i]);
        EXPECT_EQ(model.base[i], static_cast<float>(expected)) << MIXED[i];
        const double e = 1.0 - 1.0 / (1.0 + std::pow(10.0, -1.5 * expected / 400.0));
        sum += e * e;
    }
    EXPECT_NEAR(texelLoss(positions, 1.5), sum / static_cast<double>(positions.size()), 1e-12);
}

// The linear model predicts the evaluation after a material weight moves, within the
// rounding: a point for the taper and the scale, and the slope's own rounding (a point in
// the twice four units of its central difference) times the move.
TEST_F(Texel, TheLinearModelPredictsTheEvaluation) {
    std::vector<TexelPosition> positions;
    for (const char* fen : MIXED) ASSERT_TRUE(parseTexelLine(lineOfFen(fen, "0.5"), positions));
    TexelLinear model;
    model.halves = tunedHalves({});
    linearize(positions, 0, positions.size(), model);
    struct WeightMove { int score; int half; int by; };
    const WeightMove cases[] = {
        {1, 0, 30},     // knight, middlegame
        {1, 1, -25},    // knight, endgame
        {3, 1, 40},     // rook, endgame
        {0, 0, 12},     // pawn, middlegame
    };
    for (const WeightMove& c : cases) {
        const int half = 2 * c.score + c.half;
        std::vector<double> delta(model.halves.size(), 0.0);
        size_t column = 0;
        while (column < model.halves.size() && model.halves[column] != half) column++;
        ASSERT_LT(column, model.halves.size());
        delta[column] = c.by;
        setWeightHalf(strongWeights, half, weightHalf(strongWeights, half) + c.by);
        for (size_t i = 0; i < positions.size(); i++) {
            double predicted = model.base[i];
            for (const auto& entry : model.columns[column])
                if (entry.first == i) predicted += entry.second * c.by;
            EXPECT_NEAR(predicted, whiteScoreOf(MIXED[i]), 1.0 + std::abs(c.by) / 8.0) << MIXED[i] << " half " << half;
        }
        strongWeights = STRONG_WEIGHTS_DEFAULT;
    }
}

// The fit over the linear model, on the fixture of the descent's test: the loss falls both
// in the model and evaluated, and the knight's value rises toward what the results say.
TEST_F(Texel, TheLinearFitLowersTheLoss) {
    const std::vector<TexelPosition> positions = knightFixture();
    ASSERT_EQ(positions.size(), 9u);
    strongWeights.material[1] = S(20, 20);
    const double k = 2.0, before = texelLoss(positions, k);
    std::vector<bool> tuned;
    std::string error;
    ASSERT_TRUE(selectEntries("material", tuned, error));
    TexelLinear model;
    model.halves = tunedHalves(tuned);
    ASSERT_EQ(model.halves.size(), 10u);
    linearize(positions, 0, positions.size(), model);
    EXPECT_EQ(strongWeights.material[1], S(20, 20));
    const std::vector<double> zero(model.halves.size(), 0.0);
    EXPECT_NEAR(linearLoss(model, 0, positions.size(), k, zero), before, 1e-9);
    LinearFit fit;
    fit.k = k;
    fit.iterations = 100;
    fit.rate = 2.0;
    std::vector<double> delta = zero;
    const double after = fitLinear(model, positions.size(), fit, zero, delta);
    EXPECT_LT(after, before);
    for (size_t j = 0; j < model.halves.size(); j++)
        setWeightHalf(strongWeights, model.halves[j],
                      weightHalf(strongWeights, model.halves[j]) + static_cast<int>(std::lround(delta[j])));
    clearStrongPawnCache();
    EXPECT_LT(texelLoss(positions, k), before);
    EXPECT_GT(egOf(strongWeights.material[1]), 20);
    // A pull toward the starting point holds the weights nearer to it.
    std::vector<double> pulled = zero;
    fit.lambda = 1.0;
    fitLinear(model, positions.size(), fit, zero, pulled);
    EXPECT_LT(std::fabs(pulled[3]), std::fabs(delta[3]));
}

class SelfPlay : public ::testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        hooks = searchHooks;
        initSelfPlay();
    }
    void TearDown() override {
        searchHooks = hooks;
        initSettings();
        clearStrongSearch();
        clearStrongPawnCache();
        newGame();
    }
    const SearchHooks* hooks = nullptr;
};

// Every move of a game is legal where it is played, the game ends as it says, and its
// positions carry its result.
TEST_F(SelfPlay, GamesAreLegalAndEndAsTheySay) {
    SelfPlayParams params;
    params.nodes = 400;
    params.maxPlies = 160;
    for (uint64_t index = 0; index < 3; index++) {
        const SelfPlayGame game = playSelfPlayGame(7, index, params);
        EXPECT_GE(game.randomPlies, params.randomPliesMin);
        EXPECT_LE(game.randomPlies, params.randomPliesMax);
        EXPECT_LE(static_cast<int>(game.moves.size()), params.maxPlies);
        newGame();
        for (size_t i = 0; i < game.moves.size(); i++) {
            const int end = generateRootMoves();
            bool found = false;
            for (int m = 0; m < end; m++)
                if (board.moveStack[m].moveInt == game.moves[i].moveInt && isLegalMove(board.moveStack[m])) found = true;
            ASSERT_TRUE(found) << "game " << index << " ply " << i;
            playGameMove(game.moves[i]);
        }
        int count = 0;
        Move last;
        const GameEnd end = findGameEnd(&count, &last);
        if (game.end == SelfPlayEnd::RULES) {
            EXPECT_NE(end, GameEnd::NONE) << "game " << index;
            const float expected = end == GameEnd::WHITE_MATES ? 1.0f : (end == GameEnd::BLACK_MATES ? 0.0f : 0.5f);
            EXPECT_EQ(game.result, expected) << "game " << index;
        } else {
            EXPECT_EQ(end, GameEnd::NONE) << "game " << index;
        }
        if (game.end == SelfPlayEnd::DRAW_ADJUDICATED || game.end == SelfPlayEnd::TOO_LONG) EXPECT_EQ(game.result, 0.5f);
        const std::string suffix = game.result == 1.0f ? " 1" : (game.result == 0.0f ? " 0" : " 0.5");
        std::vector<TexelPosition> read;
        for (const std::string& line : game.positions) {
            EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix);
            EXPECT_TRUE(parseTexelLine(line, read)) << line;
        }
    }
}

// The same seed and index give the same game; another index or seed another opening.
TEST_F(SelfPlay, GamesAreDeterminedBySeedAndIndex) {
    SelfPlayParams params;
    params.nodes = 400;
    params.maxPlies = 120;
    const SelfPlayGame a = playSelfPlayGame(3, 5, params), b = playSelfPlayGame(3, 5, params);
    ASSERT_EQ(a.moves.size(), b.moves.size());
    for (size_t i = 0; i < a.moves.size(); i++) EXPECT_EQ(a.moves[i].moveInt, b.moves[i].moveInt) << "ply " << i;
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.result, b.result);
    auto opening = [](const SelfPlayGame& g) {
        std::vector<uint32_t> moves;
        for (int i = 0; i < g.randomPlies; i++) moves.push_back(g.moves[static_cast<size_t>(i)].moveInt);
        return moves;
    };
    EXPECT_NE(opening(a), opening(playSelfPlayGame(3, 6, params)));
    EXPECT_NE(opening(a), opening(playSelfPlayGame(4, 5, params)));
}

}  // namespace
