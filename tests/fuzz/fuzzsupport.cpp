/*
 * Gives the fuzz targets a fresh engine for each input, replaces standard input, and tests the
 * engine's rules once the input has been handled. A target calls fuzzReset first, which runs the
 * one-time start itself, then supplies its bytes through a file or pipe, and ends with
 * checkAndExercise. Commands work in a private directory whose leftovers go at the next reset,
 * while the standard-input file lies one level above it. A broken rule ends in fuzzFault, which
 * aborts the process so that the fuzzer records the input.
 */
#include "fuzzsupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/board.h"
#include "board/makemove.h"
#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/inifile.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "frontend/xboard.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "movegen/perft.h"
#include "search/search.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"
#include "testsupport.h"
#include "search/searchlimits.h"

namespace {

std::string baseDir;    // holds the standard-input file and the working directory
std::string workDir;    // the current directory of the commands
bool verbose = false;

struct Fixture {
    const char* name;
    const char* text;
};

const Fixture FIXTURES[] = {
    {FIXTURE_POSITIONS,
     "[Event \"fixture\"]\n"
     "[White \"Alpha\"]\n"
     "[Black \"Beta\"]\n"
     "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n"
     "[White \"Gamma\"]\n"
     "[FEN \"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\"]\n"
     "[FEN \"QQQQQQQQ/8/8/8/8/8/8/qqqqqqqq w KQkq e6 0 1\"]\n"},
    {FIXTURE_INI, "depth 2\ntime 1\n"},
};

// Runs at normal exit. Files go before their directory because rmdir removes only empty ones: the
// work directory's files, the directory, the stdin file, then the base. After an abort it does not
// run, so the files of a faulting input stay on disk.
void removeWorkDir() {
    if (workDir.empty()) return;
    if (chdir(baseDir.c_str()) != 0) return;
    if (DIR* dir = opendir(workDir.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
            unlink((workDir + "/" + entry->d_name).c_str());
        }
        closedir(dir);
    }
    rmdir(workDir.c_str());
    unlink((baseDir + "/stdin").c_str());
    rmdir(baseDir.c_str());
}

bool isFixture(const char* name) {
    for (const Fixture& f : FIXTURES)
        if (std::strcmp(name, f.name) == 0) return true;
    return false;
}

// Whatever the commands of the last input wrote (test logs) goes; the fixtures are
// written afresh.
void cleanWorkDir() {
    // Works on the current directory, so it relies on fuzzStart having entered workDir.
    if (DIR* dir = opendir(".")) {
        while (dirent* entry = readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
            if (!isFixture(entry->d_name)) unlink(entry->d_name);
        }
        closedir(dir);
    }
    // Rewritten even when present, because an input may have replaced them: the ini target writes
    // its own bytes to FIXTURE_INI.
    for (const Fixture& f : FIXTURES)
        writeFile(f.name, reinterpret_cast<const uint8_t*>(f.text), std::strlen(f.text));
}

// key and squares are the copies checkAndExercise took before its first step, so a difference is
// caught after the step that made it.
void expectUnchanged(const char* where, const char* step, uint64_t key, const int32_t* squares) {
    expectSoundState(where);
    if (board.hashKey != key || std::memcmp(squares, board.square, sizeof board.square) != 0) {
        std::string what = std::string(step) + " changed the position";
        fuzzFault(where, what.c_str());
    }
}

}  // namespace

// Reports on stderr because fuzzStart may have sent stdout to /dev/null.
void fuzzFault(const char* where, const char* what) {
    std::fprintf(stderr, "\nFUZZ FAULT in %s: %s\n", where, what);
    std::fflush(stderr);
    std::abort();
}

