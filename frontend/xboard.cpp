#include "frontend/xboard.h"

#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "frontend/fen.h"
#include "frontend/settings.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"

namespace {

// Clock figures from the interface stay within a billion milliseconds (eleven days), so
// that no sum or product of them in the time allotment can leave a 32-bit int.
constexpr long long CLOCK_LIMIT_MS = 1000000000LL;

int32_t clampMs(long long ms, long long low) {
    if (ms < low) return static_cast<int32_t>(low);
    if (ms > CLOCK_LIMIT_MS) return static_cast<int32_t>(CLOCK_LIMIT_MS);
    return static_cast<int32_t>(ms);
}

long long clampCount(long long n) {
    // Keeps the multiplications below in range before they are made.
    if (n > CLOCK_LIMIT_MS) return CLOCK_LIMIT_MS;
    if (n < -CLOCK_LIMIT_MS) return -CLOCK_LIMIT_MS;
    return n;
}

void endLine() {
    std::printf("\n");
    std::fflush(stdout);
}

// Plays the engine's move and announces it in coordinates.
void playEngineMove(Move move) {
    char text[8];
    moveToCoordinates(move, text);
    if (board.gamePlies >= MAX_GAME_PLIES) {
        // The game record is full: claim the draw rather than play on past it.
        std::printf("1/2-1/2 {game too long}");
        endLine();
        engineSide = ENGINE_NONE;
        return;
    }
    std::printf("move %s", text);
    endLine();
    playGameMove(move);
}

void runInfiniteSearch() {
    infiniteSearch = 1;
    findBestMove();
    infiniteSearch = 0;
}

void userMove() {
    char text[WORD_SIZE] = "";
    if (std::sscanf(commandBuffer, "usermove %79s", text) != 1) return;
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    Move move;
    if (!parseMoveText(text, &move)) return;
    makeMove(move);
    const bool illegal = leftInCheck();
    unmakeMove(move);
    if (illegal) return;
    if (!playGameMove(move)) {
        std::printf("Illegal move (game too long): %s", text);
        endLine();
    }
}

void level() {
    int moves = 0, minutes = 0, seconds = 0;
    long long increment = 0;
    if (std::sscanf(commandBuffer, "level %d %d %lld", &moves, &minutes, &increment) == 3) {
        levelMoves = moves;
        levelMinutes = minutes;
    } else if (std::sscanf(commandBuffer, "level %d %d:%d %lld", &moves, &minutes, &seconds, &increment) == 4) {
        levelMoves = moves;
        levelMinutes = minutes;
        levelSeconds = seconds;
    } else {
        return;   // no increment was given: the settings stay as they are
    }
    incrementMs = clampMs(clampCount(increment) * 1000, 0);
}

void setBoard() {
    engineSide = ENGINE_NONE;
    char placement[112] = "", side[16] = "w", castling[16] = "-", ep[16] = "-";
    int fifty = 0, moveNumber = 1;
    const int fields = std::sscanf(commandBuffer, "setboard %111s %15s %15s %15s %d %d", placement, side, castling,
                                   ep, &fifty, &moveNumber);
    if (fields < 1) return;
    side[1] = '\0';
    setupFen(placement, side, castling, ep, fifty);
}

void searchDepth() {
    long long depth = board.maxSearchDepth;
    std::sscanf(commandBuffer, "sd %lld", &depth);
    if (depth < 1) depth = 1;
    if (depth > 64) depth = 64;
    board.maxSearchDepth = static_cast<int32_t>(depth);
    std::printf("DRASK> search depth %d", board.maxSearchDepth);
    endLine();
}

bool isOneOf(const char* word, const char* const* list) {
    for (; *list; list++)
        if (std::strcmp(word, *list) == 0) return true;
    return false;
}

}  // namespace

