// Texel tuning of the strong evaluation's weights: the game result as a logistic function of
// the evaluation, fitted over quiet positions of Drask's own games.
//
//   drask_texel_tune extract OUT PGN...      quiet positions of the games with their results
//   drask_texel_tune loss DATA [WEIGHTS]     K fitted, and the mean squared error at it (with
//                                            the weights of a text file written by tune)
//   drask_texel_tune tune DATA PASSES [WEIGHTS_OUT [SOURCE [ENTRIES]]]
//                                            K fitted first, then coordinate descent over every
//                                            weight; writes the weights as text and, given a
//                                            source file, rewrites its initializer in place;
//                                            ENTRIES (name,name,...) limits it to those weights
//   drask_texel_tune fit DATA [--jobs N] [--lambda L[,L...]] [--iterations I] [--rounds R]
//                            [--holdout F] [--entries E] [--weights OUT] [--source FILE]
//                                            the evaluation made linear in the weights over N
//                                            processes, K fitted, then Adam with a pull of L
//                                            toward the hand-set weights (each L in turn, the
//                                            one best on the held-out last F of the data
//                                            kept), R times from the weights found; writes the
//                                            weights as tune does
//
// A position line of the data: 64 piece letters from a1 to h8 ('.' for an empty square), the
// side to move, and White's result (1, 0.5, 0).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "board/board.h"
#include "board/makemove.h"
#include "board/tables.h"
#include "eval/pstables.h"
#include "eval/strongeval.h"
#include "eval/strongweights.h"
#include "frontend/fen.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "movegen/see.h"
#include "bench/texel.h"

