// FEN records: the placement reader shared by "setboard", setup mode and position
// files, and the reader of position files of tagged records.
#include "frontend/fen.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "board/board.h"

namespace {

// Buffer sizes of a record read from a file, terminator included. Longer tokens are cut.
constexpr int PLACEMENT_SIZE = 100;
constexpr int NAME_SIZE = 80;
constexpr int SIDE_SIZE = 2;
constexpr int CASTLING_SIZE = 5;
constexpr int EP_SIZE = 3;
constexpr int TOKEN_SIZE = 128;

bool isBlank(int c) { return c != EOF && std::isspace(c) != 0; }

// Reads the next whitespace-delimited token into text, keeping at most size - 1
// characters; the rest of a longer token is read and dropped. False at the end of the
// file with no token.
bool readToken(std::FILE* file, char* text, int size) {
    int c;
    do c = std::getc(file); while (isBlank(c));
    int length = 0;
    for (; c != EOF && !isBlank(c); c = std::getc(file))
        if (length < size - 1) text[length++] = static_cast<char>(c);
    text[length] = '\0';
    return length > 0;
}

// Reads a decimal integer the way "%d" does: leading blanks, a sign, digits. The first
// character after it stays in the file, so the move number 1"] leaves "] as a token of
// its own. No digits give 0. Values beyond int are held at its limits.
int readInteger(std::FILE* file) {
    int c;
    do c = std::getc(file); while (isBlank(c));
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::getc(file);
    }
    long long value = 0;
    for (; c != EOF && std::isdigit(c); c = std::getc(file))
        if (value <= INT_MAX) value = value * 10 + (c - '0');
    if (c != EOF) std::ungetc(c, file);
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A tag token such as "Kasparov"] gives the name without its first character and its
// last two; a token too short for that gives an empty name.
void nameFromToken(const char* token, char* name) {
    const size_t length = std::strlen(token);
    if (length < 3) {
        name[0] = '\0';
        return;
    }
    size_t keep = length - 3;
    if (keep > static_cast<size_t>(NAME_SIZE - 1)) keep = NAME_SIZE - 1;
    std::memcpy(name, token + 1, keep);
    name[keep] = '\0';
}

}  // namespace

int pieceCodeOfLetter(char letter) {
    switch (letter) {
        case 'P': return WHITE_PAWN;
        case 'N': return WHITE_KNIGHT;
        case 'B': return WHITE_BISHOP;
        case 'R': return WHITE_ROOK;
        case 'Q': return WHITE_QUEEN;
        case 'K': return WHITE_KING;
        case 'p': return BLACK_PAWN;
        case 'n': return BLACK_KNIGHT;
        case 'b': return BLACK_BISHOP;
        case 'r': return BLACK_ROOK;
        case 'q': return BLACK_QUEEN;
        case 'k': return BLACK_KING;
        default: return EMPTY;
    }
}

int boundedFiftyCount(int count) {
    if (count < 0) return 0;
    return count > FIFTY_COUNT_LIMIT ? FIFTY_COUNT_LIMIT : count;
}

int parseSquareName(const char* text) {
    if (text[0] < 'a' || text[0] > 'h') return 0;
    if (text[1] < '1' || text[1] > '8') return 0;
    return (text[0] - 'a') + 8 * (text[1] - '1');
}

void setupFen(const char* placement, const char* side, const char* castling, const char* ep, int fifty) {
    for (int s = 0; s < 64; s++) board.square[s] = EMPTY;

    // count is the number of squares placed or skipped, so the walk ends after 64 of
    // them. A ninth file or rank is still counted but its pieces are dropped.
    int rank = 8, file = 1, count = 0;
    for (const char* p = placement; *p && count < 64; p++) {
        const char c = *p;
        if (c >= '1' && c <= '8') {
            file += c - '0';
            count += c - '0';
        } else if (c == '/') {
            rank--;
            file = 1;
        } else if (const int code = pieceCodeOfLetter(c)) {
            if (file >= 1 && file <= 8 && rank >= 1 && rank <= 8) board.square[squareIndex[file][rank]] = code;
            file++;
            count++;
        }
    }

    const int sideToMove = side[0] == 'b' ? SIDE_BLACK : SIDE_WHITE;
    int castleW = 0, castleB = 0;
    if (std::strchr(castling, 'K')) castleW |= CASTLE_OO;
    if (std::strchr(castling, 'Q')) castleW |= CASTLE_OOO;
    if (std::strchr(castling, 'k')) castleB |= CASTLE_OO;
    if (std::strchr(castling, 'q')) castleB |= CASTLE_OOO;
    const int epSquare = std::strchr(ep, '-') ? 0 : parseSquareName(ep);

    setFromSquares(board.square, sideToMove, boundedFiftyCount(fifty), castleW, castleB, epSquare);
}

int readFen(const char* path, int n) {
    if (n <= 0) return 0;
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        std::printf("DRASK> error opening file: %s\n", path);
        std::fflush(stdout);
        return 0;
    }

    char token[TOKEN_SIZE];
    char white[NAME_SIZE] = "", black[NAME_SIZE] = "";
    char placement[PLACEMENT_SIZE] = "", side[SIDE_SIZE] = "", castling[CASTLING_SIZE] = "", ep[EP_SIZE] = "";
    int fifty = 0, moveNumber = 0;
    int fens = 0;
    while (readToken(file, token, TOKEN_SIZE)) {
        if (std::strcmp(token, "[White") == 0) {
            if (readToken(file, token, TOKEN_SIZE)) nameFromToken(token, white);
        } else if (std::strcmp(token, "[Black") == 0) {
            if (readToken(file, token, TOKEN_SIZE)) nameFromToken(token, black);
        } else if (std::strcmp(token, "[FEN") == 0) {
            // Later records are only counted, for the message when the wanted one is missing.
            if (++fens != n) continue;
            readToken(file, placement, PLACEMENT_SIZE);
            readToken(file, side, SIDE_SIZE);
            readToken(file, castling, CASTLING_SIZE);
            readToken(file, ep, EP_SIZE);
            fifty = readInteger(file);
            moveNumber = readInteger(file);

            std::printf("\n");
            std::printf("DRASK> fen #%d in %s:\n\n", n, path);
            std::printf(" White: %s\n", white);
            std::printf(" Black: %s\n", black);
            // The placement's first character is the tag's opening quote.
            std::printf(" %s\n", placement[0] ? placement + 1 : placement);
            std::printf(side[0] == 'w' ? " wt to move next\n" : " bl to move next\n");
            std::printf(" Castling: %s\n", castling);
            std::printf(" EP square: %s\n", ep);
            std::printf(" Fifty move count: %d\n", fifty);
            std::printf(" Move number: %d\n\n", moveNumber);
            std::fflush(stdout);
        }
    }
    std::fclose(file);

    if (fens < n) {
        std::printf("DRASK> only %d fens present in %s, fen #%d not found\n", fens, path, n);
        std::fflush(stdout);
        return 0;
    }
    setupFen(placement, side, castling, ep, fifty);
    return 1;
}
