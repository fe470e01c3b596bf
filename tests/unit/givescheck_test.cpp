// Whether a move checks, told before it is made: the search passes over the moves it
// answers false for without making them, so a false answer for a check loses a tactic.
// Chosen moves of every kind of check, then every legal move along random games and in
// random placements against making the move and asking.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/givescheck.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

class GivesCheckTest : public testing::Test {
protected:
    void SetUp() override { initEngineOnce(); }
};

// The side to move's legal moves, at moveStack[0..count).
int legalMoves() {
    board.plyStart[0] = 0;
    const int end = generateMoves(0);
    int count = 0;
    for (int i = 0; i < end; i++) {
        const Move move = board.moveStack[i];
        if (isLegalMove(move)) board.moveStack[count++] = move;
    }
    return count;
}

// Every legal move's answer against making it: never false for a check, and exact but
// for castling and en passant. Returns how many moves were looked at.
int compareAllMoves(const std::string& where) {
    const int count = legalMoves();
    for (int i = 0; i < count; i++) {
        const Move move = board.moveStack[i];
        const bool told = mayGiveCheck(move);
        makeMove(move);
        const bool checks = inCheck();
        unmakeMove(move);
        if (checks) EXPECT_TRUE(told) << where << " " << coordinateText(move) << " checks";
        if (!move.isCastle() && !move.isEnPassant())
            EXPECT_EQ(told, checks) << where << " " << coordinateText(move);
    }
    return count;
}

}  // namespace

TEST_F(GivesCheckTest, ChosenMoves) {
    struct Case { const char* fen; const char* move; bool checks; const char* what; };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", true, "rook along the rank"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a7", false, "rook beside the king's rank"},
        {"r3k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", true, "a capture that checks"},
        {"4k3/8/8/8/8/3B4/8/4K3 w - - 0 1", "d3b5", true, "bishop from afar"},
        {"4k3/8/8/8/8/3B4/8/4K3 w - - 0 1", "d3c2", false, "bishop off the king's diagonals"},
        {"4k3/3p4/8/8/8/3B4/8/4K3 w - - 0 1", "d3b5", false, "bishop blocked by a pawn"},
        {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1h5", true, "queen on the diagonal"},
        {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d2", false, "queen off every line"},
        {"4k3/8/8/1N6/8/8/8/4K3 w - - 0 1", "b5c7", true, "knight"},
        {"4k3/8/8/1N6/8/8/8/4K3 w - - 0 1", "b5a7", false, "knight elsewhere"},
        {"4k3/8/3P4/8/8/8/8/4K3 w - - 0 1", "d6d7", true, "white pawn"},
        {"4k3/8/8/3P4/8/8/8/4K3 w - - 0 1", "d5d6", false, "white pawn short of the king"},
        {"4k3/8/8/8/8/4p3/8/3K4 b - - 0 1", "e3e2", true, "black pawn"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", true, "promotion to a queen along the rank"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8n", false, "promotion to a knight that does not check"},
        {"8/2k1P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8n", true, "promotion to a knight that checks"},
        {"8/4P3/8/8/8/8/8/4k2K w - - 0 1", "e7e8r", true, "promotion down the file the pawn leaves"},
        {"8/4P3/8/8/8/8/8/4k2K w - - 0 1", "e7e8b", false, "promotion to a bishop on that file"},
        {"4k3/8/8/8/8/8/4N3/4R1K1 w - - 0 1", "e2c3", true, "discovered by a rook"},
        {"4k3/4p3/8/8/8/8/4N3/4R1K1 w - - 0 1", "e2c3", false, "discovered line still blocked"},
        {"4k3/8/8/8/8/8/4P3/4R1K1 w - - 0 1", "e2e4", false, "pawn staying on the line"},
        {"4k3/8/8/8/8/8/4K3/4R3 w - - 0 1", "e2d2", true, "discovered by the king's move"},
        {"4k3/8/8/8/8/8/4K3/4R3 w - - 0 1", "e2e3", false, "king staying on the line"},
        {"7k/8/8/8/8/2N5/8/B3K3 w - - 0 1", "c3e4", true, "discovered on a diagonal"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true, "castling: made to tell"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 3", "e5d6", true, "en passant: made to tell"},
        {"4k2k/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d2", true, "two enemy kings: made to tell"},
    };
    for (const Case& c : cases) {
        setFen(c.fen);
        const Move move = findMove(c.move);
        ASSERT_NE(move.moveInt, 0u) << c.fen << " " << c.move;
        EXPECT_EQ(mayGiveCheck(move), c.checks) << c.what << ": " << c.fen << " " << c.move;
    }
}

TEST_F(GivesCheckTest, AgreesWithMakingTheMove) {
    // Random games from positions rich in pins, promotions and en passant, then random
    // placements (any pieces, one king a side, either side to move).
    const char* const starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    };
    std::mt19937 random(20261225);
    int looked = 0;
    for (const char* start : starts) {
        for (int game = 0; game < 40; game++) {
            setFen(start);
            for (int ply = 0; ply < 120; ply++) {
                const int count = compareAllMoves(std::string(start) + " game " + std::to_string(game));
                looked += count;
                if (count == 0 || board.fiftyMove >= 100) break;
                ASSERT_TRUE(playGameMove(board.moveStack[random() % count]));
            }
        }
    }
    static const int codes[10] = {1, 3, 5, 6, 7, 9, 11, 13, 14, 15};
    for (int round = 0; round < 3000; round++) {
        int32_t placed[64] = {};
        const int pieces = static_cast<int>(random() % 20);
        for (int i = 0; i < pieces; i++) {
            const int s = static_cast<int>(random() % 64);
            const int code = codes[random() % 10];
            // Pawns off the back ranks, where a real game never has them.
            if ((code & 7) == 1 && (s < 8 || s >= 56)) continue;
            placed[s] = code;
        }
        const int whiteKing = static_cast<int>(random() % 64);
        int blackKing = static_cast<int>(random() % 64);
        while (blackKing == whiteKing) blackKing = static_cast<int>(random() % 64);
        placed[whiteKing] = WHITE_KING;
        placed[blackKing] = BLACK_KING;
        setFromSquares(placed, static_cast<int>(random() % 2), 0, 0, 0, 0);
        if (leftInCheck()) continue;   // the side not to move in check: no such position
        looked += compareAllMoves("random placement " + std::to_string(round));
    }
    EXPECT_GT(looked, 0);
}
