// The UCI protocol: one table of commands, consulted between searches and for the
// lines that arrive during one.
#include "frontend/uci.h"

#include <cstdio>
#include <cstring>
#include "board/board.h"
#include "frontend/linereader.h"
#include "frontend/uciinput.h"
#include "frontend/uciposition.h"
#include "frontend/ucisearch.h"
#include "frontend/version.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"

namespace {

constexpr int TOKEN_SIZE = 96;
constexpr int MESSAGE_SIZE = 256;

// No "position" since the start or "ucinewgame": "go" searches the start position.
bool positionGiven = false;
// The line in uciLine was already reported while it waited for a search to end.
bool lineReported = false;
// The interface's word on pondering; it starts a pondering search itself with "go ponder".
bool ponderOption = false;

void infoString(const char* text) {
    std::printf("info string %s\n", text);
    std::fflush(stdout);
}

bool equalsIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        const char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

// A whole word of digits with an optional sign; values beyond a billion billion are
// held there.
bool readInteger(const char* word, long long* value) {
    const char* p = word;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!*p) return false;
    long long number = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        if (number < 1000000000000000000LL / 10) number = number * 10 + (*p - '0');
    }
    *value = negative ? -number : number;
    return true;
}

// The search parameters as spin options: the ini file's settings, within bounds where
// each value means something of its own.
struct SpinOption {
    const char* name;
    int min, max;
    int (*get)();
    void (*set)(int value);
};

int getReduction() { return NULLMOVE_REDUCTION; }
void setReduction(int value) { NULLMOVE_REDUCTION = value; }
int getLimit() { return NULLMOVE_LIMIT; }
void setLimit(int value) { NULLMOVE_LIMIT = value; }
int getStopFraction() { return stopFracPercent(); }
void setStopFraction(int value) { STOP_FRAC = stopFracFromPercent(value); }

const SpinOption SPIN_OPTIONS[] = {
    // A reduction beyond the deepest search skips every null-move search's subtree alike.
    {"NullMoveReduction", 0, MAX_SEARCH_DEPTH, getReduction, setReduction},
    // Piece material the mover needs for a null move; above any position's, none is made.
    {"NullMoveLimit", 0, 10000, getLimit, setLimit},
    // The part of the time budget after which no new iteration starts, in percent.
    {"StopFraction", 1, 100, getStopFraction, setStopFraction},
};

int clampInt(long long value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return static_cast<int>(value);
}

void printIdentity() {
    std::printf("id name %s %s\n", PROGRAM_NAME, PROGRAM_VERSION);
    std::printf("id author the %s developers\n", PROGRAM_NAME);
    for (const SpinOption& option : SPIN_OPTIONS) {
        // The value in force (the ini file's, or the built-in one) is the default.
        const int value = clampInt(option.get(), option.min, option.max);
        option.set(value);
        std::printf("option name %s type spin default %d min %d max %d\n", option.name, value, option.min,
                    option.max);
    }
    std::printf("option name Ponder type check default %s\n", ponderOption ? "true" : "false");
    std::printf("option name Search type combo default %s var classic var strong\n",
                searchType == SearchType::STRONG ? "strong" : "classic");
    std::printf("option name Hash type spin default %d min %d max %d\n", tableMegabytes(), MIN_TABLE_MB, MAX_TABLE_MB);
    std::printf("option name Clear Hash type button\n");
    std::printf("uciok\n");
    std::fflush(stdout);
}

// Each handler gets the text after its command word and returns false when the
// program must end.

bool ignore(const char*) { return true; }

