#include "search/strongorder.h"

#include <cstring>
#include <type_traits>
#include "movegen/attacks.h"
#include "movegen/givescheck.h"
#include "movegen/movegen.h"
#include "movegen/see.h"
#include "search/searchnode.h"

int32_t strongOrderValue[MOVE_STACK_SIZE + ORDER_SCAN_BLOCK];
int32_t strongExchangeValue[MOVE_STACK_SIZE];

int16_t strongHistory[2 * 64 * 64];
static_assert(HISTORY_LIMIT < 32767, "a history value fits its 16 bits");
Move strongKillers[MAX_PLY + 1][2];
Move strongCounterMoves[16][64];

namespace {

// Most valuable victim first, least valuable attacker first; by the piece code's kind
// (pawn 1, king 2, knight 3, bishop 5, rook 6, queen 7).
constexpr int32_t VICTIM_RANK[8] = {0, 1, 0, 2, 0, 3, 4, 5};
constexpr int32_t ATTACKER_RANK[8] = {0, 0, 5, 1, 0, 2, 3, 4};
constexpr unsigned QUEEN_KIND = 7;

inline void addHistory(Move move, int32_t bonus) {
    int16_t& h = strongHistory[historyIndex(move)];
    // Gravity: the closer to the bound, the less a bonus moves it (never past it).
    h = static_cast<int16_t>(h + bonus - h * (bonus < 0 ? -bonus : bonus) / HISTORY_LIMIT);
}

inline int32_t historyBonus(int depth) {
    const int32_t bonus = 32 * depth * depth;
    return bonus > 1600 ? 1600 : bonus;
}

}  // namespace

void clearStrongOrder() {
    std::memset(strongHistory, 0, sizeof strongHistory);
    std::memset(strongKillers, 0, sizeof strongKillers);
    std::memset(strongCounterMoves, 0, sizeof strongCounterMoves);
}

void scoreMoves(int ply, int first, int end, Move tableMove, Move previous) {
    const Move counter = previous.moveInt ? strongCounterMoves[previous.movePiece()][previous.moveTo()] : Move{};
    const Move killer0 = strongKillers[ply][0], killer1 = strongKillers[ply][1];
    int tableIndex = -1;
    bool prepared = false;   // the exchange sets, formed at the first exchange played out
    for (int i = first; i < end; i++) {
        const Move move = board.moveStack[i];
        int32_t value;
        strongExchangeValue[i] = 0;
        if (move == tableMove) {
            value = ORDER_TABLE_MOVE;
            tableIndex = i;
        } else if (move.isCapture() || move.isPromotion()) {
            const bool queening = move.isPromotion() && (move.movePromotion() & 7) == QUEEN_KIND;
            if (move.isPromotion() && !queening) {
                value = ORDER_BAD_CAPTURE;
            } else {
                // Exchange values are read only for the losing captures: one that cannot
                // lose is not played out.
                int32_t see = 0;
                if (!captureNeverLoses(move)) {
                    if (!prepared) prepareExchanges();
                    prepared = true;
                    see = strongExchangeValue[i] = static_cast<int32_t>(seePrepared(move));
                }
                const int32_t mvvLva = 8 * (queening ? 6 : VICTIM_RANK[move.moveCaptured() & 7]) -
                                       ATTACKER_RANK[move.movePiece() & 7];
                value = (see >= 0 ? ORDER_GOOD_CAPTURE : ORDER_BAD_CAPTURE) + mvvLva;
            }
        } else if (move == killer0) {
            value = ORDER_KILLER + 2;
        } else if (move == killer1) {
            value = ORDER_KILLER + 1;
        } else if (move == counter) {
            value = ORDER_KILLER;
        } else {
            value = strongHistory[historyIndex(move)];
        }
        strongOrderValue[i] = value;
    }
    // The table move is the one best value: put in front as the first pick would swap
    // it, so that the pick (often the only one, at a cut-off) need not look further.
    if (tableIndex > first) takeSlot(first, tableIndex);
}

void scoreQuietMoves(int ply, int first, int end, Move previous) {
    const uint32_t counter = previous.moveInt ? strongCounterMoves[previous.movePiece()][previous.moveTo()].moveInt : 0;
    const uint32_t killer0 = strongKillers[ply][0].moveInt, killer1 = strongKillers[ply][1].moveInt;
    for (int i = first; i < end; i++) {
        const uint32_t move = board.moveStack[i].moveInt;
        // scoreMoves' tests in reverse, each overriding the one before: the first that
        // matches there is the last here.
        int32_t value = strongHistory[historyIndex(board.moveStack[i])];
        value = move == counter ? ORDER_KILLER : value;
        value = move == killer1 ? ORDER_KILLER + 1 : value;
        value = move == killer0 ? ORDER_KILLER + 2 : value;
        strongOrderValue[i] = value;
        strongExchangeValue[i] = 0;
    }
}

