// The protocol interpreter, run as the command loop runs it: the line in commandBuffer and
// its first word as the command (the lines read during a search: xboardpolling_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/linereader.h"
#include "frontend/xboard.h"
#include "frontend/xboardclock.h"
#include "testsupport.h"

namespace {

constexpr int32_t CLOCK_LIMIT_MS = 1000000000;

class Protocol : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        newGame();
        setXboardMode(1);
        postThinking = 0;
        engineSide = ENGINE_NONE;
        engineTimeMs = opponentTimeMs = incrementMs = 0;
        levelMoves = levelMinutes = levelSeconds = 0;
        fixedMoveTime = fixedMoveTimeMs = 0;
        savedDepth = board.maxSearchDepth;
        savedTime = board.maxSearchTime;
    }
    void TearDown() override {
        newGame();
        setXboardMode(0);
        postThinking = 1;
        engineSide = 0;
        engineTimeMs = opponentTimeMs = incrementMs = 0;
        levelMoves = levelMinutes = levelSeconds = 0;
        fixedMoveTime = fixedMoveTimeMs = 0;
        board.maxSearchDepth = savedDepth;
        board.maxSearchTime = savedTime;
    }
    // Runs one line and returns what it wrote.
    static std::string run(const char* line, bool* skipPass = nullptr) {
        char word[WORD_SIZE];
        EXPECT_TRUE(setCommandLine(line, word));
        bool skip = false;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(xboardCommand(word, &skip));
        if (skipPass) *skipPass = skip;
        return testing::internal::GetCapturedStdout();
    }
    int32_t savedDepth = 0;
    uint64_t savedTime = 0;
};

}  // namespace

