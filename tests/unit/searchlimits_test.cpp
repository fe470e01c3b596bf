// The search limits that a front end may set beyond depth and time: the nodes between
// two looks at the clock, positions drawn by rule searched on, and a restricted root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/settings.h"
#include "frontend/ucisearch.h"
#include "search/gameend.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "testsupport.h"
#include "search/searchlimits.h"

namespace {

class SearchLimitsTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        searchHooks = &SILENT_SEARCH_HOOKS;
        board.maxSearchDepth = 4;
        board.maxSearchTime = 1000000000;
    }
    void TearDown() override {
        initSettings();
        board.maxSearchDepth = DEFAULT_SEARCH_DEPTH;
        board.maxSearchTime = DEFAULT_SEARCH_TIME_MS;
    }
};

std::string moveText(Move move) {
    char text[8];
    moveToUci(move, text);
    return text;
}

int polls = 0;
bool countPoll() {
    ++polls;
    return false;
}

void play(const std::vector<std::string>& moves) {
    for (const std::string& text : moves) {
        const Move move = findMove(text);
        ASSERT_NE(move.moveInt, 0u) << text;
        ASSERT_TRUE(playGameMove(move));
    }
}

}  // namespace

TEST_F(SearchLimitsTest, PollIntervalSetsHowOftenTheInputIsAsked) {
    // The same tree either way: the nodes are those of a fixed depth.
    SearchHooks hooks = SILENT_SEARCH_HOOKS;
    hooks.pollInput = countPoll;
    searchHooks = &hooks;
    setFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    polls = 0;
    findBestMove(settingsLimits());
    const uint64_t nodes = board.nodeCount;
    EXPECT_EQ(polls, static_cast<int>(nodes / POLL_INTERVAL));

    pollInterval = 1000;
    polls = 0;
    findBestMove(settingsLimits());
    EXPECT_EQ(board.nodeCount, nodes);
    EXPECT_EQ(polls, static_cast<int>(nodes / 1000));

    // A node limit is looked at on its count, whatever the interval: the search ends
    // there, less the few nodes its unwinding makes, and the same with either interval.
    SearchLimits limits = settingsLimits();
    limits.nodes = 2500;
    findBestMove(limits);
    const uint64_t limited = board.nodeCount;
    EXPECT_GE(limited, 2500u);
    EXPECT_LT(limited, 2600u);
    pollInterval = POLL_INTERVAL;
    findBestMove(limits);
    EXPECT_EQ(board.nodeCount, limited);
}

TEST_F(SearchLimitsTest, DrawnPositionsEndTheGameOrAreSearched) {
    struct Case {
        const char* fen;
        std::vector<std::string> moves;
        GameEnd end;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}, GameEnd::REPETITION},
        {"4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80", {"a1a2"}, GameEnd::FIFTY_MOVES},
        {"7k/8/8/8/8/8/8/K7 w - - 0 1", {}, GameEnd::MATERIAL},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        play(c.moves);
        int legal = 0;
        Move last;
        ASSERT_EQ(findGameEnd(&legal, &last), c.end) << c.fen;
        searchDrawnPositions = 0;
        EXPECT_EQ(findBestMove(settingsLimits()).moveInt, 0u) << c.fen;
        searchDrawnPositions = 1;
        const Move move = findBestMove(settingsLimits());
        EXPECT_NE(move.moveInt, 0u) << c.fen;
        EXPECT_NE(findMove(moveText(move)).moveInt, 0u) << c.fen;
        EXPECT_TRUE(boardIsConsistent()) << boardProblems();
    }
    // Mate and stalemate stay game ends: there is no move to find.
    searchDrawnPositions = 1;
    setFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(findBestMove(settingsLimits()).moveInt, 0u);
}

TEST_F(SearchLimitsTest, RootChoicesRestrictTheRootOnly) {
    setFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");   // Ra8 mates
    EXPECT_EQ(moveText(findBestMove(settingsLimits())), "a1a8");
    SearchLimits limits = settingsLimits();
    limits.rootChoices[0] = findMove("a1a2");
    limits.rootChoices[1] = findMove("g1f2");
    limits.rootChoiceCount = 2;
    const Move move = findBestMove(limits);
    EXPECT_TRUE(moveText(move) == "a1a2" || moveText(move) == "g1f2") << moveText(move);
    // Below the root every move is searched: the replies include the rook's mate threats.
    EXPECT_GT(board.bestLineLength, 1);
    EXPECT_EQ(moveText(findBestMove(settingsLimits())), "a1a8");
}
