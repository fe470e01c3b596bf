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
        to = (body[body.size() - 2] - 'a') + 8 * (body[body.size() - 1] - '1');
        if (to < 0 || to > 63) return Move{};
        std::string head = body.substr(0, body.size() - 2);
        if (!head.empty() && std::isupper(static_cast<unsigned char>(head[0]))) {
            kind = pieceKindOfLetter(head[0]);
            head = head.substr(1);
        }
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
            fits = static_cast<int>(m.moveTo()) == to && static_cast<int>(m.movePiece() & 7) == kind &&
                   (fromFile < 0 || from % 8 == fromFile) && (fromRank < 0 || from / 8 == fromRank) &&
                   (promotion == 0 ? !m.isPromotion()
                                   : m.isPromotion() && static_cast<int>(m.movePromotion() & 7) == promotion);
            if (m.isCastle()) fits = false;
        }
        if (!fits) continue;
        makeMove(m);
        const bool legal = !leftInCheck();
        unmakeMove(m);
        if (legal) found = m;
    }
    return found;
}

// Not in check, and no capture wins material by exchange: the static evaluation stands.
bool isQuiet() {
    if (inCheck()) return false;
    const int end = generateMoves(0);
    board.plyStart[1] = end;
    for (int i = 0; i < end; i++) {
        const Move m = board.moveStack[i];
        if (m.isCapture() && see(m) > 0) return false;
        if (m.isPromotion()) return false;
    }
    return true;
}

void writePosition(FILE* out, float result) {
    char line[80];
    for (int s = 0; s < 64; s++) line[s] = TEXEL_LETTERS[board.square[s] & 15];
    std::snprintf(line + 64, sizeof line - 64, " %c %s\n", board.sideToMove == SIDE_WHITE ? 'w' : 'b',
                  result == 1.0f ? "1" : (result == 0.0f ? "0" : "0.5"));
    std::fputs(line, out);
}

// Plies from the start before positions are kept: the openings are given, not played.
constexpr int SKIP_PLIES = 10;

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
            const std::string tag = text.substr(at + 9, 7);
            float result = -1;
            if (tag.rfind("1-0", 0) == 0) result = 1;
            else if (tag.rfind("0-1", 0) == 0) result = 0;
            else if (tag.rfind("1/2-1/2", 0) == 0) result = 0.5f;
            const size_t moves = text.find("\n\n", at);
            const size_t next = text.find("[Event ", at);
            if (moves == std::string::npos) break;
            const std::string body = text.substr(moves, next == std::string::npos ? std::string::npos : next - moves);
            at = moves;
            // A game lost on the clock says nothing of its positions.
            if (result < 0 || body.find(" on time") != std::string::npos) continue;
            setupFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "w", "KQkq", "-", 0);
            board.gamePlies = board.linePlies = 0;
            games++;
            int depth = 0, ply = 0;
            std::string token;
            std::vector<Move> played;
            auto flush = [&]() {
                if (token.empty()) return true;
                std::string t = token;
                token.clear();
                if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '*') return true;   // numbers, results
                const Move m = matchSan(t);
                if (m.moveInt == 0) return false;
                makeMove(m);
                played.push_back(m);
                ply++;
                if (board.linePlies > GAME_LINE_SIZE - 8) return false;
                if (ply >= SKIP_PLIES && isQuiet()) {
                    writePosition(out, result);
                    kept++;
                }
                return true;
            };
            bool fine = true;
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

}  // namespace

int main(int argc, char** argv) {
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
        const double k = fitK(positions);
        std::printf("%zu positions, K %.4f, loss %.6f\n", positions.size(), k, texelLoss(positions, k));
        return 0;
    }
    if (argc >= 4 && std::strcmp(argv[1], "tune") == 0)
        return tune(argv[2], std::atoi(argv[3]), argc > 4 ? argv[4] : nullptr, argc > 5 ? argv[5] : nullptr,
                    argc > 6 ? argv[6] : nullptr);
    std::fprintf(stderr,
                 "usage: drask_texel_tune extract OUT PGN... | loss DATA [WEIGHTS]\n"
                 "       drask_texel_tune tune DATA PASSES [WEIGHTS_OUT [SOURCE [ENTRIES]]]\n");
    return 2;
}
