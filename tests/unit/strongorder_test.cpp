// The strong search's move order: the picks must come as a plain selection of the best
// value would give them (the earliest of equals first, each pick swapped into its slot),
// whatever shortcuts scoreMoves and pickMove take, because the search's tree and its node
// counts depend on the order of equal values too.
#include <gtest/gtest.h>

#include <algorithm>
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

// The plain form of the generator's pass for the answers to a check: keeps in [first, end),
// in their order, only the moves that may answer the check evasions describes; returns the
// new end.
int keepCheckAnswers(int first, int end, BitMap evasions) {
    int kept = first;
    for (int i = first; i < end; i++) {
        const Move move = board.moveStack[i];
        if (mayAnswerCheck(move, evasions)) board.moveStack[kept++] = move;
    }
    return kept;
}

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
    // The search picks either way: pickMove, or the slot found ahead by bestSlot (while the
    // move before it is searched) and taken by takeSlot. Both must give the same picks.
    for (int i = first; i < end; i++) {
        const Move picked = i % 2 == 0 ? pickMove(i, end) : takeSlot(i, bestSlot(i, end));
        ASSERT_EQ(picked.moveInt, expected[static_cast<size_t>(i - first)].moveInt)
            << where << " pick " << i << " of " << end;
    }
}

// Random games from positions with captures of every kind, pins and promotions: visit is
// called in each position reached (its moves generated at moveStack[0..end)), then a
// random legal move is played.
template <typename Visit>
void forEachPositionOfRandomGames(Visit visit) {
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
                visit(random, end, std::string(start) + " game " + std::to_string(game) + " ply " + std::to_string(ply));
                const std::vector<Move> legal = legalMoves();
                if (legal.empty()) break;
                ASSERT_TRUE(playGameMove(legal[random() % legal.size()]));
            }
        }
    }
}

}  // namespace

TEST_F(StrongOrderTest, PicksComeAsAPlainSelection) {
    // Ties among quiet moves (no history yet, then some) and table moves anywhere in the
    // list, or none.
    forEachPositionOfRandomGames([](std::mt19937& random, int end, const std::string& where) {
        const Move tableMove = random() % 4 == 0 ? Move{} : board.moveStack[random() % end];
        const Move someMove = board.moveStack[random() % end];
        expectSelectionOrder(tableMove, where);
        if (!someMove.isCapture() && !someMove.isPromotion()) quietCutoff(0, 4, someMove, Move{}, nullptr, 0);
    });
}

// The quiet pass's scoring gives scoreMoves' values: killers before the counter move before
// history, also where the counter move is a killer too (a cut-off makes its move both).
TEST_F(StrongOrderTest, QuietScoringGivesTheGeneralScoringsValues) {
    forEachPositionOfRandomGames([](std::mt19937& random, int end, const std::string& where) {
        const Move previous = random() % 4 == 0 ? Move{} : board.moveStack[random() % end];
        const int cutoffs = static_cast<int>(random() % 3);
        for (int k = 0; k < cutoffs; k++) {
            const Move best = board.moveStack[random() % end];
            if (!best.isCapture() && !best.isPromotion())
                quietCutoff(1, 1 + static_cast<int>(random() % 8), best, k == 0 ? previous : Move{}, nullptr, 0);
        }
        const int quietEnd = generateQuietMoves(0);
        scoreMoves(1, 0, quietEnd, Move{}, previous);
        const std::vector<int32_t> expected(strongOrderValue, strongOrderValue + quietEnd);
        for (int i = 0; i < quietEnd; i++) strongExchangeValue[i] = 1;
        scoreQuietMoves(1, 0, quietEnd, previous);
        for (int i = 0; i < quietEnd; i++) {
            ASSERT_EQ(strongOrderValue[i], expected[static_cast<size_t>(i)])
                << where << " " << coordinateText(board.moveStack[i]);
            ASSERT_EQ(strongExchangeValue[i], 0) << where;
        }
        clearKillers(1);
    });
}

TEST_F(StrongOrderTest, DroppingQuietMovesKeepsTheChecksAndTheRestInOrder) {
    forEachPositionOfRandomGames([](std::mt19937& random, int end, const std::string& where) {
        scoreMoves(0, 0, end, Move{}, Move{});
        for (int i = 0; i < end; i++) strongExchangeValue[i] = -i;   // to follow each slot
        const int from = 1 + static_cast<int>(random() % static_cast<unsigned>(end));
        const std::vector<Move> moves(board.moveStack, board.moveStack + end);
        const std::vector<int32_t> values(strongOrderValue, strongOrderValue + end);
        const int kept = dropQuietNonChecks(from, end);
        ASSERT_EQ(board.moveStack[from - 1].moveInt, moves[static_cast<size_t>(from - 1)].moveInt) << where;
        // The kept slots are the old ones in their order, each with its values; a legal
        // move stays exactly when it captures, promotes, checks or castles (castling is
        // made to tell). Illegal ones may go either way: the search tests them after.
        int next = from;
        for (int old = from; old < end; old++) {
            const Move move = moves[static_cast<size_t>(old)];
            const bool stayed = next < kept && board.moveStack[next] == move;
            if (stayed) {
                ASSERT_EQ(strongOrderValue[next], values[static_cast<size_t>(old)]) << where << " slot " << next;
                ASSERT_EQ(strongExchangeValue[next], -old) << where << " slot " << next;
                next++;
            }
            if (!isLegalMove(move)) continue;
            makeMove(move);
            const bool checks = inCheck();
            unmakeMove(move);
            const bool mustStay = move.isCapture() || move.isPromotion() || checks || move.isCastle();
            EXPECT_EQ(stayed, mustStay) << where << " " << coordinateText(move);
        }
        EXPECT_EQ(next, kept) << where;
    });
}

