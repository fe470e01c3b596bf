/*
 * Fits the strong evaluation's weights to game results. Data lines are parsed through the board
 * into compact positions, which are copied back into the global board whenever they are scored.
 * One route, descentPass, changes strongWeights directly and measures the loss again over all
 * positions for each trial. The other, linearize followed by fitLinear, measures once how each
 * weight half changes each score and then works on that table alone, leaving strongWeights as it
 * was. Pawn cache entries depend on the weights, so the cache is cleared whenever these change
 * before positions are scored again.
 */
#include "bench/texel.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include "eval/strongeval.h"
#include "eval/strongweights.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "movegen/see.h"

// The index is the piece code, with black at white plus 8: 'N' is 3 and 'n' is 11. positionLine
// reads the table forwards and parseTexelLine searches it backwards, so both must keep to this
// order.
const char TEXEL_LETTERS[17] = ".PKN.BRQ.pkn.brq";

namespace {

// restore and parseTexelLine copy fifteen sets as one block starting at whiteKing. A field
// inserted among them would shift that block, and this stops the build instead.
static_assert(offsetof(Board, occupiedSquares) == 14 * sizeof(BitMap), "the sets lead the board");

// Brings back the sets, counts, side and key but not board.square, so the board is fit for
// strongEvaluate afterwards, not for code that reads the squares.
void restore(const TexelPosition& p) {
    std::memcpy(&board.whiteKing, p.sets, sizeof p.sets);
    std::memcpy(board.pieceCount, p.count, sizeof p.count);
    board.sideToMove = p.side;
    board.hashKey = p.key;
}

// With k = 1 a score of 0 gives 0.5 and a score of 400 gives 1 / 1.1, about 0.91.
double sigmoid(double k, int score) { return 1.0 / (1.0 + std::pow(10.0, -k * score / 400.0)); }

// Weights the tuner leaves alone: the king-danger units are read as middlegame numbers only;
// the shield, the storm and the files at the king are middlegame terms (their endgame
// halves, fitted, turn into stand-ins for the king's activity and make a shield a loss);
// and entries that no position reaches (a pawn on its first or last rank, a pawn attacked
// by a pawn as a threat) stay as they are.
bool frozen(int index, int half) {
    // The weights are treated as a flat array of Score, so a field is recognised by whether the
    // indexed address falls inside it. Half 1 is the endgame half; the entries in the last test
    // are frozen in both halves.
    const StrongWeights& w = strongWeights;
    const Score* at = reinterpret_cast<const Score*>(&w) + index;
    auto in = [&](const Score* first, int n) { return at >= first && at < first + n; };
    if (in(w.kingAttackUnits, 4) || in(&w.kingZoneAttack, 1) || in(w.kingSafeCheck, 4)) return half == 1;
    if (in(&w.shieldNear, 1) || in(&w.shieldFar, 1) || in(w.pawnStorm, 8) || in(&w.kingOpenFile, 1) ||
        in(&w.kingHalfOpenFile, 1))
        return half == 1;
    return at == &w.passedRank[0] || at == &w.passedRank[7] || at == &w.passedFreePath[0] ||
           at == &w.passedFreePath[7] || at == &w.threatByPawn[0];
}

}  // namespace

