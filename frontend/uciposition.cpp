#include "frontend/uciposition.h"

#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "frontend/fen.h"
#include "frontend/linereader.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"

namespace {

// Longer than any word a valid command holds (a placement has at most 71 characters),
// so that a word cut to this size is never taken for a valid one.
constexpr int TOKEN_SIZE = 96;

// The board before the command, given back when its start position is refused.
Board boardBefore;

bool isDigits(const char* text) {
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

// The number of digits text, held at limit (text is known to be digits).
int digitsValue(const char* text, int limit) {
    long long value = 0;
    for (; *text; ++text) {
        value = value * 10 + (*text - '0');
        if (value > limit) return limit;
    }
    return static_cast<int>(value);
}

// The placement field into squares (a1 = 0, h8 = 63); the reason when it is malformed.
const char* readPlacement(const char* text, int squares[64]) {
    for (int s = 0; s < 64; ++s) squares[s] = EMPTY;
    int rank = 8, file = 1;
    for (const char* p = text;; ++p) {
        const char c = *p;
        if (c == '/' || c == '\0') {
            if (file != 9) return "a rank of the placement does not hold 8 squares";
            if (c == '\0') break;
            if (--rank < 1) return "the placement has more than 8 ranks";
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 9) return "a rank of the placement holds more than 8 squares";
        } else if (const int code = pieceCodeOfLetter(c)) {
            if (file > 8) return "a rank of the placement holds more than 8 squares";
            squares[8 * (rank - 1) + file - 1] = code;
            ++file;
        } else {
            return "the placement holds a character that is no piece and no count";
        }
    }
    if (rank != 1) return "the placement has fewer than 8 ranks";
    int whiteKings = 0, blackKings = 0;
    for (int s = 0; s < 64; ++s) {
        whiteKings += squares[s] == WHITE_KING;
        blackKings += squares[s] == BLACK_KING;
        const bool backRank = s < 8 || s >= 56;
        if (backRank && (squares[s] == WHITE_PAWN || squares[s] == BLACK_PAWN)) return "a pawn stands on the first or last rank";
    }
    if (whiteKings != 1 || blackKings != 1) return "each side needs exactly one king";
    return nullptr;
}

// The castling field with the rights whose king and rook are not on their squares
// dropped; the reason when the field is malformed.
const char* readCastling(const char* text, const int squares[64], char* rights) {
    int n = 0;
    rights[0] = '\0';
    if (std::strcmp(text, "-") == 0) return nullptr;
    struct Right {
        char letter;
        int king, kingSquare, rook, rookSquare;
    };
    static const Right RIGHTS[] = {
        {'K', WHITE_KING, 4, WHITE_ROOK, 7},
        {'Q', WHITE_KING, 4, WHITE_ROOK, 0},
        {'k', BLACK_KING, 60, BLACK_ROOK, 63},
        {'q', BLACK_KING, 60, BLACK_ROOK, 56},
    };
    for (const char* p = text; *p; ++p) {
        const Right* right = nullptr;
        for (const Right& r : RIGHTS)
            if (r.letter == *p) right = &r;
        if (!right || std::strchr(p + 1, *p)) return "the castling field is not '-' or some of KQkq";
        if (squares[right->kingSquare] == right->king && squares[right->rookSquare] == right->rook)
            rights[n++] = right->letter;
    }
    rights[n] = '\0';
    if (n == 0) std::strcpy(rights, "-");
    return nullptr;
}

// Moves are long algebraic: from, to, and a promotion letter only for a promotion.
bool looksLikeUciMove(const char* word) {
    const size_t length = std::strlen(word);
    if (length != 4 && length != 5) return false;
    if (word[0] < 'a' || word[0] > 'h' || word[1] < '1' || word[1] > '8') return false;
    if (word[2] < 'a' || word[2] > 'h' || word[3] < '1' || word[3] > '8') return false;
    return length == 4 || std::strchr("qrbn", word[4]) != nullptr;
}

// Plays one move of the list; the reason when it cannot be played.
const char* playListMove(const char* word) {
    Move move;
    if (const char* reason = parseUciMove(word, &move)) return reason;
    if (!playGameMove(move)) return "the game record is full";
    return nullptr;
}

UciPositionResult refuse(const char* reason, char* message, int size) {
    std::snprintf(message, static_cast<size_t>(size), "position refused (%s): the position is unchanged", reason);
    board = boardBefore;
    return UciPositionResult::REFUSED;
}

// The fields after "fen": placement, side, castling, en passant, and the optional
// half-move and move counts. rest is moved past them.
const char* setFenFields(const char** rest) {
    char placement[TOKEN_SIZE], side[TOKEN_SIZE], castling[TOKEN_SIZE], ep[TOKEN_SIZE], word[TOKEN_SIZE];
    const char* p = *rest;
    if (!p || !(p = nextWord(p, placement, TOKEN_SIZE))) return "the FEN has no placement";
    if (!(p = nextWord(p, side, TOKEN_SIZE))) return "the FEN has no side to move";
    if (!(p = nextWord(p, castling, TOKEN_SIZE))) return "the FEN has no castling field";
    if (!(p = nextWord(p, ep, TOKEN_SIZE))) return "the FEN has no en-passant field";

    int squares[64];
    if (const char* reason = readPlacement(placement, squares)) return reason;
    if (std::strcmp(side, "w") != 0 && std::strcmp(side, "b") != 0) return "the side to move is not w or b";
    char rights[8];
    if (const char* reason = readCastling(castling, squares, rights)) return reason;
    if (std::strcmp(ep, "-") != 0) {
        const char wanted = side[0] == 'w' ? '6' : '3';
        if (std::strlen(ep) != 2 || ep[0] < 'a' || ep[0] > 'h' || ep[1] != wanted)
            return "the en-passant square is not '-' or a square the last move passed over";
    }
    // The counts are optional; a word that is neither a count nor "moves" is an error.
    int fifty = 0;
    for (int field = 0; field < 2; ++field) {
        const char* after = nextWord(p, word, TOKEN_SIZE);
        if (!after || std::strcmp(word, "moves") == 0) break;
        if (!isDigits(word)) return field == 0 ? "the half-move count is not a number" : "the move number is not a number";
        if (field == 0) fifty = digitsValue(word, FIFTY_COUNT_LIMIT);
        else if (digitsValue(word, 1) == 0) return "the move number is 0";
        p = after;
    }
    setupFen(placement, side, rights, ep, fifty);
    if (leftInCheck()) return "the side that is not to move is in check";
    *rest = p;
    return nullptr;
}

}  // namespace