namespace {


// --- extract --------------------------------------------------------------------------

int pieceKindOfLetter(char c) {
    // White codes serve both colours, since matchSan masks the colour bit off with & 7. A missing
    // or unknown letter means a pawn, as SAN gives pawn moves none.
    switch (c) {
        case 'N': return WHITE_KNIGHT;
        case 'B': return WHITE_BISHOP;
        case 'R': return WHITE_ROOK;
        case 'Q': return WHITE_QUEEN;
        case 'K': return WHITE_KING;
        default: return WHITE_PAWN;
    }
}

// The legal move of the board that the SAN text names, or the empty move.
Move matchSan(std::string san) {
    while (!san.empty() && std::strchr("+#!?", san.back())) san.pop_back();
    // The list fills board.moveStack from 0 up to end. It may hold moves that leave the mover's
    // king in check, so a fitting one is played below to test it.
    const int end = generateMoves(0);
    board.plyStart[1] = end;
    const bool castleLong = san == "O-O-O" || san == "0-0-0";
    const bool castleShort = san == "O-O" || san == "0-0";
    int kind = WHITE_PAWN, promotion = 0, fromFile = -1, fromRank = -1, to = -1;
    if (!castleLong && !castleShort) {
        std::string body = san;
        const size_t eq = body.find('=');
        if (eq != std::string::npos) {
            promotion = pieceKindOfLetter(body[eq + 1]);
            body = body.substr(0, eq);
        } else if (!body.empty() && std::strchr("NBRQ", body.back()) && body.size() > 2) {
            promotion = pieceKindOfLetter(body.back());
            body.pop_back();
        }
        if (body.size() < 2) return Move{};
        // The last two characters are the target square: Nbd7 gives 3 + 8 * 6 = 51. What stands in
        // front is the piece letter and the hints on the origin.
        to = (body[body.size() - 2] - 'a') + 8 * (body[body.size() - 1] - '1');
        if (to < 0 || to > 63) return Move{};
        std::string head = body.substr(0, body.size() - 2);
        if (!head.empty() && std::isupper(static_cast<unsigned char>(head[0]))) {
            kind = pieceKindOfLetter(head[0]);
            head = head.substr(1);
        }
        // For Nbd7 the head is now b, so fromFile becomes 1; for R1xa3 it is 1x, so fromRank
        // becomes 0. The capture sign falls in neither range and is passed over.
        for (char c : head) {
            if (c >= 'a' && c <= 'h') fromFile = c - 'a';
            if (c >= '1' && c <= '8') fromRank = c - '1';
        }
    }
    Move found{};
    for (int i = 0; i < end; i++) {
        const Move m = board.moveStack[i];
        bool fits;
        if (castleLong) fits = m.isCastleOOO();
        else if (castleShort) fits = m.isCastleOO();
        else {
            const int from = static_cast<int>(m.moveFrom());
            // Each detail the text gave must agree. Without a promotion in the text a promoting
            // move is refused, so a bare e8 never picks a piece by chance.
            fits = static_cast<int>(m.moveTo()) == to && static_cast<int>(m.movePiece() & 7) == kind &&
                   (fromFile < 0 || from % 8 == fromFile) && (fromRank < 0 || from / 8 == fromRank) &&
                   (promotion == 0 ? !m.isPromotion()
                                   : m.isPromotion() && static_cast<int>(m.movePromotion() & 7) == promotion);
            if (m.isCastle()) fits = false;
        }
        if (!fits) continue;
        // Legality is found by playing the move, then taking it back so that the next candidate
        // meets the same board. If two legal moves fit, the later one wins; if none does, the
        // empty move tells extract to stop the game.
        makeMove(m);
        const bool legal = !leftInCheck();
        unmakeMove(m);
        if (legal) found = m;
    }
    return found;
}

void writePosition(FILE* out, float result) {
    const std::string line = positionLine() + (result == 1.0f ? " 1\n" : (result == 0.0f ? " 0\n" : " 0.5\n"));
    std::fputs(line.c_str(), out);
}

// Each PGN is read whole, and its usable games are replayed on the global board while quiet
// positions are written out. A file that cannot be read gives empty text and adds no games.
int extract(const char* outPath, int count, char** paths) {
    FILE* out = std::fopen(outPath, "w");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", outPath);
        return 1;
    }
    long games = 0, kept = 0;
    for (int f = 0; f < count; f++) {
        std::ifstream in(paths[f]);
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        size_t at = 0;
        while ((at = text.find("[Result \"", at)) != std::string::npos) {
            // Nine characters of search string are skipped, and seven hold the longest result,
            // 1/2-1/2. Anything else, such as * for an unfinished game, leaves -1 and is skipped.
            const std::string tag = text.substr(at + 9, 7);
            float result = -1;
            if (tag.rfind("1-0", 0) == 0) result = 1;
            else if (tag.rfind("0-1", 0) == 0) result = 0;
            else if (tag.rfind("1/2-1/2", 0) == 0) result = 0.5f;
            const size_t moves = text.find("\n\n", at);
            const size_t next = text.find("[Event ", at);
            if (moves == std::string::npos) break;
            const std::string body = text.substr(moves, next == std::string::npos ? std::string::npos : next - moves);
            // Moved on before the continue below: otherwise the search would find the same Result
            // tag again and never end.
            at = moves;
            // A game lost on the clock says nothing of its positions.
            if (result < 0 || body.find(" on time") != std::string::npos) continue;
            setupFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "w", "KQkq", "-", 0);
            board.gamePlies = board.linePlies = 0;
            games++;
            int depth = 0, ply = 0;
            std::string token;
            std::vector<Move> played;
            // Plays the token gathered so far. False ends the game early, because no legal move
            // fits and the board no longer follows the game, or because the line record is nearly
            // full. Positions already written stay in the data.
            auto flush = [&]() {
                if (token.empty()) return true;
                std::string t = token;
                token.clear();
                // A token with a leading digit is passed over whole, so the move number has to
                // stand apart from the move, as in 1. e4.
                if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '*') return true;   // numbers, results
                const Move m = matchSan(t);
                if (m.moveInt == 0) return false;
                makeMove(m);
                played.push_back(m);
                ply++;
                if (board.linePlies > GAME_LINE_SIZE - 8) return false;
                // ply was raised above, so the position after ply number TEXEL_SKIP_PLIES is the
                // first that can be kept.
                if (ply >= TEXEL_SKIP_PLIES && isQuietPosition()) {
                    writePosition(out, result);
                    kept++;
                }
                return true;
            };
            bool fine = true;
            // Only white space outside brackets ends a token: in e4{best} e5 the token stays e4
            // until the space after the brace. depth keeps the moves of variations off the main
            // line's board.
            for (char c : body) {
                if (c == '{' || c == '(') depth++;
                else if (c == '}' || c == ')') depth--;
                else if (depth == 0 && !std::isspace(static_cast<unsigned char>(c))) token += c;
                else if (depth == 0 && !flush()) { fine = false; break; }
            }
            if (fine) flush();
        }
    }
    std::fclose(out);
    std::printf("%ld games, %ld quiet positions\n", games, kept);
    return 0;
}

// --- tune -----------------------------------------------------------------------------

