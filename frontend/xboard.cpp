// The xboard protocol: one table of commands, consulted between searches and for the
// lines that arrive during one.
#include "frontend/xboard.h"

#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "frontend/console.h"
#include "frontend/fen.h"
#include "frontend/linereader.h"
#include "frontend/xboardclock.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/gameend.h"
#include "search/search.h"
#include "search/searchparams.h"
#include "util/output.h"
#include "search/searchlimits.h"
#include "search/strongsearch.h"
#include "search/transtable.h"

uint8_t engineSide = 0;
int postThinking = 1;
int ponderEnabled = 0;

namespace {

// Set while a line read by the input polling of a search runs.
bool searching = false;
// Analysis wrote the forced move of the position with this key: the lines that leave the
// position as it is do not write it again (an interface may answer each such output).
bool forcedMoveShown = false;
uint64_t forcedMoveKey = 0;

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

// The limits of the engine's move: the depth setting and the budget from the clock.
SearchLimits moveLimits() {
    SearchLimits limits;
    limits.depth = clampSearchDepth(board.maxSearchDepth);
    limits.timeMs = allotMoveTime();
    limits.fixedTime = fixedMoveTime != 0;
    return limits;
}

// Analysis and pondering: no time limit, the input ends them.
void runInfiniteSearch() {
    SearchLimits limits = moveLimits();
    limits.infinite = true;
    findBestMove(limits);
}

// Each handler gets the whole line and returns false when the loop must end.

bool ignore(const char*) { return true; }

bool commandAnalyze(const char*) {
    engineSide = ENGINE_ANALYZE;
    return true;
}

bool commandForce(const char*) {
    engineSide = ENGINE_NONE;
    return true;
}

bool commandGo(const char*) {
    engineSide = board.sideToMove;
    return true;
}

bool commandEasy(const char*) {
    ponderEnabled = 0;
    return true;
}

bool commandHard(const char*) {
    ponderEnabled = 1;
    return true;
}

bool commandNopost(const char*) {
    postThinking = 0;
    return true;
}

bool commandPost(const char*) {
    postThinking = 1;
    return true;
}

bool commandLevel(const char* line) {
    int moves = 0, minutes = 0, seconds = 0;
    long long increment = 0;
    if (std::sscanf(line, "level %d %d %lld", &moves, &minutes, &increment) == 3) {
        levelMoves = moves;
        levelMinutes = minutes;
    } else if (std::sscanf(line, "level %d %d:%d %lld", &moves, &minutes, &seconds, &increment) == 4) {
        levelMoves = moves;
        levelMinutes = minutes;
        levelSeconds = seconds;
    } else {
        return true;   // no increment was given: the settings stay as they are
    }
    incrementMs = clockFigure(increment, 1000, 0);
    fixedMoveTime = 0;
    return true;
}

bool commandNew(const char*) {
    newGame();
    clearStrongSearch();
    board.maxSearchDepth = MAX_SEARCH_DEPTH;
    engineSide = SIDE_BLACK;
    return true;
}

// "memory N": the table's size in megabytes, held to what it allows.
bool commandMemory(const char* line) {
    long long mb = 0;
    if (std::sscanf(line, "memory %lld", &mb) != 1) return true;
    if (mb < MIN_TABLE_MB) mb = MIN_TABLE_MB;
    if (mb > MAX_TABLE_MB) mb = MAX_TABLE_MB;
    resizeTable(static_cast<int>(mb));
    return true;
}

// "option NAME=VALUE" from the engine settings dialog: the one option is Search.
bool commandOption(const char* line) {
    char value[16] = "";
    if (std::sscanf(line, "option Search=%15s", value) != 1) return true;
    if (std::strcmp(value, "strong") == 0) chooseSearch(SearchType::STRONG);
    else if (std::strcmp(value, "classic") == 0) chooseSearch(SearchType::CLASSIC);
    return true;
}

bool commandOtim(const char* line) {
    long long n = 0;
    if (std::sscanf(line, "otim %lld", &n) == 1) opponentTimeMs = clockFigure(n, 10, 0);
    return true;
}

// Between searches the figure is also the budget until the next allotment; during a
// search the running budget stays and the figure serves the next one.
bool commandTime(const char* line) {
    long long n = static_cast<long long>(board.maxSearchTime / 1000);
    std::sscanf(line, "time %lld", &n);
    if (n < 1) n = 1;
    engineTimeMs = clockFigure(n, 10, 10);
    if (!searching) board.maxSearchTime = static_cast<uint64_t>(engineTimeMs);
    return true;
}

bool commandPing(const char* line) {
    static long long lastPing = 0;
    std::sscanf(line, "ping %lld", &lastPing);
    std::printf("pong %lld", lastPing);
    endLine();
    return true;
}

bool commandProtover(const char*) {
    // The combo's current choice is marked by an asterisk. xboard takes the first choice
    // for the current one when none is marked, so the classic search, the first, goes
    // unmarked. The strong one, chosen by the ini file, must be marked: else xboard's
    // settings dialog shows "classic", and choosing classic there sends nothing.
    const char* const searchOption = searchType == SearchType::STRONG
                                         ? "feature option=\"Search -combo classic /// *strong\""
                                         : "feature option=\"Search -combo classic /// strong\"";
    // Without a variants feature xboard takes every variant for one the engine plays, and
    // starts such a game with it. Without nps=0 it sends "nps", takes the error line that
    // follows for no refusal, and charges the engine's clock by its nodes at that rate.
    const char* const FEATURES[] = {"feature ping=1",     "feature setboard=1", "feature colors=0",
                                    "feature usermove=1", "feature memory=1",   "feature variants=\"normal\"",
                                    "feature nps=0",      "feature debug=1",    searchOption,
                                    "feature done=1"};
    for (const char* feature : FEATURES) {
        std::printf("%s", feature);
        endLine();
    }
    return true;
}

bool commandQuit(const char*) { return false; }

bool commandRemove(const char*) {
    takeBackGameMove();
    takeBackGameMove();
    return true;
}

bool commandUndo(const char*) {
    takeBackGameMove();
    return true;
}

bool commandSearchDepth(const char* line) {
    long long depth = board.maxSearchDepth;
    std::sscanf(line, "sd %lld", &depth);
    board.maxSearchDepth = clampSearchDepth(depth);
    std::printf("DRASK> search depth %d", board.maxSearchDepth);
    endLine();
    return true;
}

bool commandSetBoard(const char* line) {
    engineSide = ENGINE_NONE;
    char placement[112] = "", side[16] = "w", castling[16] = "-", ep[16] = "-";
    int fifty = 0, moveNumber = 1;
    const int fields =
        std::sscanf(line, "setboard %111s %15s %15s %15s %d %d", placement, side, castling, ep, &fifty, &moveNumber);
    if (fields < 1) return true;
    side[1] = '\0';
    setupFen(placement, side, castling, ep, fifty);
    return true;
}

bool commandSearchTime(const char* line) {
    long long n = 0;
    if (std::sscanf(line, "st %lld", &n) == 1) {
        if (n < 0) n = 0;
        fixedMoveTimeMs = clockFigure(n, 1000, 0);
        fixedMoveTime = 1;
        board.maxSearchTime = static_cast<uint64_t>(fixedMoveTimeMs);
    }
    return true;
}

// A move that is not legal here is answered so that the interface takes it back; the
// position and the game stay as they were.
void enterUserMove(const char* text) {
    generateRootMoves();
    Move move;
    const bool illegal = !parseMoveText(text, &move) || !isLegalMove(move);
    if (illegal) {
        std::printf("Illegal move: %s", text);
        endLine();
        return;
    }
    if (!playGameMove(move)) {
        std::printf("Illegal move (game too long): %s", text);
        endLine();
    }
}

bool commandUserMove(const char* line) {
    char text[WORD_SIZE] = "";
    if (std::sscanf(line, "usermove %79s", text) == 1) enterUserMove(text);
    return true;
}

// What a line does when it arrives during a search (any word not in the table stops it).
enum class During {
    STOPS,
    RUNS,      // the handler runs and the search goes on
    IGNORED,   // nothing runs and the search goes on
};

struct XboardCommand {
    const char* word;
    bool (*run)(const char* line);   // nullptr: a word known only during a search
    During during;
    // A clock figure: after it, the next line is read at once, between searches without
    // the pass and during a search by the same poll.
    bool clockFigure;
};

const XboardCommand XBOARD_COMMANDS[] = {
    {".", nullptr, During::IGNORED, false},
    {"?", nullptr, During::IGNORED, false},
    {"accepted", ignore, During::STOPS, false},
    {"analyze", commandAnalyze, During::STOPS, false},
    {"bk", ignore, During::IGNORED, false},
    {"computer", ignore, During::STOPS, false},
    {"cores", ignore, During::STOPS, false},
    {"easy", commandEasy, During::RUNS, false},
    {"egtpath", ignore, During::STOPS, false},
    {"exit", commandForce, During::STOPS, false},
    {"force", commandForce, During::STOPS, false},
    {"go", commandGo, During::STOPS, false},
    {"hard", commandHard, During::STOPS, false},
    {"hint", ignore, During::IGNORED, false},
    {"ics", ignore, During::STOPS, false},
    {"level", commandLevel, During::STOPS, false},
    {"memory", commandMemory, During::STOPS, false},
    {"name", ignore, During::STOPS, false},
    {"new", commandNew, During::STOPS, false},
    {"nopost", commandNopost, During::RUNS, false},
    {"option", commandOption, During::STOPS, false},
    {"otim", commandOtim, During::RUNS, true},
    {"ping", commandPing, During::STOPS, false},
    {"post", commandPost, During::RUNS, false},
    {"protover", commandProtover, During::STOPS, false},
    {"quit", commandQuit, During::STOPS, false},
    {"random", ignore, During::STOPS, false},
    {"rating", ignore, During::STOPS, false},
    {"rejected", ignore, During::STOPS, false},
    {"remove", commandRemove, During::STOPS, false},
    {"result", commandForce, During::STOPS, false},
    {"sd", commandSearchDepth, During::STOPS, false},
    {"setboard", commandSetBoard, During::STOPS, false},
    {"st", commandSearchTime, During::STOPS, false},
    {"time", commandTime, During::RUNS, true},
    {"undo", commandUndo, During::STOPS, false},
    {"usermove", commandUserMove, During::STOPS, false},
    {"variant", ignore, During::STOPS, false},
};

const XboardCommand* findCommand(const char* word) {
    for (const XboardCommand& command : XBOARD_COMMANDS)
        if (std::strcmp(word, command.word) == 0) return &command;
    return nullptr;
}

}  // namespace