const char* parseUciMove(const char* word, Move* move) {
    if (!looksLikeUciMove(word)) return "not a move in long algebraic notation";
    generateRootMoves();
    if (!parseMoveText(word, move)) return "not a legal move here";
    if ((std::strlen(word) == 5) != move->isPromotion()) return "not a legal move here";
    if (!isLegalMove(*move)) return "not a legal move here";
    return nullptr;
}

UciPositionResult setUciPosition(const char* text, char* message, int size) {
    message[0] = '\0';
    boardBefore = board;
    char word[TOKEN_SIZE];
    const char* rest = nextWord(text, word, TOKEN_SIZE);
    if (!rest) return refuse("startpos or fen expected", message, size);
    if (std::strcmp(word, "startpos") == 0) {
        newGame();
    } else if (std::strcmp(word, "fen") == 0) {
        if (const char* reason = setFenFields(&rest)) return refuse(reason, message, size);
    } else {
        return refuse("startpos or fen expected", message, size);
    }

    const char* after = nextWord(rest, word, TOKEN_SIZE);
    if (!after) return UciPositionResult::SET;
    if (std::strcmp(word, "moves") != 0) {
        std::snprintf(message, static_cast<size_t>(size), "position: '%s' where 'moves' or the end was expected: the rest is ignored", word);
        return UciPositionResult::MOVES_CUT;
    }
    int number = 0;
    for (rest = after; (after = nextWord(rest, word, TOKEN_SIZE)) != nullptr; rest = after) {
        ++number;
        if (const char* reason = playListMove(word)) {
            std::snprintf(message, static_cast<size_t>(size),
                          "position: move %d of the list, '%s': %s; it and the moves after it are ignored", number,
                          word, reason);
            return UciPositionResult::MOVES_CUT;
        }
    }
    return UciPositionResult::SET;
}
