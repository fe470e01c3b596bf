// Setup mode: a word-by-word interpreter that edits the position in place.
//
// Words are read from standard input with getc, the same way the console's line
// reader reads, so nothing is read ahead and the two readers take turns on one stream.
// The console has consumed the whole "setup" line before this mode starts. When
// "exit" leaves the mode, the rest of its line is read and dropped, so the console
// starts on a fresh line and never sees the tail of a setup line as a command.
#include "frontend/setupmode.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "frontend/fen.h"
#include "frontend/linereader.h"

namespace {

constexpr int PLACEMENT_SIZE = 100;

// The working values: what every committing command hands to setFromSquares. "fen"
// and "new" change the board but not these.
struct SetupState {
    int side;
    int castleWhite;
    int castleBlack;
    int epSquare;
    int fiftyMove;
};

// The character that ended the last word read: a blank, a newline, or EOF.
int lastDelimiter = '\n';

bool isBlank(int c) { return c != EOF && std::isspace(c) != 0; }

// Reads the next blank-delimited word into word, keeping at most size - 1 characters
// (the rest of a longer word is dropped with it). False at the end of input.
bool readWord(char* word, int size) {
    int c;
    do c = std::getc(stdin); while (isBlank(c));
    if (c == EOF) {
        word[0] = '\0';
        lastDelimiter = EOF;
        return false;
    }
    int length = 0;
    for (; c != EOF && !isBlank(c); c = std::getc(stdin))
        if (length < size - 1) word[length++] = static_cast<char>(c);
    word[length] = '\0';
    lastDelimiter = c;
    return true;
}

void dropRestOfLine() {
    int c = lastDelimiter;
    while (c != '\n' && c != EOF) c = std::getc(stdin);
    lastDelimiter = '\n';
}

enum class NumberRead { NUMBER, NOT_A_NUMBER, END_OF_INPUT };

// A number is a word that begins with an optional sign and a digit; its leading
// integer is the value (held at the limits of int) and the rest of the word is
// dropped. Any other word is read and skipped, so a bad argument never stalls the loop.
NumberRead readNumberWord(int* value) {
    char word[WORD_SIZE];
    if (!readWord(word, WORD_SIZE)) return NumberRead::END_OF_INPUT;
    const char* p = word;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return NumberRead::NOT_A_NUMBER;
    long long number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); p++)
        if (number <= INT_MAX) number = number * 10 + (*p - '0');
    if (negative) number = -number;
    if (number > INT_MAX) number = INT_MAX;
    if (number < INT_MIN) number = INT_MIN;
    *value = static_cast<int>(number);
    return NumberRead::NUMBER;
}

const char* sidePrefix() { return board.sideToMove == SIDE_WHITE ? "wt" : "bl"; }

void commit(const SetupState& state) {
    setFromSquares(board.square, state.side, state.fiftyMove, state.castleWhite, state.castleBlack, state.epSquare);
}

// Empties rank n (1..8) and fills it from FEN-style rank text; characters after the
// eighth file are ignored.
void fillRank(int rank, const char* text) {
    for (int file = 1; file <= 8; file++) board.square[squareIndex[file][rank]] = EMPTY;
    int file = 1;
    for (const char* p = text; *p && file <= 8; p++) {
        if (*p >= '1' && *p <= '8') {
            file += *p - '0';
        } else if (const int code = pieceCodeOfLetter(*p)) {
            board.square[squareIndex[file][rank]] = code;
            file++;
        }
    }
}

void castlingFromWord(const char* word, SetupState* state) {
    state->castleWhite = (std::strchr(word, 'K') ? CASTLE_OO : 0) + (std::strchr(word, 'Q') ? CASTLE_OOO : 0);
    state->castleBlack = (std::strchr(word, 'k') ? CASTLE_OO : 0) + (std::strchr(word, 'q') ? CASTLE_OOO : 0);
}

void showState() {
    displayBoard();
    std::printf("  castleWhite = %d castleBlack = %d epSquare = %d fiftyMove = %d\n\n", board.castleWhite,
                board.castleBlack, board.epSquare, board.fiftyMove);
}