void initXboard() {
    engineSide = 0;
    postThinking = 1;
    ponderEnabled = 0;
    initXboardClock();
}

void enterXboardMode() {
    std::printf("\n");
    setXboardMode(1);
    postThinking = 0;
    // The state "new" gives, the engine playing Black: an interface may start a game
    // without "new" and send the person's first move at once (KDE's Knights does).
    engineSide = SIDE_BLACK;
    newGame();
}

void xboardPass() {
    std::fflush(stdout);
    if (engineSide == board.sideToMove) {
        const Move move = findBestMove(moveLimits());
        if (move.moveInt != 0) playEngineMove(move);
    }
    std::fflush(stdout);
    if (engineSide != ENGINE_ANALYZE) forcedMoveShown = false;
    if (engineSide == ENGINE_ANALYZE) {
        const bool forced = countLegalMoves() == 1;
        if (!forced || !forcedMoveShown || forcedMoveKey != board.hashKey) runInfiniteSearch();
        forcedMoveShown = forced;
        forcedMoveKey = board.hashKey;
    } else if ((engineSide == SIDE_WHITE || engineSide == SIDE_BLACK) && ponderEnabled && board.gamePlies > 0) {
        runInfiniteSearch();
    }
}

bool xboardCommand(const char* word, bool* skipPass) {
    *skipPass = false;
    const XboardCommand* command = findCommand(word);
    // An interface that never sends protover (GNOME Chess) has not taken the usermove
    // feature: it sends a move as a line of its own, the protocol's default form.
    if (!command && looksLikeCoordinateMove(word)) {
        enterUserMove(word);
        return true;
    }
    if (!command || !command->run) {
        std::printf("Error: unknown command: %s\n", word);
        std::fflush(stdout);
        return true;
    }
    *skipPass = command->clockFigure;
    return command->run(commandBuffer);
}

LineDuringSearch xboardLineDuringSearch() {
    char word[WORD_SIZE];
    if (!firstWord(commandBuffer, word, WORD_SIZE)) return LineDuringSearch::ABSORBED;   // an empty line
    const XboardCommand* command = findCommand(word);
    if (!command || command->during == During::STOPS) return LineDuringSearch::STOPS;
    if (command->during == During::RUNS) {
        searching = true;
        command->run(commandBuffer);
        searching = false;
    }
    return command->clockFigure ? LineDuringSearch::ABSORBED_MORE : LineDuringSearch::ABSORBED;
}
