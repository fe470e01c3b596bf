// The UCI "position" command: start positions, the moves list with its repetitions and
// fifty-move count, and every malformed form, after which the board is as it was.
#include <gtest/gtest.h>

#include <string>

#include "board/board.h"
#include "frontend/uciposition.h"
#include "search/gameend.h"
#include "search/search.h"
#include "testsupport.h"

namespace {

struct Outcome {
    UciPositionResult result;
    std::string message;
};

Outcome position(const std::string& text) {
    char message[256];
    const UciPositionResult result = setUciPosition(text.c_str(), message, sizeof message);
    EXPECT_TRUE(boardIsConsistent()) << text << ": " << boardProblems();
    return {result, message};
}

GameEnd gameEnd() {
    int legal = 0;
    Move last;
    return findGameEnd(&legal, &last);
}

}  // namespace

TEST(UciPosition, StartPositionsAndMoves) {
    initEngineOnce();
    Outcome o = position("startpos");
    EXPECT_EQ(o.result, UciPositionResult::SET);
    EXPECT_EQ(o.message, "");
    EXPECT_EQ(board.gamePlies, 0);

    o = position("startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1");
    EXPECT_EQ(o.result, UciPositionResult::SET);
    EXPECT_EQ(board.gamePlies, 7);
    EXPECT_EQ(board.sideToMove, SIDE_BLACK);
    EXPECT_EQ(board.square[6], WHITE_KING);   // castled: g1
    EXPECT_EQ(board.square[5], WHITE_ROOK);   // f1

    // Blanks and tabs anywhere between the words.
    o = position("  \t fen \t 4k3/1P6/8/3pP3/8/8/8/4K3  w  -  d6  0  1   moves\te5d6  e8f7 b7b8n ");
    EXPECT_EQ(o.result, UciPositionResult::SET) << o.message;
    EXPECT_EQ(board.square[43], WHITE_PAWN);     // d6, taken en passant
    EXPECT_EQ(board.square[35], EMPTY);          // d5
    EXPECT_EQ(board.square[57], WHITE_KNIGHT);   // b8

    // Four fields are enough: the counts default to 0 and 1.
    o = position("fen 4k3/8/8/8/8/8/8/4K2R w K - moves e1g1");
    EXPECT_EQ(o.result, UciPositionResult::SET) << o.message;
    EXPECT_EQ(board.square[6], WHITE_KING);
}