void xboardPass() {
    std::fflush(stdout);
    if (engineSide == board.sideToMove) {
        const Move move = findBestMove();
        if (move.moveInt != 0) playEngineMove(move);
    }
    std::fflush(stdout);
    if (engineSide == ENGINE_ANALYZE) {
        runInfiniteSearch();
    } else if ((engineSide == SIDE_WHITE || engineSide == SIDE_BLACK) && ponderEnabled && board.gamePlies > 0) {
        runInfiniteSearch();
    }
}

bool xboardCommand(const char* word, bool* skipPass) {
    static const char* const IGNORED[] = {"accepted", "bk", "computer", "cores", "egtpath", "hint", "ics",
                                          "memory", "name", "option", "random", "rating", "rejected", "variant",
                                          nullptr};
    static long long lastPing = 0;
    *skipPass = false;

    if (isOneOf(word, IGNORED)) return true;
    if (std::strcmp(word, "analyze") == 0) {
        engineSide = ENGINE_ANALYZE;
    } else if (std::strcmp(word, "exit") == 0 || std::strcmp(word, "force") == 0 || std::strcmp(word, "result") == 0) {
        engineSide = ENGINE_NONE;
    } else if (std::strcmp(word, "go") == 0) {
        engineSide = board.sideToMove;
    } else if (std::strcmp(word, "easy") == 0) {
        ponderEnabled = 0;
    } else if (std::strcmp(word, "hard") == 0) {
        ponderEnabled = 1;
    } else if (std::strcmp(word, "nopost") == 0) {
        postThinking = 0;
    } else if (std::strcmp(word, "post") == 0) {
        postThinking = 1;
    } else if (std::strcmp(word, "level") == 0) {
        level();
    } else if (std::strcmp(word, "new") == 0) {
        newGame();
        board.maxSearchDepth = 64;
        engineSide = SIDE_BLACK;
    } else if (std::strcmp(word, "otim") == 0) {
        long long n = 0;
        if (std::sscanf(commandBuffer, "otim %lld", &n) == 1) opponentTimeMs = clampMs(clampCount(n) * 10, 0);
        *skipPass = true;
    } else if (std::strcmp(word, "time") == 0) {
        long long n = static_cast<long long>(board.maxSearchTime / 1000);
        std::sscanf(commandBuffer, "time %lld", &n);
        if (n < 1) n = 1;
        engineTimeMs = clampMs(clampCount(n) * 10, 10);
        board.maxSearchTime = static_cast<uint64_t>(engineTimeMs);
        *skipPass = true;
    } else if (std::strcmp(word, "ping") == 0) {
        std::sscanf(commandBuffer, "ping %lld", &lastPing);
        std::printf("pong %lld", lastPing);
        endLine();
    } else if (std::strcmp(word, "protover") == 0) {
        static const char* const FEATURES[] = {"feature ping=1", "feature setboard=1", "feature colors=0",
                                               "feature usermove=1", "feature memory=1", "feature debug=1",
                                               "feature done=1"};
        for (const char* feature : FEATURES) {
            std::printf("%s", feature);
            endLine();
        }
    } else if (std::strcmp(word, "quit") == 0) {
        return false;
    } else if (std::strcmp(word, "remove") == 0) {
        takeBackGameMove();
        takeBackGameMove();
    } else if (std::strcmp(word, "undo") == 0) {
        takeBackGameMove();
    } else if (std::strcmp(word, "sd") == 0) {
        searchDepth();
    } else if (std::strcmp(word, "setboard") == 0) {
        setBoard();
    } else if (std::strcmp(word, "st") == 0) {
        long long n = 0;
        if (std::sscanf(commandBuffer, "st %lld", &n) == 1) {
            if (n < 0) n = 0;
            board.maxSearchTime = static_cast<uint64_t>(clampMs(clampCount(n) * 1000, 0));
        }
    } else if (std::strcmp(word, "usermove") == 0) {
        userMove();
    } else {
        std::printf("Error: unknown command: %s\n", word);
        std::fflush(stdout);
    }
    return true;
}
