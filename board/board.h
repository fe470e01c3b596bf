#pragma once
// The one position of the program: piece sets, square array, material, key,
// the move stack of the search tree, the game record and the search state.
#include <cstdint>
#include "board/bitmap.h"
#include "board/move.h"
#include "util/timer.h"

// Piece codes: a black piece is its white code plus 8; 4, 8 and 12 hold no piece.
constexpr int EMPTY = 0;
constexpr int WHITE_PAWN = 1;
constexpr int WHITE_KING = 2;
constexpr int WHITE_KNIGHT = 3;
constexpr int WHITE_BISHOP = 5;
constexpr int WHITE_ROOK = 6;
constexpr int WHITE_QUEEN = 7;
constexpr int BLACK_PAWN = 9;
constexpr int BLACK_KING = 10;
constexpr int BLACK_KNIGHT = 11;
constexpr int BLACK_BISHOP = 13;
constexpr int BLACK_ROOK = 14;
constexpr int BLACK_QUEEN = 15;

constexpr int SIDE_WHITE = 0;
constexpr int SIDE_BLACK = 1;
constexpr int CASTLE_OO = 1;
constexpr int CASTLE_OOO = 2;

constexpr int PAWN_VALUE = 70;
constexpr int KNIGHT_VALUE = 270;
constexpr int BISHOP_VALUE = 280;
constexpr int ROOK_VALUE = 470;
constexpr int QUEEN_VALUE = 900;
constexpr int KING_VALUE = 20000;

// Array bounds of the board object.
constexpr int MAX_PLY = 64;             // plyStart, pvLength, pvTable rows, bestLine
constexpr int MOVE_STACK_SIZE = 4096;   // moves of all plies of one search path
constexpr int GAME_LINE_SIZE = 1024;    // game records: played moves plus the search path
// A played move is refused once the game holds this many: the search may add up to
// MAX_PLY records on top of the played ones (the per-ply arrays stop it there), and
// printing a best line adds at most MAX_PLY more from the root.
constexpr int MAX_GAME_PLIES = GAME_LINE_SIZE - MAX_PLY;

// One record per move made since the start position, taken before the move.
struct GameRecord {
    Move move;
    uint8_t castleWhite;
    uint8_t castleBlack;
    int32_t epSquare;
    int32_t fiftyMove;
    uint64_t hashKey;
};

// The start values of the console's depth and time settings (the search itself reads the
// limits a front end builds from them, search/searchlimits.h).
constexpr int32_t DEFAULT_SEARCH_DEPTH = 16;
constexpr uint64_t DEFAULT_SEARCH_TIME_MS = 2000;

struct Board {
    BitMap whiteKing, whiteQueens, whiteRooks, whiteBishops, whiteKnights, whitePawns;
    BitMap blackKing, blackQueens, blackRooks, blackBishops, blackKnights, blackPawns;
    BitMap whitePieces, blackPieces, occupiedSquares;

    uint8_t sideToMove;
    uint8_t castleWhite;
    uint8_t castleBlack;
    int32_t epSquare;       // square a pawn just passed over, 0 when none
    int32_t fiftyMove;
    uint64_t hashKey;

    int32_t square[64];
    int32_t material;       // White's material minus Black's, kings not counted
    int32_t whitePawnMaterial;
    int32_t blackPawnMaterial;
    int32_t whitePieceMaterial;
    int32_t blackPieceMaterial;
    int32_t pieceCount[16];   // pieces of each code on the board, as bitCnt of its set would count
    int32_t boardRotated;

    Move moveStack[MOVE_STACK_SIZE];
    int32_t plyStart[MAX_PLY];
    int32_t gamePlies;      // records of moves played in the game
    int32_t linePlies;      // records on gameLine: played moves plus the search path
    // makeMove writes record linePlies unchecked: every caller that plays a game
    // move keeps gamePlies below MAX_GAME_PLIES, and the search stops at MAX_PLY.
    GameRecord gameLine[GAME_LINE_SIZE];

    int32_t pvLength[MAX_PLY];
    Move pvTable[MAX_PLY][MAX_PLY];
    Timer searchTimer;
    uint64_t searchStartMs;
    uint64_t lastCheckMs;
    int32_t maxSearchDepth;   // the "sd"/"depth" setting, DEFAULT_SEARCH_DEPTH at start
    int32_t bestLineLength;
    Move bestLine[MAX_PLY];
    uint32_t historyWhite[64][64];
    uint32_t historyBlack[64][64];
    int32_t pvFollow;
    int32_t nullAllowed;
    uint64_t nodeCount;
    int32_t pollCountdown;  // nodes to the next clock and input check; counted down at every node, so 32 bits
    uint64_t maxSearchTime;   // the "time" setting in milliseconds, DEFAULT_SEARCH_TIME_MS at start
    int32_t stopSearch;
};

static_assert(sizeof(Board) / 1024 == 89, "the board object is 89 kB in every build");
static_assert(sizeof(GameRecord) == 24, "game record layout");

extern Board board;
extern const char* const pieceNames[16];

void newGame();
void setFromSquares(const int32_t squares[64], int side, int fifty, int castleW, int castleB, int ep);
void displayBoard();

inline bool isPieceCode(int code) { return code > 0 && code < 16 && (code & 7) != 0 && (code & 7) != 4; }

// Playing a move on the game record (played, not searched): the record grows by one.
// Returns false, playing nothing, when the game already holds MAX_GAME_PLIES moves.
bool playGameMove(Move move);
// Takes back the last played move; false when there is none.
bool takeBackGameMove();
