// The command interpreter: the loop shared by both modes and the console commands.
#include "frontend/console.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "eval/evaluate.h"
#include "frontend/consolesearch.h"
#include "frontend/evalbreakdown.h"
#include "frontend/fen.h"
#include "frontend/gameend.h"
#include "frontend/inifile.h"
#include "frontend/linereader.h"
#include "frontend/setupmode.h"
#include "frontend/testsuite.h"
#include "frontend/uci.h"
#include "frontend/xboard.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "movegen/perft.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchparams.h"
#include "util/platform.h"
#include "util/timer.h"
#include "search/searchlimits.h"

int xboardMode = 0;

namespace {

constexpr int MOVE_TEXT_SIZE = 12;

// Zeroed when commandLoop starts, started by the first "perft" and never stopped:
// "perft" times itself by the difference of two readings.
Timer interpreterTimer;

void unknownCommand(const char* word) {
    std::printf("Error: unknown command: %s\n", word);
}

// Plays a move on the game record, or says why the record refuses it.
bool playOrRefuse(Move move, const char* text) {
    if (playGameMove(move)) return true;
    std::printf("Illegal move (game too long): %s\n", text);
    return false;
}

bool gameOver() {
    int legalCount = 0;
    Move lastLegal;
    return checkGameEnd(&legalCount, &lastLegal) != 0;
}

// The engine's move, played and announced by the board diagram; false when nothing
// was played.
bool playEngineMove() {
    Move move = findBestMove(settingsLimits());
    if (move.moveInt == 0) return false;
    char text[MOVE_TEXT_SIZE];
    moveToCoordinates(move, text);
    return playOrRefuse(move, text);
}

void enterMove(const char* text) {
    generateRootMoves();
    Move move;
    if (!parseMoveText(text, &move)) {
        std::printf("    move is invalid or not recognized: %s\n", text);
        return;
    }
    if (!isLegalMove(move)) {
        std::printf("    invalid move, leaving king in check: %s\n", text);
        return;
    }
    if (playOrRefuse(move, text)) displayBoard();
}

const char* const HELP_LINES[] = {
    "black               : BLACK to move",
    "cc                  : play computer-to-computer ",
    "d                   : display board ",
    "eval                : show static evaluation of this position",
    "exit                : exit program ",
    "game                : show game moves ",
    "go                  : computer next move ",
    "help, h, or ?       : show this help ",
    "info                : display variables (for testing purposes)",
    "ini                 : read the initialization file",
    "memory n            : max memory to use (in MB)",
    "move e2e4, or h7h8q : enter a move (use this format)",
    "moves               : show all legal moves",
    "new                 : start new game",
    "perft n             : calculate raw number of nodes from here, depth n ",
    "quit                : exit program ",
    "r                   : rotate board ",
    "readfen filename n  : reads #-th FEN position from filename",
    "sd n                : set the search depth to n",
    "setup               : setup board... ",
    "test filename       : starts search on all FEN position in 'filename'",
    "                      using current time & search depth parameters",
    "                      output is written in test.log",
    "time s              : time per move in seconds",
    "undo                : take back last move",
    "white               : WHITE to move",
};
static_assert(sizeof HELP_LINES / sizeof HELP_LINES[0] == 26, "the help text has 26 lines");

// Each handler gets the command word and returns false when the loop must end.

bool commandHelp(const char*) {
    std::printf("\nhelp:\n");
    for (const char* line : HELP_LINES) std::printf("%s\n", line);
    return true;
}

// "black" and "white" are accepted only when they change the side to move; the game
// record is dropped, since its moves no longer lead to this position.
bool setSideToMove(const char* word, int side) {
    if (board.sideToMove == side) {
        unknownCommand(word);
        return true;
    }
    board.hashKey ^= hashKeys.sideKey;
    board.sideToMove = static_cast<uint8_t>(side);
    board.gamePlies = 0;
    board.linePlies = 0;
    return true;
}

bool commandBlack(const char* word) { return setSideToMove(word, SIDE_BLACK); }
bool commandWhite(const char* word) { return setSideToMove(word, SIDE_WHITE); }

// The engine plays both sides until the game ends or a line waits at the console.
bool commandComputerComputer(const char*) {
    for (;;) {
        if (platformKeyWaiting()) break;
        if (gameOver()) break;
        if (!playEngineMove()) break;
        displayBoard();
    }
    return true;
}

bool commandDisplay(const char*) {
    displayBoard();
    return true;
}

bool commandEval(const char*) {
    if (searchType == SearchType::STRONG) {
        printStrongEvalBreakdown();
        return true;
    }
    std::printf("eval score = %d\n", evaluate());
    return true;
}

bool commandExit(const char*) { return false; }

// The game's moves from its start position, numbered from 1; the board is taken back
// to the start and the moves are played again, so each text is composed in the
// position before its move.
bool commandGame(const char*) {
    if (board.gamePlies == 0) {
        std::printf("there are no game moves\n");
        return true;
    }
    // The moves are copied first: replaying them rewrites the record they come from.
    static Move played[GAME_LINE_SIZE];
    int count = board.gamePlies;
    for (int i = 0; i < count; ++i) played[i] = board.gameLine[i].move;
    while (board.gamePlies > 0) takeBackGameMove();

    int start = board.sideToMove;
    for (int i = 0; i < count; ++i) {
        bool whiteMove = (start + i) % 2 == 0;
        if (whiteMove)
            std::printf("%d. ", (i + 2 * start + 2) / 2);
        else if (i == 0)
            std::printf("1. ... ");
        char text[MOVE_TEXT_SIZE];
        moveToText(played[i], text);
        std::printf(whiteMove ? "%s " : "%s\n", text);
        playGameMove(played[i]);
    }
    std::printf("\n");
    return true;
}

bool commandGo(const char*) {
    if (gameOver()) {
        displayBoard();
        return true;
    }
    playEngineMove();
    displayBoard();
    gameOver();
    return true;
}

bool commandInfo(const char*) {
    showInfo();
    return true;
}

bool commandIni(const char*) {
    readIniFile();
    return true;
}

bool commandMoves(const char*) {
    int end = generateRootMoves();
    std::printf("\nmoves from this position:\n");
    int number = 0;
    for (int i = 0; i < end; ++i) {
        Move move = board.moveStack[i];
        if (!isLegalMove(move)) continue;
        char text[MOVE_TEXT_SIZE];
        moveToText(move, text);
        std::printf("%d. %s\n", ++number, text);
    }
    return true;
}

bool commandNew(const char*) {
    newGame();
    return true;
}

bool commandPerft(const char*) {
    int depth = 1;
    readArgumentNumber(commandBuffer, "perft", &depth);
    // perft writes plyStart[1..depth]; a negative depth would never reach its last ply.
    if (depth < 0 || depth > MAX_PERFT_DEPTH) {
        std::printf("perft depth must be 0..%d\n", MAX_PERFT_DEPTH);
        return true;
    }
    std::printf("    starting perft %d...\n", depth);
    // perft leaves its ply boundaries behind; the board is given back as it was.
    int32_t plyStart[MAX_PLY];
    std::memcpy(plyStart, board.plyStart, sizeof plyStart);
    interpreterTimer.start();
    board.plyStart[0] = 0;
    uint64_t t0 = interpreterTimer.elapsedMs();
    uint64_t nodes = perftFrom(0, depth);
    uint64_t t1 = interpreterTimer.elapsedMs();
    std::memcpy(board.plyStart, plyStart, sizeof plyStart);
    std::printf("nodes        = %" PRIu64 ", %" PRIu64 " ms, ", nodes, t1 - t0);
    if (t1 != t0) std::printf("%" PRIu64 " knods/s", nodes / (t1 - t0));
    std::printf("\n");
    return true;
}

bool commandRotate(const char*) {
    board.boardRotated = board.boardRotated ? 0 : 1;
    return true;
}

bool commandReadFen(const char*) {
    char fileName[WORD_SIZE] = "";
    int number = 1;
    const char* rest = nullptr;
    if (std::strncmp(commandBuffer, "readfen", 7) == 0) rest = nextWord(commandBuffer + 7, fileName, WORD_SIZE);
    if (rest) readNumber(rest, &number);
    newGame();
    readFen(fileName, number);
    displayBoard();
    return true;
}

bool commandSearchDepth(const char*) {
    int depth = board.maxSearchDepth;
    readArgumentNumber(commandBuffer, "sd", &depth);
    board.maxSearchDepth = clampSearchDepth(depth);
    std::printf("DRASK> search depth %d\n", board.maxSearchDepth);
    return true;
}

bool commandSetup(const char*) {
    setupMode();
    return true;
}

bool commandStopFraction(const char*) {
    int percent = stopFracPercent();
    readArgumentNumber(commandBuffer, "stopfrac", &percent);
    if (percent < 1) percent = 1;
    if (percent > 100) percent = 100;
    STOP_FRAC = stopFracFromPercent(percent);
    std::printf("DRASK> stopfrac %g\n", STOP_FRAC * 100);
    return true;
}

bool commandTest(const char*) {
    char fileName[WORD_SIZE] = "";
    if (std::strncmp(commandBuffer, "test", 4) == 0) nextWord(commandBuffer + 4, fileName, WORD_SIZE);
    newGame();
    runTestSuite(fileName);
    return true;
}

bool commandTime(const char*) {
    uint64_t current = board.maxSearchTime / 1000;
    int seconds = current > INT_MAX ? INT_MAX : static_cast<int>(current);
    readArgumentNumber(commandBuffer, "time", &seconds);
    if (seconds < 1) seconds = 1;
    std::printf("DRASK> search time %d seconds\n", seconds);
    board.maxSearchTime = static_cast<uint64_t>(seconds) * 1000u;
    return true;
}

bool commandUndo(const char*) {
    if (board.gamePlies == 0) {
        std::printf("already at start of game\n");
        return true;
    }
    takeBackGameMove();
    displayBoard();
    return true;
}

// UCI for the rest of the run: its loop ends the program.
bool commandUci(const char*) {
    runUci();
    return false;
}

bool commandXboard(const char*) {
    enterXboardMode();
    return true;
}

struct ConsoleCommand {
    const char* word;
    bool (*run)(const char* word);
};

// In the order the words are tried; the move-entry path comes between "moves" and
// "new", and no word here has the shape of a move.
const ConsoleCommand CONSOLE_COMMANDS[] = {
    {"help", commandHelp},
    {"h", commandHelp},
    {"?", commandHelp},
    {"black", commandBlack},
    {"white", commandWhite},
    {"cc", commandComputerComputer},
    {"d", commandDisplay},
    {"eval", commandEval},
    {"exit", commandExit},
    {"quit", commandExit},
    {"game", commandGame},
    {"go", commandGo},
    {"info", commandInfo},
    {"ini", commandIni},
    {"moves", commandMoves},
    {"new", commandNew},
    {"perft", commandPerft},
    {"r", commandRotate},
    {"readfen", commandReadFen},
    {"sd", commandSearchDepth},
    {"setup", commandSetup},
    {"stopfrac", commandStopFraction},
    {"test", commandTest},
    {"time", commandTime},
    {"uci", commandUci},
    {"undo", commandUndo},
    {"xboard", commandXboard},
};

}  // namespace

