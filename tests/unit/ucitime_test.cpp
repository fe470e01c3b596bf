// The UCI time allotment: games played out on the model that every move costs its
// budget plus UCI_MOVE_OVERHEAD_MS, so that a clock that ever runs out is a fault of
// the allotment; and the fixed time per move.
#include <gtest/gtest.h>

#include "frontend/ucitime.h"

namespace {

struct Game {
    const char* name;
    int64_t clockMs;      // at the start, and added again at each control
    int64_t incrementMs;
    int32_t movesPerControl;   // 0: the clock covers the whole game
    int moves;
    int64_t opponentMs;   // the opponent's clock, held fixed (-1: not given)
};

// The least the clock holds after any move of the game, or -1 once it ran out.
int64_t playGame(const Game& game, int64_t* firstBudget) {
    int64_t clock = game.clockMs;
    int64_t least = clock;
    for (int move = 0; move < game.moves; ++move) {
        UciClock figures;
        figures.timeLeftMs = clock;
        figures.incrementMs = game.incrementMs;
        figures.opponentTimeMs = game.opponentMs;
        if (game.movesPerControl > 0) figures.movesToGo = game.movesPerControl - move % game.movesPerControl;
        const int64_t budget = static_cast<int64_t>(uciMoveBudget(figures));
        EXPECT_GE(budget, 1) << game.name << " move " << move;
        if (move == 0) *firstBudget = budget;
        clock -= budget + UCI_MOVE_OVERHEAD_MS;
        if (clock <= 0) return -1;
        clock += game.incrementMs;
        if (game.movesPerControl > 0 && (move + 1) % game.movesPerControl == 0) clock += game.clockMs;
        if (clock < least) least = clock;
    }
    return least;
}

}  // namespace

TEST(UciMoveBudget, GamesNeverRunOutOfTime) {
    const Game games[] = {
        {"1 s + 10 ms for 100 moves", 1000, 10, 0, 100, -1},
        {"40 moves in 10 s", 10000, 0, 40, 40, -1},
        {"40 moves in 10 s, three controls", 10000, 0, 40, 120, -1},
        {"40 moves in 2 s", 2000, 0, 40, 40, -1},
        {"1 minute for 200 moves", 60000, 0, 0, 200, -1},
        {"5 minutes + 2 s for 150 moves", 300000, 2000, 0, 150, -1},
        {"100 ms + 100 ms for 100 moves", 100, 100, 0, 100, -1},
        {"1 s + 10 ms, the opponent nearly out", 1000, 10, 0, 100, 10},
        {"10 s, 5 moves a control", 10000, 0, 5, 60, 1000},
        {"1 move a control", 1000, 0, 1, 50, -1},
    };
    for (const Game& game : games) {
        int64_t first = 0;
        const int64_t least = playGame(game, &first);
        EXPECT_GT(least, 0) << game.name << ": the clock ran out";
    }
}

TEST(UciMoveBudget, SpendsAFairShare) {
    // Not so careful that the clock is wasted: the first move of a control gets at
    // least half of an even share, and a quarter of the increment stays unspent at most.
    int64_t first = 0;
    playGame({"40 moves in 10 s", 10000, 0, 40, 40, -1}, &first);
    EXPECT_GE(first, 10000 / 40 / 2);
    playGame({"1 s + 10 ms", 1000, 10, 0, 100, -1}, &first);
    EXPECT_GE(first, 1000 / UCI_SUDDEN_DEATH_MOVES / 2);
    playGame({"2 s + 1 s", 2000, 1000, 0, 10, -1}, &first);
    EXPECT_GE(first, 1000 * 3 / 4);
}

TEST(UciMoveBudget, TheOpponentsClockAndTheIncrement) {
    UciClock even;
    even.timeLeftMs = 60000;
    even.opponentTimeMs = 60000;
    UciClock ahead = even;
    ahead.opponentTimeMs = 20000;
    UciClock behind = even;
    behind.opponentTimeMs = 90000;
    EXPECT_GT(uciMoveBudget(ahead), uciMoveBudget(even));
    EXPECT_EQ(uciMoveBudget(behind), uciMoveBudget(even));
    UciClock increment = even;
    increment.incrementMs = 1000;
    EXPECT_GT(uciMoveBudget(increment), uciMoveBudget(even));
}

TEST(UciMoveBudget, FixedTimePerMove) {
    struct Case {
        int64_t moveTime;
        uint64_t least, most;
    };
    // The budget and the overhead stay within the time; a short time still gets most of
    // itself; a long one keeps a twentieth, at most 150 ms, for what the move costs after
    // the search (polyglot's 980 ms of xboard's second lost on time with 10 ms kept).
    const Case cases[] = {
        {50, 40, 50 - UCI_MOVE_OVERHEAD_MS},
        {980, 900, 940},
        {1000, 900, 1000 - 40},
        {3000, 2700, 2900},
        {100000, 99000, 100000 - 150},
        {20, 16, 16},
        {0, 1, 1},
    };
    for (const Case& c : cases) {
        UciClock figures;
        figures.moveTimeMs = c.moveTime;
        // A clock given beside movetime does not change it.
        figures.timeLeftMs = 100000;
        const uint64_t budget = uciMoveBudget(figures);
        EXPECT_GE(budget, c.least) << c.moveTime;
        EXPECT_LE(budget, c.most) << c.moveTime;
    }
}

TEST(UciMoveBudget, NoClockNoLimitAndAnEmptyClock) {
    EXPECT_EQ(uciMoveBudget(UciClock{}), 0u);
    UciClock onlyIncrement;
    onlyIncrement.incrementMs = 1000;
    EXPECT_EQ(uciMoveBudget(onlyIncrement), 0u);
    for (int64_t left : {0, 1, 5, 10, 11}) {
        UciClock figures;
        figures.timeLeftMs = left;
        EXPECT_EQ(uciMoveBudget(figures), 1u) << left;
    }
}
