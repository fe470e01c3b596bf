#pragma once
#include "board/board.h"

// The most moves any placement can produce for one side, from its piece counts:
// a pawn at most 3 targets times 4 promotions, knight 8, bishop 13, rook 14,
// queen 27, king 8 plus two castlings.
int moveBound();
// The most moves the side to move can have in any placement of up to 64 pieces: with n
// own pieces, p of them pawns, every other piece reaches at most the 64 - n squares not
// its own, a pawn at most 12 moves (three targets from the seventh rank, four
// promotions each; elsewhere at most four targets), and castling adds two. The sum
// (n - p)(64 - n) + 12p + 2 is largest with 32 pieces and no pawns: 1026. moveBound
// never exceeds it.
constexpr int MOST_MOVES_ANY_PLACEMENT = 32 * 32 + 2;
// True when moveStack has room from index for every move of the current position.
inline bool moveRoom(int index) { return index >= 0 && index + moveBound() <= MOVE_STACK_SIZE; }

// Appends every pseudo-legal move of the side to move from moveStack[index] on and
// returns the index after the last. When the list has no room for the position's
// moves (moveRoom false) nothing is written and index is returned.
int generateMoves(int index);

// The same moves in two passes, each appended as generateMoves appends: the noisy ones
// (captures, en passant, every promotion) and the quiet rest. Together they are
// generateMoves' list, in another order.
int generateNoisyMoves(int index);
int generateQuietMoves(int index);
// The moves of generateMoves' list that may answer the check checkEvasions' evasions
// describe (mayAnswerCheck), in the same order: every move of the king (castling too),
// every en passant capture, and the other moves to a square of evasions.
int generateCheckAnswers(int index, BitMap evasions);
// Whether the word is a move generateQuietMoves writes in this position, castling aside
// (false for it): a move the search has from elsewhere (its table, where keys can collide)
// is tested with it before it is made without a list.
bool isQuietMoveOfPosition(Move move);

// The pseudo-legal moves of the position on the board as the root list: moveStack from 0,
// plyStart[0] = 0 and plyStart[1] = the index after the last. The entries above ply 1
// are cleared, so that nothing left by an earlier search or perft points into the list
// (moveToText takes its room at the first ply whose start is 0). Returns plyStart[1].
int generateRootMoves();