// Overwrites the move list from index 0, so a caller can't keep moves there across this call. The
// moves aren't passed through isLegalMove, so a winning capture counts against the position even
// if it would prove illegal.
bool isQuietPosition() {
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

std::string positionLine() {
    std::string line(64, '.');
    for (int s = 0; s < 64; s++) line[static_cast<size_t>(s)] = TEXEL_LETTERS[board.square[s] & 15];
    // Makes 66 characters. The caller's " 1", " 0" or " 0.5" then puts the result at index 67,
    // where parseTexelLine reads it. Castling rights and en passant aren't recorded.
    return line + (board.sideToMove == SIDE_WHITE ? " w" : " b");
}

bool parseTexelLine(const std::string& line, std::vector<TexelPosition>& out) {
    if (line.size() < 68 || line[64] != ' ' || (line[65] != 'w' && line[65] != 'b') || line[66] != ' ') return false;
    int32_t squares[64];
    int kings = 0;
    for (int s = 0; s < 64; s++) {
        const char* hit = line[s] == '.' ? nullptr : std::strchr(TEXEL_LETTERS, line[s]);
        // strchr also matches the terminating zero, so a zero byte in the line would otherwise
        // pass as a piece.
        if (line[s] != '.' && (!hit || *hit == '\0')) return false;
        squares[s] = hit ? static_cast<int32_t>(hit - TEXEL_LETTERS) : EMPTY;
        // Masking with 7 drops the colour: 'k' is 10, and 10 & 7 is 2, the same as 'K'.
        if ((squares[s] & 7) == WHITE_KING) kings++;
    }
    const double result = std::atof(line.c_str() + 67);
    if (kings != 2 || (result != 0 && result != 0.5 && result != 1)) return false;
    // The global board serves as the converter: it derives the sets, counts and key that are
    // copied out below. Whatever position it held before is lost.
    setFromSquares(squares, line[65] == 'w' ? SIDE_WHITE : SIDE_BLACK, 0, 0, 0, 0);
    TexelPosition p;
    std::memcpy(p.sets, &board.whiteKing, sizeof p.sets);
    std::memcpy(p.count, board.pieceCount, sizeof p.count);
    p.key = board.hashKey;
    p.side = board.sideToMove;
    p.result = static_cast<float>(result);
    out.push_back(p);
    return true;
}

// Malformed lines are skipped without notice, and a file that can't be opened gives an empty
// vector.
std::vector<TexelPosition> loadPositionFile(const char* path) {
    std::vector<TexelPosition> positions;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) parseTexelLine(line, positions);
    return positions;
}

double texelLoss(const std::vector<TexelPosition>& positions, double k) {
    if (positions.empty()) return 0;
    // The weights may have changed since the last call, and cached pawn scores would still reflect
    // the old ones.
    clearStrongPawnCache();
    double sum = 0;
    for (const TexelPosition& p : positions) {
        restore(p);
        const int score = strongEvaluate();
        // The evaluation is from the side to move's view while the results are White's, so Black's
        // scores are negated.
        const int white = p.side == SIDE_WHITE ? score : -score;
        const double e = p.result - sigmoid(k, white);
        sum += e * e;
    }
    return sum / static_cast<double>(positions.size());
}