void writeWeights(const char* path, const char* sourcePath) {
    // Either path may be null and is then skipped. The callers write after each pass or round, so
    // a long run that is cut off keeps its progress.
    if (path) {
        FILE* out = std::fopen(path, "w");
        if (out) {
            std::fputs(formatStrongWeights(strongWeights).c_str(), out);
            std::fclose(out);
        }
    }
    if (sourcePath) {
        std::ifstream in(sourcePath);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        const std::string begin = "    // weights begin\n", end = "    // weights end\n";
        // Both marker lines stay in the text, so the next run finds them again. They must match
        // exactly, indentation and line break included; if one is missing or they are out of
        // order, the source is left untouched.
        const size_t b = text.find(begin), e = text.find(end);
        if (b == std::string::npos || e == std::string::npos || e < b) {
            std::fprintf(stderr, "no weight markers in %s\n", sourcePath);
            return;
        }
        text = text.substr(0, b + begin.size()) + formatStrongWeightsSource(strongWeights) + text.substr(e);
        std::ofstream(sourcePath) << text;
    }
}

int tune(const char* dataPath, int passes, const char* weightsOut, const char* sourcePath, const char* entries) {
    std::vector<bool> tuned;
    std::string error;
    if (entries && !selectEntries(entries, tuned, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::vector<TexelPosition> positions = loadPositionFile(dataPath);
    if (positions.empty()) {
        std::fprintf(stderr, "no positions in %s\n", dataPath);
        return 1;
    }
    // K is fitted once and then held, so the losses of the passes are on one scale and a drop
    // comes from the weights alone.
    const double k = fitK(positions);
    double best = texelLoss(positions, k);
    std::printf("%zu positions, K %.4f, loss %.6f\n", positions.size(), k, best);
    std::fflush(stdout);
    for (int pass = 0; pass < passes; pass++) {
        const int improved = descentPass(positions, k, best, tuned);
        std::printf("pass %d: %d weights moved, loss %.6f\n", pass + 1, improved, best);
        std::fflush(stdout);
        writeWeights(weightsOut, sourcePath);
        if (improved == 0) break;
    }
    clearStrongPawnCache();
    return 0;
}


// --- fit ------------------------------------------------------------------------------

// linearize over jobs processes, each on its share of the positions; the children hand
// their columns back through temporary files.
bool linearizeInParallel(const std::vector<TexelPosition>& positions, int jobs, TexelLinear& model) {
    // The share is rounded up so that no position is left over: 10 positions on 4 jobs give (10 +
    // 3) / 4 = 3, hence shares of 3, 3, 3 and 1, the last one cut off at n.
    const size_t n = positions.size(), per = (n + static_cast<size_t>(jobs) - 1) / static_cast<size_t>(jobs);
    std::vector<FILE*> files;
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; job++) {
        const size_t first = per * static_cast<size_t>(job), end = first + per < n ? first + per : n;
        // Opened before the fork so that parent and child hold the same open file. It is removed
        // by itself once closed.
        FILE* file = std::tmpfile();
        if (!file) return false;
        // Text still in the buffer would be copied into the child, which could then print it a
        // second time.
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0) return false;
        // The child has its own copy of globals such as board and strongWeights, so the workers
        // can evaluate side by side without disturbing each other.
        if (pid == 0) {
            TexelLinear part;
            part.halves = model.halves;
            if (first < end) linearize(positions, first, end, part);
            const uint64_t rows = part.base.size();
            std::fwrite(&rows, sizeof rows, 1, file);
            std::fwrite(part.base.data(), sizeof(float), rows, file);
            for (const auto& column : part.columns) {
                const uint64_t count = column.size();
                std::fwrite(&count, sizeof count, 1, file);
                std::fwrite(column.data(), sizeof column[0], count, file);
            }
            // _exit does not flush stdio buffers, so the file is flushed by hand. A plain exit
            // would also run the exit handlers inherited from the parent.
            std::fflush(file);
            _exit(0);
        }
        files.push_back(file);
        children.push_back(pid);
    }
    bool fine = true;
    // The loop goes on after a failed child, so that none is left unwaited for and the files are
    // complete before they are read.
    for (pid_t pid : children) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) fine = false;
    }
    model.base.clear();
    model.result.clear();
    model.columns.assign(model.halves.size(), {});
    for (size_t job = 0; job < files.size() && fine; job++) {
        FILE* file = files[job];
        std::rewind(file);
        // Row numbers in a file count from the start of its share, so the rows merged so far are
        // added: with shares of 3, row 1 of job 2 becomes 1 + 6 = 7. Reading in job order keeps
        // row i at position i, which the results and fit's split rely on.
        const uint32_t offset = static_cast<uint32_t>(model.base.size());
        uint64_t rows = 0;
        fine = std::fread(&rows, sizeof rows, 1, file) == 1;
        std::vector<float> base(rows);
        fine = fine && std::fread(base.data(), sizeof(float), rows, file) == rows;
        model.base.insert(model.base.end(), base.begin(), base.end());
        for (size_t j = 0; j < model.halves.size() && fine; j++) {
            uint64_t count = 0;
            fine = std::fread(&count, sizeof count, 1, file) == 1;
            std::vector<std::pair<uint32_t, float>> column(count);
            fine = fine && std::fread(column.data(), sizeof column[0], count, file) == count;
            for (auto& entry : column) model.columns[j].push_back({entry.first + offset, entry.second});
        }
    }
    for (FILE* file : files) std::fclose(file);
    for (const TexelPosition& p : positions) model.result.push_back(p.result);
    return fine && model.base.size() == n;
}

