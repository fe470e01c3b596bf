#include "bench/texel.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include "eval/strongeval.h"
#include "eval/strongweights.h"

const char TEXEL_LETTERS[17] = ".PKN.BRQ.pkn.brq";

namespace {

static_assert(offsetof(Board, occupiedSquares) == 14 * sizeof(BitMap), "the sets lead the board");

void restore(const TexelPosition& p) {
    std::memcpy(&board.whiteKing, p.sets, sizeof p.sets);
    std::memcpy(board.pieceCount, p.count, sizeof p.count);
    board.sideToMove = p.side;
}

double sigmoid(double k, int score) { return 1.0 / (1.0 + std::pow(10.0, -k * score / 400.0)); }

// Weights the tuner leaves alone: the king-danger units are read as middlegame numbers only,
// and entries that no position reaches (a pawn on its first or last rank, a pawn attacked
// by a pawn as a threat) stay as they are.
bool frozen(int index, int half) {
    const StrongWeights& w = strongWeights;
    const Score* at = reinterpret_cast<const Score*>(&w) + index;
    auto in = [&](const Score* first, int n) { return at >= first && at < first + n; };
    if (in(w.kingAttackUnits, 4) || in(&w.kingZoneAttack, 1) || in(w.kingSafeCheck, 4)) return half == 1;
    return at == &w.passedRank[0] || at == &w.passedRank[7] || at == &w.passedFreePath[0] ||
           at == &w.passedFreePath[7] || at == &w.threatByPawn[0];
}

}  // namespace

bool parseTexelLine(const std::string& line, std::vector<TexelPosition>& out) {
    if (line.size() < 68 || line[64] != ' ' || (line[65] != 'w' && line[65] != 'b') || line[66] != ' ') return false;
    int32_t squares[64];
    int kings = 0;
    for (int s = 0; s < 64; s++) {
        const char* hit = line[s] == '.' ? nullptr : std::strchr(TEXEL_LETTERS, line[s]);
        if (line[s] != '.' && (!hit || *hit == '\0')) return false;
        squares[s] = hit ? static_cast<int32_t>(hit - TEXEL_LETTERS) : EMPTY;
        if ((squares[s] & 7) == WHITE_KING) kings++;
    }
    const double result = std::atof(line.c_str() + 67);
    if (kings != 2 || (result != 0 && result != 0.5 && result != 1)) return false;
    setFromSquares(squares, line[65] == 'w' ? SIDE_WHITE : SIDE_BLACK, 0, 0, 0, 0);
    TexelPosition p;
    std::memcpy(p.sets, &board.whiteKing, sizeof p.sets);
    std::memcpy(p.count, board.pieceCount, sizeof p.count);
    p.side = board.sideToMove;
    p.result = static_cast<float>(result);
    out.push_back(p);
    return true;
}

std::vector<TexelPosition> loadPositionFile(const char* path) {
    std::vector<TexelPosition> positions;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) parseTexelLine(line, positions);
    return positions;
}

double texelLoss(const std::vector<TexelPosition>& positions, double k) {
    if (positions.empty()) return 0;
    clearStrongPawnCache();
    double sum = 0;
    for (const TexelPosition& p : positions) {
        restore(p);
        const int score = strongEvaluate();
        const int white = p.side == SIDE_WHITE ? score : -score;
        const double e = p.result - sigmoid(k, white);
        sum += e * e;
    }
    return sum / static_cast<double>(positions.size());
}

double fitK(const std::vector<TexelPosition>& positions) {
    double lo = 0.1, hi = 8.0;
    for (int i = 0; i < 40; i++) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (texelLoss(positions, a) < texelLoss(positions, b)) hi = b;
        else lo = a;
    }
    return (lo + hi) / 2;
}

bool selectEntries(const std::string& names, std::vector<bool>& tuned, std::string& error) {
    tuned.assign(STRONG_WEIGHT_COUNT, false);
    size_t at = 0;
    while (at <= names.size()) {
        size_t end = names.find(',', at);
        if (end == std::string::npos) end = names.size();
        const std::string name = names.substr(at, end - at);
        at = end + 1;
        bool known = false;
        for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++) {
            const StrongWeightEntry& e = strongWeightEntries[i];
            if (name != e.name) continue;
            known = true;
            const int first = static_cast<int>(e.offset / sizeof(Score));
            for (int j = 0; j < e.count; j++) tuned[first + j] = true;
        }
        if (!known) {
            error = "unknown weight " + name;
            return false;
        }
    }
    return true;
}

int descentPass(const std::vector<TexelPosition>& positions, double k, double& best, const std::vector<bool>& tuned) {
    // At most this many steps one way per weight and pass: the passes share the moves out.
    constexpr int MAX_STEPS = 8;
    int moved = 0;
    for (int i = 0; i < STRONG_WEIGHT_COUNT; i++) {
        for (int half = 0; half < 2; half++) {
            if (frozen(i, half) || (!tuned.empty() && !tuned[i])) continue;
            Score* weight = strongWeightAt(strongWeights, i);
            const Score original = *weight;
            const Score step = half == 0 ? S(1, 0) : S(0, 1);
            for (int direction : {1, -1}) {
                int steps = 0;
                while (steps < MAX_STEPS) {
                    *weight += step * direction;
                    const double trial = texelLoss(positions, k);
                    if (trial >= best) {
                        *weight -= step * direction;
                        break;
                    }
                    best = trial;
                    steps++;
                }
                if (steps > 0) break;
            }
            if (*weight != original) moved++;
        }
    }
    clearStrongPawnCache();
    return moved;
}