void fuzzStart() {
    static bool started = false;
    if (started) return;
    started = true;

    // As the program starts: both streams unbuffered, so that nothing is read ahead.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Bytes held in stdin's buffer would survive the descriptor swap in stdinFromBytes and reach
    // the next input.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    verbose = std::getenv("DRASK_FUZZ_VERBOSE") != nullptr;
    if (!verbose) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }

    // An empty TMPDIR counts as unset.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/drask-fuzz-XXXXXX";
    // mkdtemp overwrites the X characters in place and returns the same pointer, so the string
    // must be writable, and baseDir takes its copy before pattern goes out of scope.
    char* made = mkdtemp(&pattern[0]);
    if (!made) fuzzFault("start", "cannot make a working directory");
    baseDir = made;
    workDir = baseDir + "/work";
    if (mkdir(workDir.c_str(), 0700) != 0 || chdir(workDir.c_str()) != 0)
        fuzzFault("start", "cannot enter the working directory");
    std::atexit(removeWorkDir);

    initEngineOnce();
}

void fuzzReset() {
    fuzzStart();
    initSettings();
    // Drops a half-read line, which would otherwise become the start of this input's first line.
    commandInput.partial = 0;
    std::strcpy(iniFileName, "DRASKx.ini");
    std::strcpy(programPath, "drask-fuzz");
    newGame();
    board.maxSearchDepth = DEFAULT_SEARCH_DEPTH;
    board.maxSearchTime = DEFAULT_SEARCH_TIME_MS;
    board.stopSearch = 0;
    board.bestLineLength = 0;
    // History scores kept from the last input would make a search depend on the order of inputs,
    // and a fault hard to repeat.
    std::memset(board.historyWhite, 0, sizeof board.historyWhite);
    std::memset(board.historyBlack, 0, sizeof board.historyBlack);
    // An input may have asked for a table of a gigabyte: each starts from the smallest.
    if (tableMegabytes() != MIN_TABLE_MB) resizeTable(MIN_TABLE_MB);
    clearStrongSearch();
    cleanWorkDir();
    // Standard input is empty until the target supplies bytes, so an early read meets the end of
    // the file.
    stdinFromBytes(nullptr, 0);
}

void writeFile(const char* name, const uint8_t* data, size_t size) {
    const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) fuzzFault("writeFile", name);
    size_t done = 0;
    // write may take fewer bytes than asked: of 10 bytes it may take 6, and the next turn then
    // offers the 4 from data + 6. A size of 0 leaves an empty file and never touches data.
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) fuzzFault("writeFile", "short write");
        done += static_cast<size_t>(n);
    }
    close(fd);
}

void stdinFromBytes(const uint8_t* data, size_t size) {
    // Kept outside the work directory, where cleanWorkDir would unlink it.
    const std::string path = baseDir + "/stdin";
    writeFile(path.c_str(), data, size);
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) fuzzFault("stdinFromBytes", "cannot open the input file");
    dup2(fd, STDIN_FILENO);
    close(fd);
    // The end-of-file mark of the previous input sticks to the stream, not to the descriptor, and
    // has to be cleared separately.
    std::clearerr(stdin);
}

void stdinFromPipe(const uint8_t* data, size_t size) {
    // Everything is written before anyone reads, so a larger input would block the write forever.
    if (size > PIPE_CAPACITY) fuzzFault("stdinFromPipe", "more input than the pipe holds");
    int ends[2];
    if (pipe(ends) != 0) fuzzFault("stdinFromPipe", "no pipe");
    if (size && write(ends[1], data, size) != static_cast<ssize_t>(size)) fuzzFault("stdinFromPipe", "short write");
    // With no write end left open, the reader sees the end of input after the last byte.
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    std::clearerr(stdin);
}

// Holds only between searches and commands, since a running search has linePlies ahead of
// gamePlies.
void expectSoundState(const char* where) {
    const std::string problems = boardProblems();
    if (!problems.empty()) fuzzFault(where, ("board: " + problems).c_str());
    if (board.linePlies != board.gamePlies) fuzzFault(where, "linePlies differs from gamePlies outside a search");
    if (board.gamePlies > MAX_GAME_PLIES) fuzzFault(where, "more played moves than the game record allows");
    if (board.maxSearchDepth < 1 || board.maxSearchDepth > MAX_PLY) fuzzFault(where, "maxSearchDepth outside 1..64");
    // MOVE_STACK_SIZE itself is allowed: it is the start of an empty list behind a full stack.
    for (int p = 0; p < MAX_PLY; p++)
        if (board.plyStart[p] < 0 || board.plyStart[p] > MOVE_STACK_SIZE) fuzzFault(where, "plyStart outside moveStack");
    // A length of at most COMMAND_BUFFER_SIZE - 1 leaves room for the terminator.
    if (commandInput.length < 0 || commandInput.length >= COMMAND_BUFFER_SIZE) fuzzFault(where, "commandInput.length outside the buffer");
    // memchr stops at the buffer's size, so the test works even when no terminator is there.
    if (!std::memchr(commandBuffer, '\0', sizeof commandBuffer)) fuzzFault(where, "commandBuffer not terminated");
    if (engineSide > ENGINE_ANALYZE) fuzzFault(where, "engineSide out of range");
}