// Positions in check of every kind: a slider's check that a piece may block, a knight's, a
// pawn's that en passant removes, a double check, a check that a promotion answers.
TEST_F(StrongOrderTest, TheCheckAnswersAreEveryLegalMoveInOrder) {
    auto expectAnswersKept = [](int end, const std::string& where) {
        if (!inCheck()) return;
        const std::vector<Move> moves(board.moveStack, board.moveStack + end);
        const int kept = keepCheckAnswers(0, end, checkEvasions());
        int next = 0;
        for (const Move move : moves) {
            const bool stayed = next < kept && board.moveStack[next] == move;
            if (stayed) next++;
            if (isLegalMove(move)) EXPECT_TRUE(stayed) << where << " " << coordinateText(move);
        }
        EXPECT_EQ(next, kept) << where << ": the kept moves are not the old ones in order";
        // The generator's pass for the answers writes the kept list itself.
        const std::vector<Move> keptMoves(board.moveStack, board.moveStack + kept);
        const int answersEnd = generateCheckAnswers(end, checkEvasions());
        const std::vector<Move> answers(board.moveStack + end, board.moveStack + answersEnd);
        ASSERT_EQ(answers.size(), keptMoves.size()) << where;
        for (size_t i = 0; i < answers.size(); i++)
            EXPECT_EQ(answers[i].moveInt, keptMoves[i].moveInt) << where << " answer " << i;
    };
    const char* const checks[] = {
        "4k3/8/8/8/1b6/8/8/1N2K3 w - - 0 1",
        "4k3/8/8/8/8/3n4/8/R3K2R w KQ - 0 1",
        "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1",
        "4k3/8/8/8/8/5n2/8/r3K3 w - - 0 1",
        "1r2k3/P7/8/8/8/8/8/1K6 w - - 0 1",
        "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1",
    };
    for (const char* fen : checks) {
        setFen(fen);
        board.plyStart[0] = 0;
        ASSERT_TRUE(inCheck()) << fen;
        expectAnswersKept(generateMoves(0), fen);
    }
    forEachPositionOfRandomGames(
        [&](std::mt19937&, int end, const std::string& where) { expectAnswersKept(end, where); });
}

// The staged list: every generated move (in check, every answer kept) comes exactly once,
// a table move of the list first, each pick the best value left, whatever the table move:
// none, one of the list (quiet, capture, castling), or a word from another position (keys
// collide), quiet or not; with and without the lookahead the search makes.
TEST_F(StrongOrderTest, TheStagesTryEveryMoveOnceBestFirst) {
    std::vector<Move> elsewhere;
    forEachPositionOfRandomGames([&](std::mt19937& random, int end, const std::string& where) {
        const bool checked = inCheck();
        const BitMap evasions = checked ? checkEvasions() : ALL_SQUARES;
        std::vector<uint32_t> expected;
        for (int i = 0; i < end; i++)
            if (!checked || mayAnswerCheck(board.moveStack[i], evasions)) expected.push_back(board.moveStack[i].moveInt);
        std::vector<Move> candidates = {Move{}};
        for (int k = 0; k < 3; k++) candidates.push_back(board.moveStack[random() % end]);
        for (int i = 0; i < end; i++)
            if (board.moveStack[i].isCastle()) candidates.push_back(board.moveStack[i]);
        if (!elsewhere.empty()) candidates.push_back(elsewhere[random() % elsewhere.size()]);
        elsewhere.assign(board.moveStack, board.moveStack + end);
        for (const Move tableMove : candidates) {
            for (const bool staged : {true, false}) {
                const bool ahead = random() % 2 == 0;
                board.plyStart[1] = 0;
                board.plyStart[2] = 0;
                NodeMoves moves = startMoves(1, tableMove, Move{}, staged, checked, evasions);
                std::vector<uint32_t> tried;
                int32_t lastValue = ORDER_TABLE_MOVE;
                for (int index = 0; nextMove(moves, index); index++) {
                    const Move move = board.moveStack[index];
                    ASSERT_LE(strongOrderValue[index], lastValue) << where << " pick " << index;
                    lastValue = strongOrderValue[index];
                    ASSERT_GE(board.plyStart[2], moves.end) << where;
                    tried.push_back(move.moveInt);
                    if (ahead) lookAhead(moves, index);
                }
                const bool inList = std::find(expected.begin(), expected.end(), tableMove.moveInt) != expected.end();
                if (inList) ASSERT_EQ(tried.front(), tableMove.moveInt) << where;
                std::vector<uint32_t> sortedTried = tried, sortedExpected = expected;
                std::sort(sortedTried.begin(), sortedTried.end());
                std::sort(sortedExpected.begin(), sortedExpected.end());
                ASSERT_EQ(sortedTried, sortedExpected) << where << (staged ? " staged" : " at once") << " table move "
                                                       << coordinateText(tableMove);
            }
        }
    });
}
