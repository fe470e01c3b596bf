// The squares on which a move can answer a check, by which the search passes over moves
// without making them: the squares themselves in chosen checks, and in random placements
// that no legal move is ever ruled out.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/board.h"
#include "board/makemove.h"
#include "board/tables.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

int sq(const std::string& name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

BitMap squares(const std::string& names) {
    BitMap set = 0;
    for (size_t i = 0; i + 1 < names.size(); i += 3) set |= squareBit[sq(names.substr(i, 2))];
    return set;
}

bool legalAfterMaking(Move move) {
    makeMove(move);
    const bool legal = !leftInCheck();
    unmakeMove(move);
    return legal;
}

class CheckAnswersTest : public testing::Test {
protected:
    void SetUp() override { initEngineOnce(); }
};

}  // namespace

TEST_F(CheckAnswersTest, SquaresOfChosenChecks) {
    const BitMap ALL = ~BitMap(0);
    struct Case { const char* fen; BitMap answers; };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", ALL},      // no check
        {"4k3/8/8/8/8/8/8/4RK2 b - - 0 1", squares("e1 e2 e3 e4 e5 e6 e7")},   // rook down the file
        {"4k3/8/8/8/B7/8/8/4K3 b - - 0 1", squares("a4 b5 c6 d7")},            // bishop from afar
        {"4k3/4Q3/8/8/8/8/8/4K3 b - - 0 1", squares("e7")},                    // queen next to the king
        {"4k3/8/3N4/8/8/8/8/4K3 b - - 0 1", squares("d6")},                    // knight: take it or nothing
        {"4k3/3P4/8/8/8/8/8/4K3 b - - 0 1", squares("d7")},                    // pawn
        {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", squares("d4")},                 // pawn, en passant aside
        {"3qk3/8/8/8/8/8/8/r3K3 w - - 0 1", squares("a1 b1 c1 d1")},          // the other colour
        {"4k3/8/3N4/8/8/8/8/4RK2 b - - 0 1", 0},                              // double check: king moves only
        {"4k2k/8/8/8/8/8/8/4RK2 b - - 0 1", ALL},                             // two kings: the full test decides
        {"8/8/8/8/8/8/8/4RK2 b - - 0 1", ALL},                                // no king
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        EXPECT_EQ(checkEvasions(), c.answers) << c.fen;
    }
}

TEST_F(CheckAnswersTest, NoLegalMoveIsRuledOut) {
    // Chosen checks with pins, blocks by promotion and en passant evasions, then random
    // placements of any pieces (many kings, pawns on the back ranks, many checks at once).
    const char* const chosen[] = {
        "rnbqkbnr/ppp2ppp/3p4/1B2p3/4P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 3",
        "3k4/1P6/8/8/1b6/8/3R4/r3K3 w - - 0 1",
        "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1",
        "8/8/8/8/k2Pp2Q/8/8/4K3 b - d3 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/p1pNqpb1/bn2pnp1/3P4/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
    };
    int ruledOut = 0;
    auto checkPosition = [&](const std::string& where) {
        const BitMap answers = checkEvasions();
        board.plyStart[0] = 0;
        board.plyStart[1] = generateMoves(0);
        for (int i = 0; i < board.plyStart[1]; i++) {
            const Move move = board.moveStack[i];
            if (mayAnswerCheck(move, answers)) continue;
            ruledOut++;
            EXPECT_FALSE(legalAfterMaking(move)) << where << " move " << move.moveInt;
        }
    };
    for (const char* fen : chosen) {
        setFen(fen);
        checkPosition(fen);
    }
    std::mt19937 random(20261224);
    static const int codes[12] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
    for (int round = 0; round < 4000; round++) {
        int32_t placed[64] = {};
        const int pieces = 2 + static_cast<int>(random() % 24);
        for (int i = 0; i < pieces; i++) placed[random() % 64] = codes[random() % 12];
        setFromSquares(placed, static_cast<int>(random() % 2), 0, 0, 0, static_cast<int>(random() % 64));
        checkPosition("random placement " + std::to_string(round));
    }
    EXPECT_GT(ruledOut, 0);
}
