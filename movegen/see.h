#pragma once
#include "board/bitmap.h"
#include "board/move.h"
#include "board/tables.h"

BitMap attacksTo(int target);
BitMap revealNextAttacker(BitMap attackers, BitMap remaining, int target, int heading);
// The piece sets an exchange reads that no capture of one position changes (both colours'
// knights, kings, rooks and queens, bishops and queens): the capture generator forms them
// once with prepareExchanges for all the captures it scores with seePrepared.
struct ExchangeSets {
    // In this order: with the two line sets side by side GCC's vectorizer passed their
    // common queens through the stack on i686, a stall at every capture generation.
    BitMap straight, knights, diagonal, kings;
};
extern ExchangeSets exchangeSets;
void prepareExchanges();

// Material outcome of the exchange that the move starts on its to-square; seePrepared
// for the position prepareExchanges last saw.
int see(Move move);
int seePrepared(Move move);

// A capture (not a promotion) that see would score at 0 or more, told without playing the
// exchange out: the victim is worth at least the taker, so the other side, free to decline
// each recapture, cannot make it lose; off the back ranks, where a recapturing pawn would
// promote and gain more.
inline bool captureNeverLoses(Move move) {
    const unsigned to = move.moveTo();
    return !move.isPromotion() && to >= 8 && to < 56 && pieceValues[move.moveCaptured()] >= pieceValues[move.movePiece()];
}
