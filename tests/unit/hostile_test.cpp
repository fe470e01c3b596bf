// Settings and positions no sane user gives, each of which once broke an invariant or
// overflowed an int (seen by the sanitizer build and the fuzz targets): the engine must
// take them and keep the board sound.
#include <gtest/gtest.h>

#include <climits>

#include "board/board.h"
#include "board/makemove.h"
#include "frontend/settings.h"
#include "movegen/attacks.h"
#include "search/search.h"
#include "testsupport.h"

namespace {

// A short search of the position under the null-move reduction given.
Move searchWithReduction(int reduction) {
    const int savedReduction = NULLMOVE_REDUCTION;
    NULLMOVE_REDUCTION = reduction;
    board.maxSearchDepth = 4;
    board.maxSearchTime = 20;
    const Move best = findBestMove();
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
