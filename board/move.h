#pragma once
// The packed move word.
//   bits  0- 5  from square
//   bits  6-11  to square
//   bits 12-15  moving piece code (bit 15 is the colour bit: set for every black move)
//   bits 16-19  captured piece code, 0 for none (the taken pawn for en passant)
//   bits 20-23  promotion piece; the mover's pawn marks en passant, the mover's king castling
//   bits 24-31  always 0
// The word 0 is the empty move.
#include <cstdint>

struct Move {
    uint32_t moveInt = 0;

    void clearMove() { moveInt = 0; }
    void setMoveFrom(unsigned v) { moveInt = (moveInt & ~0x3Fu) | (v & 0x3Fu); }
    void setMoveTo(unsigned v) { moveInt = (moveInt & ~0xFC0u) | ((v & 0x3Fu) << 6); }
    void setMovePiece(unsigned v) { moveInt = (moveInt & ~0xF000u) | ((v & 0xFu) << 12); }
    void setMoveCaptured(unsigned v) { moveInt = (moveInt & ~0xF0000u) | ((v & 0xFu) << 16); }
    void setMovePromotion(unsigned v) { moveInt = (moveInt & ~0xF00000u) | ((v & 0xFu) << 20); }

    unsigned moveFrom() const { return moveInt & 0x3Fu; }
    unsigned moveTo() const { return (moveInt >> 6) & 0x3Fu; }
    unsigned movePiece() const { return (moveInt >> 12) & 0xFu; }
    unsigned moveCaptured() const { return (moveInt >> 16) & 0xFu; }
    unsigned movePromotion() const { return (moveInt >> 20) & 0xFu; }

    bool isCapture() const { return (moveInt & 0xF0000u) != 0; }
    bool isPawnMove() const { return (moveInt & 0x7000u) == 0x1000u; }
    bool isEnPassant() const { return ((moveInt >> 20) & 7u) == 1u; }
    bool isPromotion() const { return (moveInt & 0x700000u) > 0x200000u; }
    bool isCastle() const { return ((moveInt >> 20) & 7u) == 2u; }
    bool isCastleOO() const { return (moveInt & 0x7001C0u) == 0x200180u; }
    bool isCastleOOO() const { return (moveInt & 0x7001C0u) == 0x200080u; }

    bool operator==(const Move& o) const { return moveInt == o.moveInt; }
    bool operator!=(const Move& o) const { return moveInt != o.moveInt; }
};

static_assert(sizeof(Move) == 4, "a Move is one 32-bit word");
