#pragma once
// Move ordering of the strong search: the table move, captures by exchange value and
// victim, killers, the counter move, quiet history with malus, losing captures last.
#include <cstdint>
#include "board/board.h"
#include "board/move.h"

// Ordering classes, highest first; within a class the rest of the value ranks.
constexpr int32_t ORDER_TABLE_MOVE = 1 << 30;
constexpr int32_t ORDER_GOOD_CAPTURE = 1 << 28;
constexpr int32_t ORDER_KILLER = 1 << 27;
constexpr int32_t ORDER_BAD_CAPTURE = -(1 << 28);
// Quiet history stays within +-HISTORY_LIMIT (each update pulls toward the bound).
constexpr int32_t HISTORY_LIMIT = 16384;

// Ordering value and exchange value of each slot of moveStack, valid for a node's list
// while the node runs (a node's children write only slots above its list). The ordering
// values have ORDER_SCAN_BLOCK slots more, for the scan's guard values past a full stack.
constexpr int ORDER_SCAN_BLOCK = 4;
extern int32_t strongOrderValue[MOVE_STACK_SIZE + ORDER_SCAN_BLOCK];
extern int32_t strongExchangeValue[MOVE_STACK_SIZE];

// Everything the ordering learned: history, killers, counter moves.
void clearStrongOrder();

// Scores moveStack[first..end) for the node at ply; previous is the move that led here
// (0 for none or a null move).
void scoreMoves(int ply, int first, int end, Move tableMove, Move previous);
// scoreMoves for a list of quiet moves only (neither captures nor promotions) without a
// table move, as a quiet generator pass gives them.
void scoreQuietMoves(int ply, int first, int end, Move previous);
// Removes from [from, end) the quiet moves (neither captures nor promotions) that
// certainly give no check, keeping the order of the rest with their values; returns the
// new end.
int dropQuietNonChecks(int from, int end);

// The moves of one node in the order the search tries them, in moveStack[first, end).
// Staged, they come in three steps: a quiet table move alone (once the generator's test
// passes it: keys can collide), then the noisy moves, then the quiet ones once the best
// noisy move left is no good capture; a node cut off early never generates or scores the
// rest. Otherwise every move is generated and scored at once.
struct NodeMoves {
    int ply;
    int end;            // the list so far ends here (the search may shorten it)
    int nextSlot;       // the next pick, found ahead by lookAhead; -1 when not
    Move tableMove;
    Move previous;      // the move that led to the node
    bool quietTableMove, noisyPending, quietsPending;
};
// Begins the node's list at board.plyStart[ply] and sets board.plyStart[ply + 1] above it.
// Staged only when asked (off the root, out of check) and far enough from the end of
// moveStack that every stage fits after the one before; in check only the moves that may
// answer it (checkEvasions' evasions) are kept.
NodeMoves startMoves(int ply, Move tableMove, Move previous, bool staged, bool checked, BitMap evasions);
// bestSlot without its shortcut for the table move, which only a list's first slot holds
// (scoreMoves puts it there): its value is the one highest, so the scan finds it too.
inline int bestSlotScanned(int index, int end) {
    // Among equal values the earliest stays first: a strictly greater value takes over, with
    // conditional moves (as branches they mispredict). The slots past the list are set below
    // every value, so that the scan goes by whole blocks: the loop's exit then turns on the
    // count of blocks left, which changes a quarter as often as the count of moves, and is
    // mispredicted less. Those slots belong to no list in use: a node's children write only
    // above its list, and a node scans before a child starts or after it has returned.
    int32_t* const values = strongOrderValue;
    for (int k = 0; k < ORDER_SCAN_BLOCK; k++) values[end + k] = INT32_MIN;
    int32_t bestValue = values[index];
    int best = index;
    for (int block = index + 1; block < end; block += ORDER_SCAN_BLOCK) {
        for (int k = 0; k < ORDER_SCAN_BLOCK; k++) {
            const int32_t value = values[block + k];
            const bool better = value > bestValue;
            best = better ? block + k : best;
            bestValue = better ? value : bestValue;
        }
    }
    return best;
}
// The slot pickMove(index, end) would take (the best value, the earliest of equals), found
// without moving anything: the search looks one move ahead to fetch its child's bucket.
inline int bestSlot(int index, int end) {
    return strongOrderValue[index] == ORDER_TABLE_MOVE ? index : bestSlotScanned(index, end);
}
// pickMove for a slot bestSlot gave, the list unchanged since: the two slots exchange their
// moves and values.
inline Move takeSlot(int index, int slot) {
    if (slot != index) {
        const Move m = board.moveStack[index];
        board.moveStack[index] = board.moveStack[slot];
        board.moveStack[slot] = m;
        const int32_t v = strongOrderValue[index];
        strongOrderValue[index] = strongOrderValue[slot];
        strongOrderValue[slot] = v;
        const int32_t e = strongExchangeValue[index];
        strongExchangeValue[index] = strongExchangeValue[slot];
        strongExchangeValue[slot] = e;
    }
    return board.moveStack[index];
}
// Swaps the best-valued move of [index, end) into index and returns it.
inline Move pickMove(int index, int end) { return takeSlot(index, bestSlot(index, end)); }