bool commandGo(const char* args) {
    UciLimits limits;
    const bool white = board.sideToMove == SIDE_WHITE;
    char word[TOKEN_SIZE], number[TOKEN_SIZE], message[MESSAGE_SIZE];
    static const char* const NUMBER_WORDS[] = {"wtime", "btime", "winc", "binc", "movestogo",
                                               "movetime", "depth", "nodes", "mate"};
    const char* p = args;
    while ((p = nextWord(p, word, TOKEN_SIZE)) != nullptr) {
        if (std::strcmp(word, "infinite") == 0) {
            limits.infinite = true;
            continue;
        }
        if (std::strcmp(word, "ponder") == 0) {
            limits.ponder = true;
            continue;
        }
        if (std::strcmp(word, "searchmoves") == 0) {
            // The moves run up to the next word that has no move's shape (a keyword).
            limits.restricted = true;
            const char* q;
            while ((q = nextWord(p, number, TOKEN_SIZE)) != nullptr && std::strlen(number) >= 4 &&
                   std::strlen(number) <= 5 && number[0] >= 'a' && number[0] <= 'h' && number[1] >= '1' &&
                   number[1] <= '8') {
                p = q;
                Move move;
                if (const char* reason = parseUciMove(number, &move)) {
                    std::snprintf(message, sizeof message, "go: searchmoves: '%s': %s; left out", number, reason);
                    infoString(message);
                } else if (limits.choiceCount < MAX_ROOT_CHOICES) {
                    limits.choices[limits.choiceCount++] = move;
                }
            }
            continue;
        }
        bool numeric = false;
        for (const char* known : NUMBER_WORDS) numeric = numeric || std::strcmp(word, known) == 0;
        if (!numeric) {
            std::snprintf(message, sizeof message, "go: unknown word '%s' ignored", word);
            infoString(message);
            continue;
        }
        long long value = 0;
        const char* after = nextWord(p, number, TOKEN_SIZE);
        if (!after || !readInteger(number, &value)) {
            std::snprintf(message, sizeof message, "go: '%s' without a number ignored", word);
            infoString(message);
            continue;
        }
        p = after;
        const long long ms = value < 0 ? 0 : value;
        if (std::strcmp(word, "wtime") == 0) {
            (white ? limits.clock.timeLeftMs : limits.clock.opponentTimeMs) = ms;
        } else if (std::strcmp(word, "btime") == 0) {
            (white ? limits.clock.opponentTimeMs : limits.clock.timeLeftMs) = ms;
        } else if (std::strcmp(word, "winc") == 0) {
            if (white) limits.clock.incrementMs = ms;
        } else if (std::strcmp(word, "binc") == 0) {
            if (!white) limits.clock.incrementMs = ms;
        } else if (std::strcmp(word, "movestogo") == 0) {
            limits.clock.movesToGo = clampInt(value, 0, 1000000);
        } else if (std::strcmp(word, "movetime") == 0) {
            limits.clock.moveTimeMs = ms;
        } else if (std::strcmp(word, "depth") == 0) {
            limits.depth = clampSearchDepth(value);
        } else if (std::strcmp(word, "nodes") == 0) {
            limits.nodes = value < 1 ? 1 : static_cast<uint64_t>(value);
        } else {
            limits.mate = clampInt(value, 0, MAX_SEARCH_DEPTH);
        }
    }
    if (!positionGiven) infoString("go: no position was given: searching the start position");
    return runUciSearch(limits);
}

bool commandIsReady(const char*) {
    std::printf("readyok\n");
    std::fflush(stdout);
    return true;
}

bool commandPosition(const char* args) {
    char message[MESSAGE_SIZE];
    const UciPositionResult result = setUciPosition(args, message, MESSAGE_SIZE);
    if (result != UciPositionResult::REFUSED) positionGiven = true;
    if (message[0]) infoString(message);
    return true;
}

bool commandQuit(const char*) { return false; }

bool commandSetOption(const char* args) {
    char word[TOKEN_SIZE], name[TOKEN_SIZE] = "", value[TOKEN_SIZE] = "", message[MESSAGE_SIZE];
    const char* p = nextWord(args, word, TOKEN_SIZE);
    if (!p || std::strcmp(word, "name") != 0) {
        infoString("setoption: 'name' expected");
        return true;
    }
    // The name runs to "value": it may hold blanks.
    bool hasValue = false;
    while ((p = nextWord(p, word, TOKEN_SIZE)) != nullptr) {
        if (std::strcmp(word, "value") == 0) {
            hasValue = nextWord(p, value, TOKEN_SIZE) != nullptr;
            break;
        }
        // Words beyond the buffer are dropped; no option's name comes near it.
        size_t used = std::strlen(name);
        const size_t length = std::strlen(word);
        if (used + 1 + length >= sizeof name) continue;
        if (used) name[used++] = ' ';
        std::memcpy(name + used, word, length + 1);
    }
    if (equalsIgnoringCase(name, "Ponder")) {
        if (hasValue && (std::strcmp(value, "true") == 0 || std::strcmp(value, "false") == 0))
            ponderOption = std::strcmp(value, "true") == 0;
        else
            infoString("setoption: Ponder takes the value true or false");
        return true;
    }
    if (equalsIgnoringCase(name, "Search")) {
        if (hasValue && (equalsIgnoringCase(value, "classic") || equalsIgnoringCase(value, "strong")))
            chooseSearch(equalsIgnoringCase(value, "strong") ? SearchType::STRONG : SearchType::CLASSIC);
        else
            infoString("setoption: Search takes the value classic or strong");
        return true;
    }
    if (equalsIgnoringCase(name, "Clear Hash")) {
        clearStrongSearch();
        return true;
    }
    if (equalsIgnoringCase(name, "Hash")) {
        long long number = 0;
        if (!hasValue || !readInteger(value, &number)) {
            std::snprintf(message, sizeof message, "setoption: Hash takes a whole number of megabytes from %d to %d",
                          MIN_TABLE_MB, MAX_TABLE_MB);
            infoString(message);
            return true;
        }
        const int held = clampInt(number, MIN_TABLE_MB, MAX_TABLE_MB);
        if (held != number) {
            std::snprintf(message, sizeof message, "setoption: Hash held to %d (from %d to %d)", held, MIN_TABLE_MB,
                          MAX_TABLE_MB);
            infoString(message);
        }
        if (!resizeTable(held)) {
            std::snprintf(message, sizeof message, "setoption: no memory for %d MB: the table keeps %d MB", held,
                          tableMegabytes());
            infoString(message);
        }
        return true;
    }
    for (const SpinOption& option : SPIN_OPTIONS) {
        if (!equalsIgnoringCase(name, option.name)) continue;
        long long number = 0;
        if (!hasValue || !readInteger(value, &number)) {
            std::snprintf(message, sizeof message, "setoption: %s takes a whole number from %d to %d", option.name,
                          option.min, option.max);
            infoString(message);
            return true;
        }
        const int held = clampInt(number, option.min, option.max);
        if (held != number) {
            std::snprintf(message, sizeof message, "setoption: %s held to %d (from %d to %d)", option.name, held,
                          option.min, option.max);
            infoString(message);
        }
        option.set(held);
        return true;
    }
    std::snprintf(message, sizeof message, "setoption: no option named '%s'", name);
    infoString(message);
    return true;
}