// Loss of the real evaluation under whatever strongWeights holds now, while linearLoss works on
// the linear model.
double realLoss(const std::vector<TexelPosition>& positions, size_t first, size_t end, double k) {
    const std::vector<TexelPosition> part(positions.begin() + static_cast<long>(first), positions.begin() + static_cast<long>(end));
    return texelLoss(part, k);
}

int fit(int argc, char** argv) {
    const char* dataPath = argv[2];
    int jobs = 1, iterations = 300, rounds = 1;
    double holdout = 0.1;
    std::vector<double> lambdas = {0};
    const char *entries = nullptr, *weightsOut = nullptr, *sourcePath = nullptr;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--jobs") jobs = std::atoi(value);
        else if (option == "--iterations") iterations = std::atoi(value);
        else if (option == "--rounds") rounds = std::atoi(value);
        else if (option == "--holdout") holdout = std::atof(value);
        else if (option == "--entries") entries = value;
        else if (option == "--weights") weightsOut = value;
        else if (option == "--source") sourcePath = value;
        else if (option == "--lambda") {
            lambdas.clear();
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) lambdas.push_back(std::atof(item.c_str()));
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    // atoi gives 0 for text that is no number, so such a value for jobs, iterations or rounds is
    // refused here too. An option left without its value fails the parity test.
    if ((argc - 3) % 2 != 0 || jobs < 1 || jobs > 64 || iterations < 1 || rounds < 1 || holdout < 0 || holdout >= 1 ||
        lambdas.empty()) {
        std::fprintf(stderr, "fit: bad options\n");
        return 2;
    }
    std::vector<bool> tuned;
    std::string error;
    if (entries && !selectEntries(entries, tuned, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const std::vector<TexelPosition> positions = loadPositionFile(dataPath);
    if (positions.size() < 10) {
        std::fprintf(stderr, "too few positions in %s\n", dataPath);
        return 1;
    }
    // Rows before trainEnd train and the rest judge: 1005 positions at 0.1 hold out 100, the
    // fraction dropped, so trainEnd is 905.
    const size_t n = positions.size(), trainEnd = n - static_cast<size_t>(static_cast<double>(n) * holdout);
    const StrongWeights handSet = strongWeights;
    TexelLinear model;
    model.halves = tunedHalves(tuned);
    double k = 0;
    for (int round = 0; round < rounds; round++) {
        // The model is an approximation around the weights it was made from, so each round builds
        // it afresh at the weights the last one kept. A delta of zero stands for those weights.
        if (!linearizeInParallel(positions, jobs, model)) {
            std::fprintf(stderr, "fit: a worker failed\n");
            return 1;
        }
        const std::vector<double> zero(model.halves.size(), 0.0);
        if (round == 0) {
            // Ternary search, which relies on the loss having a single minimum in the range. The
            // first step compares 2.73 with 5.37 and drops the outer third beside the worse one;
            // 40 steps shrink the width of 7.9 below 0.000001. Later rounds keep this K so that
            // their losses compare.
            double lo = 0.1, hi = 8.0;
            for (int i = 0; i < 40; i++) {
                const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
                if (linearLoss(model, 0, trainEnd, a, zero) < linearLoss(model, 0, trainEnd, b, zero)) hi = b;
                else lo = a;
            }
            k = (lo + hi) / 2;
        }
        std::printf("round %d: %zu positions (%zu held out), %zu weight halves, K %.4f, loss %.6f, held out %.6f\n",
                    round + 1, n, n - trainEnd, model.halves.size(), k, linearLoss(model, 0, trainEnd, k, zero),
                    linearLoss(model, trainEnd, n, k, zero));
        std::fflush(stdout);
        std::vector<double> anchor(model.halves.size());
        // delta is counted from the current weights, so the anchor is too: hand-set 20 and current
        // 26 give -6, the change that would lead back. In the first round all anchors are 0.
        for (size_t j = 0; j < model.halves.size(); j++)
            anchor[j] = weightHalf(handSet, model.halves[j]) - weightHalf(strongWeights, model.halves[j]);
        const StrongWeights start = strongWeights;
        StrongWeights best = start;
        // The current weights set the mark, so a fit is taken only if it lowers the held-out loss;
        // if none does, the round leaves the weights as they were.
        double bestHeld = realLoss(positions, trainEnd, n, k);
        for (double lambda : lambdas) {
            LinearFit options;
            options.k = k;
            options.lambda = lambda;
            options.iterations = iterations;
            options.threads = jobs;
            std::vector<double> delta(model.halves.size(), 0.0);
            const double modelLoss = fitLinear(model, trainEnd, options, anchor, delta);
            StrongWeights fitted = start;
            // The fitted change is rounded before it is applied, as the weights move in whole
            // steps: 2.6 becomes 3 and -1.2 becomes -1.
            for (size_t j = 0; j < model.halves.size(); j++)
                setWeightHalf(fitted, model.halves[j],
                              weightHalf(start, model.halves[j]) + static_cast<int>(std::lround(delta[j])));
            // texelLoss takes no weights as an argument, so the candidate has to go into the
            // global. The pawn cache may hold values from the previous weights and is cleared
            // before anything is evaluated.
            strongWeights = fitted;
            clearStrongPawnCache();
            const double train = realLoss(positions, 0, trainEnd, k), held = realLoss(positions, trainEnd, n, k);
            std::printf("  lambda %g: model loss %.6f, model held out %.6f; evaluated: loss %.6f, held out %.6f\n", lambda,
                        modelLoss, linearLoss(model, trainEnd, n, k, delta), train, held);
            std::fflush(stdout);
            if (held < bestHeld) {
                bestHeld = held;
                best = fitted;
            }
        }
        // The global still holds the last lambda tried, which need not be the best one.
        strongWeights = best;
        clearStrongPawnCache();
        writeWeights(weightsOut, sourcePath);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // newGame builds its sets from squareBit, which buildTables fills, so the tables come first.
    buildTables();
    initPieceSquareTables();
    newGame();
    if (argc >= 4 && std::strcmp(argv[1], "extract") == 0) return extract(argv[2], argc - 3, argv + 3);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "loss") == 0) {
        if (argc == 4) {
            std::ifstream in(argv[3]);
            std::stringstream all;
            all << in.rdbuf();
            std::string error;
            if (!parseStrongWeights(all.str(), strongWeights, error)) {
                std::fprintf(stderr, "%s: %s\n", argv[3], error.c_str());
                return 1;
            }
            clearStrongPawnCache();
        }
        const std::vector<TexelPosition> positions = loadPositionFile(argv[2]);
        if (positions.empty()) return 1;
        // K is fitted anew for the weights at hand, so two weight files are compared each at its
        // own best scale.
        const double k = fitK(positions);
        std::printf("%zu positions, K %.4f, loss %.6f\n", positions.size(), k, texelLoss(positions, k));
        return 0;
    }
    if (argc >= 4 && std::strcmp(argv[1], "tune") == 0)
        return tune(argv[2], std::atoi(argv[3]), argc > 4 ? argv[4] : nullptr, argc > 5 ? argv[5] : nullptr,
                    argc > 6 ? argv[6] : nullptr);
    if (argc >= 3 && std::strcmp(argv[1], "fit") == 0) return fit(argc, argv);
    std::fprintf(stderr,
                 "usage: drask_texel_tune extract OUT PGN... | loss DATA [WEIGHTS]\n"
                 "       drask_texel_tune tune DATA PASSES [WEIGHTS_OUT [SOURCE [ENTRIES]]]\n"
                 "       drask_texel_tune fit DATA [--jobs N] [--lambda L,...] [--iterations I] [--rounds R]\n"
                 "                        [--holdout F] [--entries E] [--weights OUT] [--source FILE]\n");
    return 2;
}
