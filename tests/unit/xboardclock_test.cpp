// The xboard clock: the time budget of the engine's move from the figures the interface
// sends.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/board.h"
#include "frontend/settings.h"
#include "frontend/xboardclock.h"
#include "testsupport.h"

TEST(AllotMoveTime, BudgetsFromTheClock) {
    struct Case {
        int32_t engine, opponent, increment, plies;
        uint64_t budget;
    };
    const Case cases[] = {
        {1000, 0, 0, 0, 1},                 // below the margin: left 1, budget 0, raised to 1
        {0, 0, 0, 0, 1},
        {-5000, 3000, 0, 0, 1},
        {62000, 60000, 0, 10, 857},         // not ahead: 60 000 / 70
        {302000, 200000, 0, 0, 83750},      // ahead: 3 750 + 0.8 x 100 000
        {6000, 0, 5000, 0, 4000},           // the increment exceeds what is left: all of it
        {62000, 60000, 0, 60, 3000},        // togo stays at 20
        {62000, 60000, 0, 300, 3000},
        {100000, 50000, 2000, 0, 40025},    // 2 000 + 1 225 + 0.8 x 46 000
        {12000, 0, 9000, 70, 8000},         // 10 300 is more than left: 0.8 x 10 000
        {1000000000, 0, 0, 0, 812498375},   // the largest clock figure stays in range
    };
    initEngineOnce();
    for (const Case& c : cases) {
        engineTimeMs = c.engine;
        opponentTimeMs = c.opponent;
        incrementMs = c.increment;
        board.linePlies = c.plies;
        board.maxSearchTime = 12345;
        allotMoveTime();
        EXPECT_EQ(board.maxSearchTime, c.budget) << c.engine << " " << c.opponent << " " << c.increment << " "
                                                 << c.plies;
    }
    board.linePlies = 0;
    initSettings();
}