void showHelp() {
    static const char* const HELP[] = {
        "setup help:",
        "black               : BLACK to move",
        "castle cccc         : castling rights, using FEN-style. Example: 'castle KQkq'",
        "clear               : clear the board",
        "d                   : display board",
        "epsq cc             : set en-passant target square. Example: 'epsq e3'",
        "exit                : exit setup",
        "fen fenstring       : sets up the board with a FEN-string (6 elements),",
        "                      for instance: n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
        "                      you can paste a string into the windows console",
        "                      by using your mouse and right-click paste",
        "fifty n             : n = half moves since last capture or pawn move",
        "new                 : new game",
        "r                   : rotate board",
        "rank n fenrank      : piece placement for rank n (from white's perspective)",
        "                      fenrank defines the contents of each square, from left to",
        "                      right (file a through file h). fenrank uses FEN-style:",
        "                      pieces are identified by a single letter (pawn=P,",
        "                      knight=N, etc), using upper-case letters for white pieces",
        "                      and lowercase letters for black pieces.",
        "                      Blank squares are noted using digits 1 through 8 (the ",
        "                      number of blank squares).",
        "                      Examples: 'rank 1 R1BQKBNR' or 'rank 6 3p2p1'",
        "white               : WHITE to move",
    };
    std::printf("\n");
    for (const char* line : HELP) std::printf("%s\n", line);
    std::printf("\n");
}

// "fen": four words and two numbers. An unreadable number counts as 0.
bool setupFromFenWords() {
    char placement[PLACEMENT_SIZE], side[WORD_SIZE], castling[WORD_SIZE], ep[WORD_SIZE];
    if (!readWord(placement, PLACEMENT_SIZE) || !readWord(side, WORD_SIZE) || !readWord(castling, WORD_SIZE) ||
        !readWord(ep, WORD_SIZE))
        return false;
    int fifty = 0, moveNumber = 0;
    if (readNumberWord(&fifty) == NumberRead::END_OF_INPUT) return false;
    if (readNumberWord(&moveNumber) == NumberRead::END_OF_INPUT) return false;
    setupFen(placement, side, castling, ep, fifty);
    return true;
}

bool startsWith(const char* word, const char* prefix) {
    return std::strncmp(word, prefix, std::strlen(prefix)) == 0;
}

bool is(const char* word, const char* command) { return std::strcmp(word, command) == 0; }

}  // namespace

void setupMode() {
    SetupState state{board.sideToMove, board.castleWhite, board.castleBlack, board.epSquare, board.fiftyMove};
    std::printf("%s> setup> type 'help' for more info\n", sidePrefix());

    for (;;) {
        std::printf("%s> setup> ", sidePrefix());
        std::fflush(stdout);
        char word[WORD_SIZE];
        // End of input, here or inside a command's arguments, ends the mode and, through
        // the console input's end, the console after it.
        if (!readWord(word, WORD_SIZE)) break;

        if (is(word, "help") || is(word, "h") || is(word, "?")) {
            showHelp();
        } else if (is(word, "black")) {
            state.side = SIDE_BLACK;
            commit(state);
        } else if (startsWith(word, "castl")) {
            char rights[WORD_SIZE];
            if (!readWord(rights, WORD_SIZE)) break;
            castlingFromWord(rights, &state);
            commit(state);
        } else if (is(word, "clear")) {
            for (int s = 0; s < 64; s++) board.square[s] = EMPTY;
            state = SetupState{SIDE_WHITE, 0, 0, 0, 0};
            commit(state);
        } else if (is(word, "d")) {
            showState();
        } else if (startsWith(word, "epsq")) {
            char name[WORD_SIZE];
            if (!readWord(name, WORD_SIZE)) break;
            state.epSquare = parseSquareName(name);
            commit(state);
        } else if (is(word, "exit")) {
            std::fflush(stdout);
            std::clearerr(stdin);
            dropRestOfLine();
            return;
        } else if (startsWith(word, "fen")) {
            if (!setupFromFenWords()) break;
        } else if (startsWith(word, "fifty")) {
            int fifty = 0;
            const NumberRead read = readNumberWord(&fifty);
            if (read == NumberRead::END_OF_INPUT) break;
            if (read != NumberRead::NUMBER) continue;
            state.fiftyMove = boundedFiftyCount(fifty);
            commit(state);
        } else if (is(word, "new")) {
            newGame();
        } else if (is(word, "rank")) {
            int rank = 0;
            const NumberRead read = readNumberWord(&rank);
            if (read == NumberRead::END_OF_INPUT) break;
            // A rank outside 1..8 leaves the next word to be read as a command.
            if (read != NumberRead::NUMBER || rank < 1 || rank > 8) continue;
            char text[WORD_SIZE];
            if (!readWord(text, WORD_SIZE)) break;
            fillRank(rank, text);
            commit(state);
        } else if (is(word, "r")) {
            board.boardRotated = board.boardRotated ? 0 : 1;
        } else if (is(word, "white")) {
            state.side = SIDE_WHITE;
            commit(state);
        } else {
            std::printf("    command not implemented: %s, type 'help' for more info\n", word);
            std::clearerr(stdin);
        }
    }
    commandInput.ended = true;
}