bool commandUci(const char*) {
    printIdentity();
    return true;
}

bool commandUciNewGame(const char*) {
    newGame();
    clearStrongSearch();
    positionGiven = false;
    return true;
}

// What a command does when it arrives during a search.
enum class During {
    ANSWERED,     // runs at once; the search goes on
    STOPS,        // the search ends; the command has done its part
    RUNS_AFTER,   // the search ends, then the command runs
    QUITS,        // the search ends, then the program
    PONDERHIT,    // a pondering search goes on with its clock, one waiting for it ends
};

struct UciCommand {
    const char* word;
    bool (*run)(const char* args);
    During during;
};

// Between searches "stop" and "ponderhit" have nothing to act on.
const UciCommand UCI_COMMANDS[] = {
    {"debug", ignore, During::ANSWERED},
    {"go", commandGo, During::RUNS_AFTER},
    {"isready", commandIsReady, During::ANSWERED},
    {"ponderhit", ignore, During::PONDERHIT},
    {"position", commandPosition, During::RUNS_AFTER},
    {"quit", commandQuit, During::QUITS},
    {"register", ignore, During::ANSWERED},
    {"setoption", commandSetOption, During::RUNS_AFTER},
    {"stop", ignore, During::STOPS},
    {"uci", commandUci, During::RUNS_AFTER},
    {"ucinewgame", commandUciNewGame, During::RUNS_AFTER},
};

// The command of the line in uciLine: its first word that is one. As UCI asks, words
// before it are skipped (the first is reported); args is set to the text after it.
const UciCommand* findLineCommand(const char** args) {
    char word[TOKEN_SIZE], message[MESSAGE_SIZE];
    bool reported = lineReported;
    lineReported = false;
    for (const char* p = uciLine; (p = nextWord(p, word, TOKEN_SIZE)) != nullptr;) {
        for (const UciCommand& command : UCI_COMMANDS) {
            if (std::strcmp(word, command.word) != 0) continue;
            *args = p;
            return &command;
        }
        if (!reported) {
            std::snprintf(message, sizeof message, "unknown command: %s", word);
            infoString(message);
            reported = true;
        }
    }
    return nullptr;
}

void enterUciMode() {
    searchHooks = &UCI_SEARCH_HOOKS;
    pollInterval = UCI_POLL_INTERVAL;
    // The interface judges draws; a position drawn by rule still gets a move.
    searchDrawnPositions = 1;
    // It shows a score for every move: a forced one is searched too.
    searchForcedMoves = 1;
    resetLineInput(uciInput);
    newGame();
    board.maxSearchDepth = MAX_SEARCH_DEPTH;
    positionGiven = false;
    ponderOption = false;
}

}  // namespace

void reportLongLine() {
    char message[MESSAGE_SIZE];
    std::snprintf(message, sizeof message, "line longer than %d characters ignored", UCI_LINE_LIMIT);
    infoString(message);
}

UciDuringSearch uciLineDuringSearch() {
    const char* args = nullptr;
    const UciCommand* command = findLineCommand(&args);
    if (!command) return UciDuringSearch::GOES_ON;
    switch (command->during) {
        case During::ANSWERED:
            command->run(args);
            return UciDuringSearch::GOES_ON;
        case During::STOPS:
            return UciDuringSearch::STOPS;
        case During::RUNS_AFTER:
            keepLinePending(uciInput);
            lineReported = true;
            return UciDuringSearch::STOPS;
        case During::QUITS:
            return UciDuringSearch::QUITS;
        case During::PONDERHIT:
            if (!uciSearch.pondering) return UciDuringSearch::GOES_ON;
            if (!uciSearch.running) return UciDuringSearch::STOPS;
            startPonderClock();
            return UciDuringSearch::GOES_ON;
    }
    return UciDuringSearch::GOES_ON;
}

void runUci() {
    // The console's prompt stands on the line: it is ended, so the answer starts a line.
    std::printf("\n");
    enterUciMode();
    printIdentity();
    for (;;) {
        const LineRead read = readLine(uciInput);
        if (read == LineRead::ENDED) return;
        if (read == LineRead::TOO_LONG) {
            reportLongLine();
            continue;
        }
        const char* args = nullptr;
        const UciCommand* command = findLineCommand(&args);
        if (command && !command->run(args)) return;
    }
}