TEST_F(Protocol, LevelStoresBothFormsAndTheIncrementInMilliseconds) {
    struct Case {
        const char* line;
        int32_t moves, minutes, seconds, incrementMs;
    };
    const Case cases[] = {
        {"level 40 5 0", 40, 5, 0, 0},
        {"level 40 5:30 0", 40, 5, 30, 0},
        {"level 0 2 12", 0, 2, 0, 12000},
        {"level 0 0:20 1", 0, 0, 20, 1000},
        {"level 0 1 99999999999", 0, 1, 0, CLOCK_LIMIT_MS},
        {"level 0 1 -3", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        levelMoves = levelMinutes = levelSeconds = incrementMs = -1;
        if (c.seconds == 0) levelSeconds = 0;   // the three-number form leaves the seconds alone
        EXPECT_EQ(run(c.line), "");
        EXPECT_EQ(levelMoves, c.moves);
        EXPECT_EQ(levelMinutes, c.minutes);
        EXPECT_EQ(levelSeconds, c.seconds);
        EXPECT_EQ(incrementMs, c.incrementMs);
    }
}

TEST_F(Protocol, LevelWithoutAnIncrementChangesNothing) {
    levelMoves = 7;
    incrementMs = 3000;
    EXPECT_EQ(run("level 40 5"), "");
    EXPECT_EQ(levelMoves, 7);
    EXPECT_EQ(incrementMs, 3000);
}

// The increment of "level 0 2 12" reaches the budget: with 5 s on the clock it is more than
// what is left after the margin, so the whole 3 s left is given; without it, a 40th of that.
TEST_F(Protocol, LevelIncrementEntersTheTimeBudget) {
    run("level 0 2 12");
    run("time 500");
    run("otim 500");
    allotMoveTime();
    EXPECT_EQ(board.maxSearchTime, 3000u);
    run("level 40 5 0");
    allotMoveTime();
    EXPECT_EQ(board.maxSearchTime, 3000u / 80u);
}

// "st" gives every move that time less the margin, capped by what "time" says is left
// less the margin, until a "level" brings back the share of the clock. Without any "time"
// there is no clock to cap it.
TEST_F(Protocol, FixedTimePerMoveBudget) {
    struct Case {
        std::vector<const char*> lines;
        uint64_t budget;
    };
    const uint64_t margin = FIXED_TIME_MARGIN_MS;
    const Case cases[] = {
        {{"st 2", "time 200", "otim 200"}, 2000 - margin},            // as xboard sends it
        {{"st 1", "time 5000", "otim 100"}, 1000 - margin},           // the clock has more
        {{"st 10", "time 300", "otim 300"}, 3000 - margin},           // st longer than the clock
        {{"st 2", "level 40 5 0", "time 30000", "otim 30000"}, 298000 / 80},
        {{"level 40 5 0", "st 3", "time 30000", "otim 30000"}, 3000 - margin},
        {{"st 0", "time 200"}, 1},                                    // nothing to give: the least search
        {{"st 5", "time 10"}, 1},                                     // the clock has less than the margin
        {{"st -4", "time 200"}, 1},
        {{"st 99999999999", "time 99999999999"}, static_cast<uint64_t>(CLOCK_LIMIT_MS) - margin},
        {{"st 2", "level 40 5", "time 200"}, 2000 - margin},          // a level without increment is ignored
        {{"st 120000", "sd 50"}, 120000000 - margin},                 // no clock kept (Scid's analysis)
        {{"st 3"}, 3000 - margin},
    };
    for (const Case& c : cases) {
        fixedMoveTime = 0;
        engineTimeMs = opponentTimeMs = 0;
        board.linePlies = 0;
        std::string text;
        for (const char* line : c.lines) {
            run(line);
            text += std::string(line) + "; ";
        }
        allotMoveTime();
        EXPECT_EQ(board.maxSearchTime, c.budget) << text;
    }
}

TEST_F(Protocol, ClockFiguresAreHeldWithinRange) {
    struct Case {
        const char* line;
        uint64_t timeBefore;
        int32_t engineMs, opponentMs;
    };
    const Case cases[] = {
        {"time 30000", 0, 300000, -1},
        {"time 0", 0, 10, -1},   // at least 1 centisecond
        {"time -5", 0, 10, -1},
        {"time 99999999999", 0, CLOCK_LIMIT_MS, -1},
        {"time -99999999999", 0, 10, -1},
        {"time", 5000, 50, -1},   // the present budget, read as centiseconds
        {"otim 30000", 0, -1, 300000},
        {"otim 0", 0, -1, 0},
        {"otim -7", 0, -1, 0},
        {"otim 99999999999", 0, -1, CLOCK_LIMIT_MS},
        {"otim", 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engineTimeMs = opponentTimeMs = -1;
        board.maxSearchTime = c.timeBefore;
        bool skipPass = false;
        EXPECT_EQ(run(c.line, &skipPass), "");
        EXPECT_TRUE(skipPass);
        EXPECT_EQ(engineTimeMs, c.engineMs);
        EXPECT_EQ(opponentTimeMs, c.opponentMs);
        if (c.engineMs >= 0) EXPECT_EQ(board.maxSearchTime, static_cast<uint64_t>(c.engineMs));
    }
}

// With the largest figures the allotment's sums stay in range: a positive budget within
// the clock.
TEST_F(Protocol, LargestClockFiguresGiveASoundBudget) {
    const char* const opponents[] = {"otim 0", "otim 99999999999"};
    for (const char* opponent : opponents) {
        SCOPED_TRACE(opponent);
        run("level 0 1 99999999999");
        run("time 99999999999");
        run(opponent);
        allotMoveTime();
        EXPECT_GT(board.maxSearchTime, 1000u);
        EXPECT_LE(board.maxSearchTime, static_cast<uint64_t>(CLOCK_LIMIT_MS));
    }
}

TEST_F(Protocol, SecondsPerMoveAreNeverNegativeNorWrap) {
    struct Case {
        const char* line;
        uint64_t after;
    };
    const Case cases[] = {
        {"st 10", 10000}, {"st 0", 0}, {"st -5", 0}, {"st 99999999999", static_cast<uint64_t>(CLOCK_LIMIT_MS)},
        {"st", 4321},   // no number: the budget stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        board.maxSearchTime = 4321;
        bool skipPass = true;
        EXPECT_EQ(run(c.line, &skipPass), "");
        EXPECT_FALSE(skipPass);
        EXPECT_EQ(board.maxSearchTime, c.after);
    }
}

TEST_F(Protocol, NewResetsTheDepthAndPlaysBlack) {
    EXPECT_EQ(run("sd 5"), "DRASK> search depth 5\n");
    run("usermove e2e4");
    EXPECT_EQ(board.gamePlies, 1);
    EXPECT_EQ(run("new"), "");
    EXPECT_EQ(board.maxSearchDepth, 64);
    EXPECT_EQ(engineSide, SIDE_BLACK);
    EXPECT_EQ(board.gamePlies, 0);
    EXPECT_EQ(board.sideToMove, SIDE_WHITE);
}

TEST_F(Protocol, ModeWordsSetTheEngineSide) {
    struct Case {
        const char* line;
        int side;
    };
    const Case cases[] = {
        {"analyze", ENGINE_ANALYZE}, {"exit", ENGINE_NONE}, {"go", SIDE_WHITE},
        {"force", ENGINE_NONE},      {"go", SIDE_WHITE},    {"result 1-0 {White mates}", ENGINE_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(c.line), "");
        EXPECT_EQ(engineSide, c.side);
    }
    run("usermove e2e4");
    run("go");
    EXPECT_EQ(engineSide, SIDE_BLACK);
    run("hard");
    EXPECT_EQ(ponderEnabled, 1);
    run("easy");
    EXPECT_EQ(ponderEnabled, 0);
}

TEST_F(Protocol, PingAnswersWithItsNumber) {
    EXPECT_EQ(run("ping 7"), "pong 7\n");
    EXPECT_EQ(run("ping 123456"), "pong 123456\n");
}

TEST_F(Protocol, QuitEndsTheLoop) {
    std::snprintf(commandBuffer, sizeof commandBuffer, "quit\n");
    bool skipPass = true;
    EXPECT_FALSE(xboardCommand("quit", &skipPass));
    EXPECT_FALSE(skipPass);
}

// A game holding the most moves the record allows takes no further move from the
// interface: it is refused with its text and nothing is played.
TEST_F(Protocol, GameMoveBeyondTheRecordIsRefused) {
    board.gamePlies = MAX_GAME_PLIES - 1;
    board.linePlies = board.gamePlies;
    EXPECT_EQ(run("usermove e2e4"), "");
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
    EXPECT_EQ(run("usermove e7e5"), "Illegal move (game too long): e7e5\n");
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
    EXPECT_EQ(board.linePlies, MAX_GAME_PLIES);
    EXPECT_EQ(board.sideToMove, SIDE_BLACK);
    EXPECT_TRUE(findMove("e7e5").moveInt != 0);   // still on move, the pawn still on e7
    EXPECT_TRUE(boardIsConsistent()) << boardProblems();
    // Taking back a move makes room again.
    EXPECT_EQ(run("undo"), "");
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES - 1);
    EXPECT_EQ(run("usermove e2e4"), "");
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
}

// The engine's own move in a full record: no "move" line, nothing played, and the engine
// stops playing.
TEST_F(Protocol, EngineMoveBeyondTheRecordIsNotPlayed) {
    run("sd 1");
    board.gamePlies = MAX_GAME_PLIES;
    board.linePlies = board.gamePlies;
    engineSide = SIDE_WHITE;
    testing::internal::CaptureStdout();
    xboardPass();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("move "), std::string::npos) << out;
    EXPECT_NE(out.find("1/2-1/2 {game too long}\n"), std::string::npos) << out;
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
    EXPECT_EQ(board.sideToMove, SIDE_WHITE);
    EXPECT_EQ(engineSide, ENGINE_NONE);
}

// The engine's promotion is announced with the upper-case letter for either colour. The
// enemy king stands next to the pawn, so promoting at once is the only way to keep it.
TEST_F(Protocol, EnginePromotionLetterIsUpperCase) {
    struct Case {
        const char* fen;
        const char* expected;
    };
    const Case cases[] = {
        {"setboard 8/4P3/3k4/8/8/8/8/K7 w - - 0 1", "move e7e8Q\n"},
        {"setboard k7/8/8/8/8/3K4/4p3/8 b - - 0 1", "move e2e1Q\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        run(c.fen);
        run("sd 3");
        run("go");
        testing::internal::CaptureStdout();
        xboardPass();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected);
    }
}