TEST(UciPosition, RulesAcrossTheMovesList) {
    initEngineOnce();
    // Knights out and back twice: the start position stands for the third time.
    position("startpos moves g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    EXPECT_EQ(countRepetitions(), 3);
    EXPECT_EQ(gameEnd(), GameEnd::REPETITION);
    position("startpos moves g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1");
    EXPECT_EQ(gameEnd(), GameEnd::NONE);

    // The FEN's half-move count goes on through the list.
    position("fen 4k3/8/8/8/8/8/4P3/R3K3 w - - 98 70 moves a1a2 e8d8");
    EXPECT_EQ(board.fiftyMove, 100);
    EXPECT_EQ(gameEnd(), GameEnd::FIFTY_MOVES);
    position("fen 4k3/8/8/8/8/8/4P3/R3K3 w - - 98 70 moves a1a2 e8d8 e2e4");
    EXPECT_EQ(board.fiftyMove, 0);
}

TEST(UciPosition, TheMovesListStopsAtItsFirstBadWord) {
    initEngineOnce();
    struct Case {
        const char* text;
        int plies;          // moves played before the bad one
        const char* word;   // the word the message names
    };
    const Case cases[] = {
        {"startpos moves e2e4 e7e5 e2e4 g1f3", 2, "'e2e4'"},    // not legal there
        {"startpos moves e2e4 zzz g1f3", 1, "'zzz'"},
        {"startpos moves e2e4 e7e5 Nf3", 2, "'Nf3'"},           // algebraic, not long algebraic
        {"startpos moves e2e4 e7e5q", 1, "'e7e5q'"},            // a promotion letter on a pawn step
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8", 0, "'a7a8'"},   // a promotion without its piece
        {"fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8k", 0, "'a7a8k'"},
        {"fen 4k3/8/8/8/8/8/8/4K2r w - - 0 1 moves e1f1", 0, "'e1f1'"},   // into check
        {"fen r3k3/8/8/8/8/8/8/4K3 b q - 0 1 moves e8c8 c8b8", 1, "'c8b8'"},   // castled, then Black again
    };
    for (const Case& c : cases) {
        const Outcome o = position(c.text);
        EXPECT_EQ(o.result, UciPositionResult::MOVES_CUT) << c.text;
        EXPECT_EQ(board.gamePlies, c.plies) << c.text;
        EXPECT_NE(o.message.find(c.word), std::string::npos) << o.message;
        EXPECT_NE(o.message.find("ignored"), std::string::npos) << o.message;
    }
    // A word other than "moves" after the position: the position stands, the rest is ignored.
    const Outcome o = position("startpos e2e4");
    EXPECT_EQ(o.result, UciPositionResult::MOVES_CUT);
    EXPECT_EQ(board.gamePlies, 0);
}

TEST(UciPosition, AGameAsLongAsTheRecordHolds) {
    initEngineOnce();
    std::string text = "startpos moves";
    const char* const shuffle[] = {" g1f3", " g8f6", " f3g1", " f6g8"};
    for (int i = 0; i < MAX_GAME_PLIES + 8; ++i) text += shuffle[i % 4];
    const Outcome o = position(text);
    EXPECT_EQ(o.result, UciPositionResult::MOVES_CUT);
    EXPECT_EQ(board.gamePlies, MAX_GAME_PLIES);
    EXPECT_NE(o.message.find("record is full"), std::string::npos) << o.message;
}

TEST(UciPosition, CastlingRightsNeedTheirPieces) {
    initEngineOnce();
    const Outcome o = position("fen r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1");
    EXPECT_EQ(o.result, UciPositionResult::SET) << o.message;
    EXPECT_EQ(board.castleWhite, CASTLE_OO);
    EXPECT_EQ(board.castleBlack, CASTLE_OOO);
}

TEST(UciPosition, AMalformedPositionLeavesTheBoardAsItWas) {
    initEngineOnce();
    const char* const malformed[] = {
        "",
        "startpo",
        "fen",
        "fen 4k3/8/8/8/8/8/8/4K3",
        "fen 4k3/8/8/8/8/8/8/4K3 w",
        "fen 4k3/8/8/8/8/8/8/4K3 w -",
        "fen 4k3/8/8/8/8/8/4K3 w - - 0 1",           // seven ranks
        "fen 4k3/8/8/8/8/8/8/8/4K3 w - - 0 1",       // nine
        "fen 4k3/9/8/8/8/8/8/4K3 w - - 0 1",
        "fen 4k4/8/8/8/8/8/8/4K3 w - - 0 1",         // nine squares
        "fen 4k2/8/8/8/8/8/8/4K3 w - - 0 1",         // seven
        "fen 4k3/8/8/8/8/8/8/4X3 w - - 0 1",
        "fen 4k3/8/8/8/8/8/8/4K3 x - - 0 1",
        "fen 4k3/8/8/8/8/8/8/4K3 w KX - 0 1",
        "fen 4k3/8/8/8/8/8/8/4K3 w KK - 0 1",
        "fen 4k3/8/8/8/8/8/8/4K3 w - e3 0 1",        // the wrong rank for White to move
        "fen 4k3/8/8/8/8/8/8/4K3 w - e9 0 1",
        "fen 4k3/8/8/8/8/8/8/4K3 w - - x 1",
        "fen 4k3/8/8/8/8/8/8/4K3 w - - 0 x",
        "fen 4k3/8/8/8/8/8/8/4K3 w - - 0 0",
        "fen 8/8/8/8/8/8/8/4K3 w - - 0 1",           // no black king
        "fen 4k3/8/8/8/8/8/8/3KK3 w - - 0 1",
        "fen 4k2P/8/8/8/8/8/8/4K3 w - - 0 1",        // a pawn on the last rank
        "fen 4k3/8/8/8/8/8/8/p3K3 w - - 0 1",
        "fen 4k3/8/8/8/8/8/8/4K2r b - - 0 1",        // White, not to move, in check
    };
    for (const char* text : malformed) {
        position("startpos moves e2e4 c7c5");
        const uint64_t key = board.hashKey;
        const int plies = board.gamePlies;
        const Outcome o = position(text);
        EXPECT_EQ(o.result, UciPositionResult::REFUSED) << text;
        EXPECT_NE(o.message.find("unchanged"), std::string::npos) << text << ": " << o.message;
        EXPECT_EQ(board.hashKey, key) << text;
        EXPECT_EQ(board.gamePlies, plies) << text;
        EXPECT_EQ(board.square[28], WHITE_PAWN) << text;   // e4
    }
}
