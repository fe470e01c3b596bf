/*
 * Turns move words into text and coordinate text back into move words. Parsing only looks a move
 * up in the root list already on the move stack. The full notation instead generates the moves of
 * the current position, plays each and takes it back, which settles legality, check, mate and
 * ambiguity. It borrows the first free ply of the shared board for this, so the board must stand
 * where the move is to be played.
 */
#include "board/notation.h"

#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "board/makemove.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"

const char* const pieceLetter[16] = {" ", " ", "K", "N", " ", "B", "R", "Q",
                                     " ", " ", "K", "N", " ", "B", "R", "Q"};

namespace {

char fileLetter(int s) { return static_cast<char>('a' + fileOf[s] - 1); }

bool isPawnCode(int code) { return (code & 7) == WHITE_PAWN; }

}  // namespace

// Tests the shape only: two squares and at most one more character, which may be anything.
bool looksLikeCoordinateMove(const char* word) {
    const size_t length = std::strlen(word);
    if (length != 4 && length != 5) return false;
    return word[0] >= 'a' && word[0] <= 'h' && word[1] >= '1' && word[1] <= '8' &&
           word[2] >= 'a' && word[2] <= 'h' && word[3] >= '1' && word[3] <= '8';
}

// Needs the root moves listed between plyStart[0] and plyStart[1]; on failure out holds the empty
// move.
bool parseMoveText(const char* text, Move* out) {
    out->clearMove();
    const size_t length = std::strlen(text);
    if (length < 4) return false;
    // The cast keeps the sum modulo 256, which makes a1 come out as 0: 97 + 8*49 + 23 = 512. For
    // e2 it is 101 + 8*50 + 23 = 524, giving 12.
    const unsigned from = static_cast<unsigned char>(text[0] + 8 * text[1] + 23);
    const unsigned to = static_cast<unsigned char>(text[2] + 8 * text[3] + 23);
    if (from > 63 || to > 63) return false;   // no generated move leaves or reaches such a square

    const bool black = board.sideToMove != SIDE_WHITE;
    unsigned promotion = 0;
    if (length > 4) {
        switch (text[4]) {
            case 'b': promotion = black ? BLACK_BISHOP : WHITE_BISHOP; break;
            case 'n': promotion = black ? BLACK_KNIGHT : WHITE_KNIGHT; break;
            case 'q': promotion = black ? BLACK_QUEEN : WHITE_QUEEN; break;
            case 'r': promotion = black ? BLACK_ROOK : WHITE_ROOK; break;
            default: break;
        }
    }
    const int piece = board.square[from];
    const bool promoting = (piece == WHITE_PAWN && rankOf[from] == 7) || (piece == BLACK_PAWN && rankOf[from] == 2);

    const int end = board.plyStart[1];
    for (int i = board.plyStart[0]; i < end && i < MOVE_STACK_SIZE; i++) {
        const Move m = board.moveStack[i];
        if (m.moveFrom() != from || m.moveTo() != to) continue;
        // Moves to the same square differ only in the promotion piece here. Without a known letter
        // promotion stays 0, which matches no promotion piece; on other moves a fifth character is
        // ignored.
        if (promoting && m.movePromotion() != promotion) continue;
        *out = m;
        return true;
    }
    return false;
}