// Ternary search, which relies on the loss having a single minimum in K. The first probes are
// about 2.73 and 5.37, and the third beyond the worse one is dropped. Forty rounds shrink the
// range of 7.9 to below a millionth, at two passes over the positions each. With no positions
// every loss is 0 and the answer drifts to 8.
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
    // The <= lets an empty name after a trailing comma be looked up too, instead of being passed
    // over. After the last name, at is size + 1 and the loop ends.
    while (at <= names.size()) {
        size_t end = names.find(',', at);
        if (end == std::string::npos) end = names.size();
        const std::string name = names.substr(at, end - at);
        at = end + 1;
        bool known = false;
        for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++) {
            const StrongWeightEntry& e = strongWeightEntries[i];
            // The search goes on after a match, so entries that share a name are all selected.
            if (name != e.name) continue;
            known = true;
            // Entry offsets are in bytes, while tuned is indexed by Score.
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

// best must hold the loss of the current weights at this same k on entry, because trials are
// compared with it. Every trial is a full pass over the positions, so a half that doesn't move
// costs two.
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
            // Down is tried only if the first step up gained nothing. From a loss of 0.0900, a
            // step to 0.0895 is kept and a next one to 0.0897 is undone: the weight ends one
            // higher and the downward direction is skipped.
            for (int direction : {1, -1}) {
                int steps = 0;
                while (steps < MAX_STEPS) {
                    *weight += step * direction;
                    const double trial = texelLoss(positions, k);
                    // A tie is undone as well, so a weight that doesn't affect these positions
                    // stays where it is.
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
    // The last trial may have been undone, which leaves cache entries computed with the rejected
    // weight.
    clearStrongPawnCache();
    return moved;
}

// --- the linear fit -------------------------------------------------------------------

std::vector<int> tunedHalves(const std::vector<bool>& tuned) {
    // The king danger's scale divides the danger squared: the score is far from linear in it.
    const int dangerScale = static_cast<int>(offsetof(StrongWeights, kingDangerScale) / sizeof(Score));
    std::vector<int> halves;
    for (int i = 0; i < STRONG_WEIGHT_COUNT; i++)
        for (int half = 0; half < 2; half++)
            if (!frozen(i, half) && i != dangerScale && (tuned.empty() || tuned[static_cast<size_t>(i)]))
                halves.push_back(2 * i + half);
    return halves;
}

int weightHalf(const StrongWeights& w, int half) {
    // The cast only satisfies strongWeightAt's parameter; nothing is written through the pointer.
    // Half 7 is Score 3, endgame.
    const Score s = *strongWeightAt(const_cast<StrongWeights&>(w), half / 2);
    return half % 2 == 0 ? mgOf(s) : egOf(s);
}

// A Score packs both halves, so the other one is read back and packed again unchanged.
void setWeightHalf(StrongWeights& w, int half, int value) {
    Score* s = strongWeightAt(w, half / 2);
    *s = half % 2 == 0 ? S(value, egOf(*s)) : S(mgOf(*s), value);
}

namespace {

int whiteScore(const TexelPosition& p) {
    restore(p);
    const int score = strongEvaluate();
    return p.side == SIDE_WHITE ? score : -score;
}

// Of a central difference: large enough that the rounding of the taper and the scale stays
// small against it, small enough for the squared king danger to be nearly linear over it.
constexpr int LINEAR_STEP = 4;

}  // namespace

// strongWeights is altered while this runs, and every tuned half costs two evaluations per
// position. model.halves must be filled beforehand, since the columns are sized from it.
void linearize(const std::vector<TexelPosition>& positions, size_t first, size_t end, TexelLinear& model) {
    const size_t n = end - first;
    model.base.assign(n, 0);
    model.result.assign(n, 0);
    model.columns.assign(model.halves.size(), {});
    clearStrongPawnCache();
    for (size_t r = 0; r < n; r++) {
        model.base[r] = static_cast<float>(whiteScore(positions[first + r]));
        model.result[r] = positions[first + r].result;
    }
    std::vector<int> plus(n);
    for (size_t j = 0; j < model.halves.size(); j++) {
        const int half = model.halves[j];
        const int original = weightHalf(strongWeights, half);
        setWeightHalf(strongWeights, half, original + LINEAR_STEP);
        clearStrongPawnCache();
        for (size_t r = 0; r < n; r++) plus[r] = whiteScore(positions[first + r]);
        setWeightHalf(strongWeights, half, original - LINEAR_STEP);
        clearStrongPawnCache();
        for (size_t r = 0; r < n; r++) {
            // Scores of 31 at +4 and 23 at -4 differ by 8, and 8 / 8 gives 1 per unit. Rows
            // without a change are left out, which keeps the columns sparse.
            const int change = plus[r] - whiteScore(positions[first + r]);
            if (change != 0)
                model.columns[j].push_back({static_cast<uint32_t>(r), static_cast<float>(change) / (2 * LINEAR_STEP)});
        }
        // Must come before the next half is tried, or its differences would be measured around a
        // shifted point.
        setWeightHalf(strongWeights, half, original);
    }
    clearStrongPawnCache();
}

namespace {

// White's scores of rows first .. end - 1 under the moves delta: the columns shared out
// among the threads, each adding into its own copy.
std::vector<double> linearScores(const TexelLinear& model, size_t first, size_t end, const std::vector<double>& delta,
                                 int threads) {
    const size_t n = end - first, columns = model.halves.size();
    const size_t t = threads < 1 ? 1 : static_cast<size_t>(threads);
    std::vector<std::vector<double>> parts(t, std::vector<double>(n, 0.0));
    auto work = [&](size_t part) {
        std::vector<double>& out = parts[part];
        // With three threads, part 1 takes columns 1, 4, 7 and so on. Different columns can touch
        // the same row, hence the separate copies summed below.
        for (size_t j = part; j < columns; j += t) {
            if (delta[j] == 0) continue;
            for (const auto& entry : model.columns[j])
                if (entry.first >= first && entry.first < end) out[entry.first - first] += entry.second * delta[j];
        }
    };
    std::vector<std::thread> pool;
    for (size_t part = 1; part < t; part++) pool.emplace_back(work, part);
    // The calling thread does part 0 itself, so only t - 1 threads are started; all are joined
    // before parts is read.
    work(0);
    for (std::thread& thread : pool) thread.join();
    std::vector<double> scores(n);
    for (size_t r = 0; r < n; r++) {
        double sum = model.base[first + r];
        for (size_t part = 0; part < t; part++) sum += parts[part][r];
        scores[r] = sum;
    }
    return scores;
}

// Takes a double because the linear model's scores are fractional, and sigmoid's int parameter
// would cut them off.
double logistic(double k, double score) { return 1.0 / (1.0 + std::pow(10.0, -k * score / 400.0)); }

}  // namespace

double linearLoss(const TexelLinear& model, size_t first, size_t end, double k, const std::vector<double>& delta) {
    if (end <= first) return 0;
    const std::vector<double> scores = linearScores(model, first, end, delta, 1);
    double sum = 0;
    for (size_t r = 0; r < scores.size(); r++) {
        const double e = model.result[first + r] - logistic(k, scores[r]);
        sum += e * e;
    }
    return sum / static_cast<double>(end - first);
}

// delta and anchor need one value per tuned half. With no rows or no halves, delta is left alone
// and the answer is 0.
double fitLinear(const TexelLinear& model, size_t trainEnd, const LinearFit& fit, const std::vector<double>& anchor,
                 std::vector<double>& delta) {
    const size_t columns = model.halves.size();
    if (trainEnd == 0 || columns == 0) return 0;
    std::vector<double> m(columns, 0.0), v(columns, 0.0), grad(columns);
    // slope is the constant factor in the logistic's derivative, which is s * (1 - s) * slope per
    // point of score.
    const double n = static_cast<double>(trainEnd), slope = fit.k * std::log(10.0) / 400.0;
    constexpr double BETA1 = 0.9, BETA2 = 0.999, EPSILON = 1e-12;
    double loss = 0;
    std::vector<double> d(trainEnd);
    for (int it = 0; it < fit.iterations; it++) {
        const std::vector<double> scores = linearScores(model, 0, trainEnd, delta, fit.threads);
        loss = 0;
        for (size_t r = 0; r < trainEnd; r++) {
            const double s = logistic(fit.k, scores[r]), e = model.result[r] - s;
            loss += e * e;
            // The loss's derivative by this row's score. A win predicted at s = 0.5 gives -0.25 *
            // slope / n, and the negative sign makes the descent raise the score.
            d[r] = -2.0 * e * s * (1.0 - s) * slope / n;
        }
        loss /= n;
        const size_t t = fit.threads < 1 ? 1 : static_cast<size_t>(fit.threads);
        // Carries the row derivatives back to the weights through the columns. Each thread writes
        // grad only at its own columns and merely reads the rest, so no lock is needed.
        auto gradient = [&](size_t part) {
            for (size_t j = part; j < columns; j += t) {
                double g = 2.0 * fit.lambda * (delta[j] - anchor[j]);
                for (const auto& entry : model.columns[j])
                    if (entry.first < trainEnd) g += d[entry.first] * entry.second;
                grad[j] = g;
            }
        };
        std::vector<std::thread> pool;
        for (size_t part = 1; part < t; part++) pool.emplace_back(gradient, part);
        gradient(0);
        for (std::thread& thread : pool) thread.join();
        // Falls linearly from the full rate to a tenth at the last iteration; the inner condition
        // avoids dividing by zero when there is just one.
        const double rate = fit.rate * (1.0 - 0.9 * it / (fit.iterations > 1 ? fit.iterations - 1 : 1));
        // m and v start at 0 and would be too small early on. In the first iteration m is 0.1 *
        // grad and c1 is 0.1, so the quotient is grad again and the step is about rate, whatever
        // the gradient's size.
        const double c1 = 1.0 - std::pow(BETA1, it + 1), c2 = 1.0 - std::pow(BETA2, it + 1);
        for (size_t j = 0; j < columns; j++) {
            m[j] = BETA1 * m[j] + (1 - BETA1) * grad[j];
            v[j] = BETA2 * v[j] + (1 - BETA2) * grad[j] * grad[j];
            // EPSILON keeps a half with zero gradient from computing 0 / 0.
            delta[j] -= rate * (m[j] / c1) / (std::sqrt(v[j] / c2) + EPSILON);
        }
    }
    // Computed afresh because loss was taken before the last step.
    return linearLoss(model, 0, trainEnd, fit.k, delta);
}