void setXboardMode(int on) {
    xboardMode = on;
    searchHooks = on ? &XBOARD_SEARCH_HOOKS : &CONSOLE_SEARCH_HOOKS;
}

bool consoleCommand(const char* word) {
    for (const ConsoleCommand& command : CONSOLE_COMMANDS)
        if (std::strcmp(word, command.word) == 0) return command.run(word);
    if (looksLikeCoordinateMove(word)) {
        enterMove(word);
        return true;
    }
    unknownCommand(word);
    return true;
}

void showInfo() {
    std::printf("\n");
    std::printf("============ info start ==============\n");
    std::printf("size of board, in bytes   = %u\n", static_cast<unsigned>(sizeof board));
    std::printf("Material value            = %d\n", board.material);
    std::printf("White castling rights     = %d\n", board.castleWhite);
    std::printf("Black castling rights     = %d\n", board.castleBlack);
    std::printf("En-passant square         = %d\n", board.epSquare);
    std::printf("Fifty move count          = %d\n", board.fiftyMove);
    std::printf("bitCnt of white pawns     = %d\n", bitCnt(board.whitePawns));
    std::printf("\n");
    std::printf("bitmap of blackKnights | board.whitePawns:\n");
    printBitMap(board.whitePawns | board.blackKnights);
    std::printf("============ info end ================\n");
    std::printf("\n");
}

void commandLoop() {
    interpreterTimer.zero();
    bool skipPass = false;
    for (;;) {
        std::fflush(stdout);
        if (xboardMode) {
            // After "time" and "otim" the next line is read at once.
            if (!skipPass) xboardPass();
            skipPass = false;
        } else {
            std::printf(board.sideToMove == SIDE_WHITE ? "wt> " : "bl> ");
            std::fflush(stdout);
        }
        if (readLine(commandInput) != LineRead::LINE) return;
        if (commandInput.length == 0) continue;
        char word[WORD_SIZE];
        if (!firstWord(commandBuffer, word, WORD_SIZE)) continue;
        if (xboardMode) {
            if (!xboardCommand(word, &skipPass)) return;
        } else if (!consoleCommand(word)) {
            return;
        }
    }
}