int dropQuietNonChecks(int from, int end) {
    const CheckInfo info = checkInfo();
    // quietMayGiveCheck over a whole list: a move is kept when it captures, promotes, castles
    // or takes en passant (any bit of the captured and special fields: castling and en
    // passant are made to tell), when its piece checks from the to-square, or when it leaves
    // a discovering line; with not exactly one enemy king every square checks. Every slot is
    // written and the next one taken only for a kept move: no branch on the test.
    BitMap checkFrom[8];
    for (int kind = 0; kind < 8; kind++) checkFrom[kind] = info.always ? ~BitMap{0} : info.checkFrom[kind];
    const BitMap discoverers = info.always ? 0 : info.discoverers;
    const int8_t* const lineOfKing = directionBetween[info.king];
    // Slots as pointer-sized counts (no widening a move), the one read counted up to 0 from
    // the end. Most positions have no piece that could discover a check: that test then
    // leaves the loop.
    std::ptrdiff_t kept = from;
    const auto dropWith = [&](auto mayDiscover) {
        Move* const moveTail = board.moveStack + end;
        int32_t* const valueTail = strongOrderValue + end;
        int32_t* const exchangeTail = strongExchangeValue + end;
        for (std::ptrdiff_t i = from - static_cast<std::ptrdiff_t>(end); i < 0; i++) {
            const Move move = moveTail[i];
            const unsigned to = move.moveTo();
            bool keep = (move.moveInt & 0x7F0000u) != 0 || hasSquare(checkFrom[move.movePiece() & 7u], to);
            if constexpr (decltype(mayDiscover)::value) {
                const unsigned moveFrom = move.moveFrom();
                keep = keep || (hasSquare(discoverers, moveFrom) && lineOfKing[to] != lineOfKing[moveFrom]);
            }
            board.moveStack[kept] = move;
            strongOrderValue[kept] = valueTail[i];
            strongExchangeValue[kept] = exchangeTail[i];
            kept += keep;
        }
    };
    if (discoverers) dropWith(std::true_type{});
    else dropWith(std::false_type{});
    return static_cast<int>(kept);
}

namespace {

// Removes the move from [from, end) if it is there, keeping the order of the rest (before
// scoring); returns the new end.
int dropMove(int from, int end, Move move) {
    int i = from;
    while (i < end && board.moveStack[i] != move) i++;
    if (i == end) return end;
    for (; i + 1 < end; i++) board.moveStack[i] = board.moveStack[i + 1];
    return end - 1;
}

// Appends the moves of one generator pass after the list and scores them.
template <bool QUIET>
void addStage(NodeMoves& moves) {
    const int from = moves.end;
    int end = QUIET ? generateQuietMoves(from) : generateNoisyMoves(from);
    board.plyStart[moves.ply + 1] = end;
    // A quiet table move was tried first, alone: not again.
    if (moves.quietTableMove) end = dropMove(from, end, moves.tableMove);
    if (QUIET) scoreQuietMoves(moves.ply, from, end, moves.previous);
    else scoreMoves(moves.ply, from, end, Move{}, moves.previous);
    moves.end = end;
    moves.nextSlot = -1;
}

}  // namespace

NodeMoves startMoves(int ply, Move tableMove, Move previous, bool staged, bool checked, BitMap evasions) {
    NodeMoves moves{};
    moves.ply = ply;
    moves.nextSlot = -1;
    moves.tableMove = tableMove;
    moves.previous = previous;
    const int first = board.plyStart[ply];
    const bool quiet = tableMove.moveInt && !tableMove.isCapture() && !tableMove.isPromotion();
    moves.quietsPending = staged && !checked && first >= 0 && first <= MOVE_STACK_SIZE - 2 * MOST_MOVES_ANY_PLACEMENT &&
                          !(quiet && tableMove.isCastle());
    moves.quietTableMove = moves.quietsPending && quiet && isQuietMoveOfPosition(tableMove);
    moves.noisyPending = moves.quietTableMove;
    if (moves.quietTableMove) {
        board.moveStack[first] = tableMove;
        strongOrderValue[first] = ORDER_TABLE_MOVE;
        strongExchangeValue[first] = 0;
        moves.end = first + 1;
        board.plyStart[ply + 1] = moves.end;
        return moves;
    }
    const int end = moves.quietsPending ? generateNoisyMoves(first)
                    : checked           ? generateCheckAnswers(first, evasions)
                                        : generateMoves(first);
    board.plyStart[ply + 1] = end;
    scoreMoves(ply, first, end, tableMove, previous);
    moves.end = end;
    return moves;
}

bool nextStagedMove(NodeMoves& moves, int index) {
    if (moves.noisyPending && index >= moves.end) {
        addStage<false>(moves);
        moves.noisyPending = false;
    }
    if (moves.quietsPending && !moves.noisyPending) {
        const int slot = index < moves.end ? (moves.nextSlot >= 0 ? moves.nextSlot : bestSlot(index, moves.end)) : -1;
        if (slot < 0 || strongOrderValue[slot] < ORDER_GOOD_CAPTURE) {
            addStage<true>(moves);
            moves.quietsPending = false;
        } else {
            moves.nextSlot = slot;
        }
    }
    return takeNextMove(moves, index);
}

void quietCutoff(int ply, int depth, Move best, Move previous, const Move* tried, int triedCount) {
    if (strongKillers[ply][0] != best) {
        strongKillers[ply][1] = strongKillers[ply][0];
        strongKillers[ply][0] = best;
    }
    if (previous.moveInt) strongCounterMoves[previous.movePiece()][previous.moveTo()] = best;
    const int32_t bonus = historyBonus(depth);
    addHistory(best, bonus);
    for (int i = 0; i < triedCount; i++) addHistory(tried[i], -bonus);
}