// Brings the best move left of the list so far (or the one lookAhead found) into slot
// index; false when no move is left.
inline bool takeNextMove(NodeMoves& moves, int index) {
    if (index >= moves.end) return false;
    takeSlot(index, moves.nextSlot >= 0 ? moves.nextSlot : bestSlot(index, moves.end));
    moves.nextSlot = -1;
    return true;
}
// nextMove while a stage is still to come.
bool nextStagedMove(NodeMoves& moves, int index);
// Brings the next move into slot index (each index once, in order from the first),
// generating a stage when it is due; false when no move is left.
inline bool nextMove(NodeMoves& moves, int index) {
    if (moves.noisyPending || moves.quietsPending) return nextStagedMove(moves, index);
    return takeNextMove(moves, index);
}
// The move that will follow slot index, found now so that its child's table bucket can be
// fetched while index is searched; the empty move when that is not known yet (at the end
// of the list so far, a quiet table move alone say, a stage still to come holds it).
inline Move lookAhead(NodeMoves& moves, int index) {
    if (index + 1 >= moves.end) return Move{};
    moves.nextSlot = bestSlotScanned(index + 1, moves.end);
    return board.moveStack[moves.nextSlot];
}

// Quiet history by [colour][to][from], the colour being the move's piece code bit 3: the
// index is the move word's low twelve bits with the colour bit above them. Within
// +-HISTORY_LIMIT, so 16 bits hold it and the table takes half the first-level cache it
// would at 32.
extern int16_t strongHistory[2 * 64 * 64];
extern Move strongKillers[MAX_PLY + 1][2];
// The reply that last cut off after a move of [piece code][to square].
extern Move strongCounterMoves[16][64];
// The killers of a ply are its own; a node clears those of its children (at every node:
// inline).
inline void clearKillers(int ply) {
    if (ply < 0 || ply > MAX_PLY) return;
    strongKillers[ply][0].clearMove();
    strongKillers[ply][1].clearMove();
}
inline unsigned historyIndex(Move move) { return (move.moveInt & 0xFFFu) | ((move.moveInt >> 3) & 0x1000u); }

// The quiet move's history for the side that makes it.
inline int32_t quietHistory(Move move) { return strongHistory[historyIndex(move)]; }
inline bool isKillerOrCounter(int ply, Move move, Move previous) {
    if (move == strongKillers[ply][0] || move == strongKillers[ply][1]) return true;
    return previous.moveInt && strongCounterMoves[previous.movePiece()][previous.moveTo()] == move;
}
// A quiet move cut the node off: it gains, the quiets tried before it lose.
void quietCutoff(int ply, int depth, Move best, Move previous, const Move* tried, int triedCount);