bool moveToText(Move move, char* out) {
    out[0] = '\0';
    // The first free ply above the lists still in use; ply p + 1 must exist as well.
    int p = 1;
    while (p < MAX_PLY - 1 && board.plyStart[p] != 0) p++;
    if (p >= MAX_PLY - 1) {
        std::strcpy(out, "unknown");
        return false;
    }
    // With only a root list in use, plyStart[1] is its end and p becomes 2, so the new list starts
    // right above it.
    const int start = board.plyStart[p - 1];
    const int end = generateMoves(start);
    board.plyStart[p] = end;

    bool found = false, check = false, mate = false, ambiguous = false;
    int sameFile = 0, sameRank = 0;
    const int from = static_cast<int>(move.moveFrom());
    for (int i = start; i < end; i++) {
        const Move m = board.moveStack[i];
        makeMove(m);
        // Generated moves may leave the own king in check. Skipping them here also keeps a pinned
        // piece from counting as a rival that makes the notation ambiguous.
        if (leftInCheck()) {
            unmakeMove(m);
            continue;
        }
        if (m == move) {
            found = true;
            if (inCheck()) {
                check = true;
                // The replies go above this ply's list, which the outer loop is still reading.
                // Without room for them mate stays false and the move is shown as a plain check.
                if (moveRoom(end)) {
                    const int replyEnd = generateMoves(end);
                    board.plyStart[p + 1] = replyEnd;
                    int legal = 0;
                    for (int j = end; j < replyEnd; j++) {
                        if (isLegalMove(board.moveStack[j])) legal++;
                    }
                    mate = legal == 0;
                }
            }
        } else if (m.movePiece() == move.movePiece() && m.moveTo() == move.moveTo()) {
            ambiguous = true;
            if (fileOf[m.moveFrom()] == fileOf[from]) sameFile++;
            if (rankOf[m.moveFrom()] == rankOf[from]) sameRank++;
        }
        unmakeMove(m);
    }
    // A zero marks the ply free again, so the next call finds the same p.
    board.plyStart[p] = 0;
    board.plyStart[p + 1] = 0;

    if (!found) {
        std::strcpy(out, "unknown");
        return false;
    }
    const int to = static_cast<int>(move.moveTo());
    const int piece = static_cast<int>(move.movePiece());
    if (move.isCastle() && move.isCastleOO()) {
        std::strcpy(out, "O-O");
        return true;
    }
    if (move.isCastle() && move.isCastleOOO()) {
        std::strcpy(out, "O-O-O");
        return true;
    }
    // At most 10 characters (a pawn capture en passant with check) and the terminator.
    char text[16];
    int n = 0;
    // Stops at 15 characters so that the terminator always fits.
    auto add = [&](char c) { if (n < 15) text[n++] = c; };
    auto addText = [&](const char* t) { while (*t) add(*t++); };
    if (!isPawnCode(piece)) {
        addText(pieceLetter[piece]);
        if (ambiguous) {
            // The file is enough unless a rival shares it: knights on b1 and f3 give Nbd2. Rooks
            // on a1 and a5 moving to a3 need the rank, R1a3. Both are written when rivals share
            // the file and the rank.
            if (sameFile == 0) {
                add(fileLetter(from));
            } else if (sameRank > 0) {
                add(fileLetter(from));
                add(static_cast<char>('0' + rankOf[from]));
            } else {
                add(static_cast<char>('0' + rankOf[from]));
            }
        }
    } else if (move.isCapture()) {
        add(fileLetter(from));
    }
    if (move.isCapture()) add('x');
    add(fileLetter(to));
    add(static_cast<char>('0' + rankOf[to]));
    if (move.isEnPassant()) addText(" e.p.");
    if (move.isPromotion()) {
        add('=');
        addText(pieceLetter[move.movePromotion()]);
    }
    if (mate) add('#');
    else if (check) add('+');
    text[n] = '\0';
    std::strcpy(out, text);
    return true;
}

// Works from the move word alone, so the board need not hold the position; ambiguity, check and
// mate are therefore not shown.
void printShortMove(Move move) {
    const int piece = static_cast<int>(move.movePiece());
    const int from = static_cast<int>(move.moveFrom());
    const int to = static_cast<int>(move.moveTo());
    if ((piece & 7) == WHITE_KING && move.isCastleOO()) {
        std::printf("O-O");
    } else if ((piece & 7) == WHITE_KING && move.isCastleOOO()) {
        std::printf("O-O-O");
    } else {
        if (!move.isPawnMove()) std::printf("%s", pieceLetter[piece]);
        else if (move.isCapture()) std::printf("%c", fileLetter(from));
        if (move.isCapture()) std::printf("x");
        std::printf("%c%d", fileLetter(to), rankOf[to]);
        if (move.isPromotion()) std::printf("=%s", pieceLetter[move.movePromotion()]);
    }
    std::fflush(stdout);
}

// Each move is made before the next is rendered, because moveToText judges a move in the position
// on the board.
void printVariation(const Move* line, int length) {
    if (length > MAX_PLY) length = MAX_PLY;
    char text[16];
    // A move that is not legal where it stands is shown as "unknown" and ends the line:
    // making it could put a piece that is not there onto the board.
    int made = 0;
    while (made < length) {
        const bool legal = moveToText(line[made], text);
        std::printf("%s ", text);
        if (!legal) break;
        makeMove(line[made]);
        made++;
    }
    // Last made, first taken back: unmakeMove restores rights, counters and key from the newest
    // game record. A move shown as "unknown" was never made and is not counted.
    for (int i = made - 1; i >= 0; i--) unmakeMove(line[i]);
}

// out needs 6 bytes: four for the squares, one for a promotion letter as in e7e8Q, and the
// terminator.
void moveToCoordinates(Move move, char* out) {
    const int from = static_cast<int>(move.moveFrom());
    const int to = static_cast<int>(move.moveTo());
    int n = std::snprintf(out, 6, "%c%d%c%d", fileLetter(from), rankOf[from], fileLetter(to), rankOf[to]);
    if (move.isPromotion() && n == 4) {
        out[4] = pieceLetter[move.movePromotion()][0];
        out[5] = '\0';
    }
}
