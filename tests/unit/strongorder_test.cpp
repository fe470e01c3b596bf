// The strong search's move order: the picks must come as a plain selection of the best
// value would give them (the earliest of equals first, each pick swapped into its slot),
// whatever shortcuts scoreMoves and pickMove take, because the search's tree and its node
// counts depend on the order of equal values too.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/strongorder.h"
#include "testsupport.h"

namespace {

class StrongOrderTest : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        clearStrongOrder();
    }
};

struct Slot {
    Move move;
    int32_t value;
};

// The picks of a selection that scans for the first best value and swaps it into place.
std::vector<Move> selectionOrder(std::vector<Slot> slots) {
    std::vector<Move> order;
    for (size_t i = 0; i < slots.size(); i++) {
        size_t best = i;
        for (size_t j = i + 1; j < slots.size(); j++)
            if (slots[j].value > slots[best].value) best = j;
        std::swap(slots[i], slots[best]);
        order.push_back(slots[i].move);
    }
    return order;
}

// Scores the side to move's moves with tableMove and checks the picks against the plain
// selection over the values as generated.
void expectSelectionOrder(Move tableMove, const std::string& where) {
    const int first = 0;
    board.plyStart[0] = first;
    const int end = generateMoves(first);
    std::vector<Move> generated(board.moveStack + first, board.moveStack + end);
    scoreMoves(0, first, end, tableMove, Move{});
    // scoreMoves may have moved the table move to the front: each slot's value is found
    // by its move, as the moves of one list are distinct.
    std::vector<Slot> slots;
    for (const Move move : generated) {
        int32_t value = 0;
        for (int i = first; i < end; i++)
            if (board.moveStack[i] == move) value = strongOrderValue[i];
        slots.push_back({move, value});
    }
    const std::vector<Move> expected = selectionOrder(slots);
    for (int i = first; i < end; i++)
        ASSERT_EQ(pickMove(i, end).moveInt, expected[static_cast<size_t>(i - first)].moveInt)
            << where << " pick " << i << " of " << end;
}

}  // namespace

TEST_F(StrongOrderTest, PicksComeAsAPlainSelection) {
    // Random games give captures of every kind, ties among quiet moves (no history yet,
    // then some) and table moves anywhere in the list, or none.
    const char* const starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    };
    std::mt19937 random(20261225);
    for (const char* start : starts) {
        for (int game = 0; game < 10; game++) {
            setFen(start);
            for (int ply = 0; ply < 60; ply++) {
                board.plyStart[0] = 0;
                const int end = generateMoves(0);
                if (end == 0) break;
                const Move tableMove = random() % 4 == 0 ? Move{} : board.moveStack[random() % end];
                expectSelectionOrder(tableMove, std::string(start) + " game " + std::to_string(game));
                // Some history, so that quiet values differ; then a legal move on.
                const Move someMove = board.moveStack[random() % end];
                if (!someMove.isCapture() && !someMove.isPromotion()) quietCutoff(0, 4, someMove, Move{}, nullptr, 0);
                board.plyStart[0] = 0;
                const int count = generateMoves(0);
                std::vector<Move> legal;
                for (int i = 0; i < count; i++)
                    if (isLegalMove(board.moveStack[i])) legal.push_back(board.moveStack[i]);
                if (legal.empty()) break;
                ASSERT_TRUE(playGameMove(legal[random() % legal.size()]));
            }
        }
    }
}