// Overwrites the search settings and display modes and restores only searchType, so the next input
// needs fuzzReset. With keepSearchSettings the three parameters below stay as the input set them,
// which the ini target uses.
void checkAndExercise(const char* where, bool keepSearchSettings) {
    expectSoundState(where);
    const uint64_t key = board.hashKey;
    int32_t squares[64];
    std::memcpy(squares, board.square, sizeof squares);

    // Every generated move starts from its piece, and making and taking it back keeps
    // every invariant.
    board.plyStart[0] = 0;
    // generateMoves returns the index behind the last move: 20 moves from index 0 give 20, which
    // is also where ply 1 starts.
    const int end = generateMoves(0);
    board.plyStart[1] = end;
    if (end < 0 || end > MOVE_STACK_SIZE) fuzzFault(where, "generateMoves ended outside moveStack");
    for (int i = 0; i < end; i++) {
        const Move move = board.moveStack[i];
        if (board.square[move.moveFrom()] != static_cast<int32_t>(move.movePiece()))
            fuzzFault(where, "a generated move does not start from its piece");
        // Moves that leave their own king attacked are made too, and must be taken back just as
        // exactly.
        makeMove(move);
        const std::string problems = boardProblems();
        if (!problems.empty()) fuzzFault(where, ("after a generated move: " + problems).c_str());
        unmakeMove(move);
        expectUnchanged(where, "a generated move made and taken back", key, squares);
    }

    board.plyStart[0] = 0;
    perftFrom(0, 2);
    expectUnchanged(where, "perft 2", key, squares);

    setXboardMode(0);
    // checkTimeAndInput ignores the clock while this is set.
    searchLimits.infinite = false;
    postThinking = 1;
    showProgress = 1;
    // Depth 3, or its clock as in any search of the program: a crowded position can
    // take the quiescence search a long way (seconds under the sanitizers).
    board.maxSearchDepth = 3;
    board.maxSearchTime = 1000;
    if (!keepSearchSettings) {
        STOP_FRAC = 0.6;
        NULLMOVE_REDUCTION = 4;
        NULLMOVE_LIMIT = 269;
    }
    // Both searches, the strong one with what the input left in its table.
    const SearchType asked = searchType;
    // Each search is checked separately, so that a fault names the one that changed the position.
    searchType = SearchType::CLASSIC;
    const Move classicBest = findBestMove(settingsLimits());
    expectUnchanged(where, "the classic search", key, squares);
    searchType = SearchType::STRONG;
    const Move strongBest = findBestMove(settingsLimits());
    expectUnchanged(where, "the strong search", key, squares);
    searchType = asked;
    for (const Move best : {classicBest, strongBest}) {
        // A zero move names no move, so there is nothing to look up.
        if (best.moveInt == 0) continue;
        // The move the search returns is one of the legal moves of the position.
        board.plyStart[0] = 0;
        // Generated again because the searches use the same move stack.
        const int count = generateMoves(0);
        board.plyStart[1] = count;
        bool found = false;
        for (int i = 0; i < count && !found; i++) found = board.moveStack[i] == best;
        if (!found) fuzzFault(where, "the search returned a move that is not generated here");
        makeMove(best);
        // Being in the generated list does not prove a move legal, so it is made and the king
        // tested.
        const bool illegal = leftInCheck();
        // Taken back before the fault test, so that the second move is tried from the same
        // position.
        unmakeMove(best);
        if (illegal) fuzzFault(where, "the search returned a move that leaves its king attacked");
    }
}
