// Settings and positions no sane user gives, each of which once broke an invariant or
// overflowed an int (seen by the sanitizer build and the fuzz targets): the engine must
// take them and keep the board sound.
#include <gtest/gtest.h>

#include <climits>

#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "search/search.h"
#include "search/searchparams.h"
#include "testsupport.h"
#include "search/searchlimits.h"

namespace {

// A short search of the position under the null-move reduction given.
Move searchWithReduction(int reduction) {
    const int savedReduction = NULLMOVE_REDUCTION;
    NULLMOVE_REDUCTION = reduction;
    board.maxSearchDepth = 4;
    board.maxSearchTime = 20;
    const Move best = findBestMove(settingsLimits());
    NULLMOVE_REDUCTION = savedReduction;
    return best;
}

bool isLegalHere(Move move) {
    makeMove(move);
    const bool illegal = leftInCheck();
    unmakeMove(move);
    return !illegal;
}

}  // namespace

// A reduction far below zero deepens every null-move search; chained null moves carried
// the depth past the int range (and squared it into the history counters).
TEST(HostileSettings, NullMoveReductionAtTheIntLimits) {
    for (const int reduction : {INT_MIN, -1000, -5, 0, INT_MAX}) {
        SCOPED_TRACE(reduction);
        setFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
        const uint64_t key = board.hashKey;
        const Move best = searchWithReduction(reduction);
        EXPECT_TRUE(boardIsConsistent()) << boardProblems();
        EXPECT_EQ(board.hashKey, key);
        EXPECT_EQ(board.linePlies, 0);
        ASSERT_NE(best.moveInt, 0u);
        EXPECT_TRUE(isLegalHere(best));
    }
}

// Material far beyond a game's evaluates past the root's window: no root move raised alpha
// and the search returned no move, for the side far ahead as for the side far behind.
TEST(HostilePositions, MaterialBeyondTheScoreWindowStillGetsAMove) {
    for (const char* fen : {"QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/pppppppp/8/8/8/k6K w - - 0 1",
                            "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/pppppppp/8/8/8/k6K b - - 0 1",
                            "k7/8/8/8/PPPPPPPP/qqqqqqqq/qqqqqqqq/qqqqqqq1 b - - 0 1"}) {
        SCOPED_TRACE(fen);
        setFen(fen);
        board.maxSearchDepth = 3;
        board.maxSearchTime = 60000;
        const uint64_t key = board.hashKey;
        const Move best = findBestMove(settingsLimits());
        EXPECT_EQ(board.hashKey, key);
        ASSERT_NE(best.moveInt, 0u);
        EXPECT_TRUE(isLegalHere(best));
    }
}
