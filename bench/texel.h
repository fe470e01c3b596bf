#pragma once
// The Texel tuner's model: positions with White's game result, the mean squared error of
// the results against a logistic function of the strong evaluation, K fitted to it, one
// pass of coordinate descent over the weights of strongWeights, and the evaluation made
// linear in the weights for a gradient fit over many positions.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "board/board.h"
#include "eval/strongweights.h"

// What the evaluation reads of a position, restored into the board by a copy.
struct TexelPosition {
    BitMap sets[15];   // whiteKing .. occupiedSquares, in Board's order
    int32_t count[16];
    uint64_t key;      // the position key: the evaluation's cache is read by it
    uint8_t side;
    float result;      // White's: 1, 0.5, 0
};

// Plies from the start before positions are kept: the openings are given, not played.
constexpr int TEXEL_SKIP_PLIES = 10;
// The board's position is quiet: not in check, no capture that wins by exchange, no
// promotion, so that its static evaluation stands for it.
bool isQuietPosition();
// The board's position as a data line without the result: 64 letters, a space, w or b.
std::string positionLine();

// Piece letters by piece code, '.' for the codes of no piece.
extern const char TEXEL_LETTERS[17];

// One data line: 64 letters from a1 to h8 ('.' for empty), the side to move (w, b), White's
// result. False, adding nothing, for a malformed line.
bool parseTexelLine(const std::string& line, std::vector<TexelPosition>& out);
std::vector<TexelPosition> loadPositionFile(const char* path);

double texelLoss(const std::vector<TexelPosition>& positions, double k);
double fitK(const std::vector<TexelPosition>& positions);
// One pass over the tuned weights (tuned[i] for the i-th Score; empty for all): each half
// moved by one while the loss falls. best holds the loss before and after; the answer is the
// count of halves moved.
int descentPass(const std::vector<TexelPosition>& positions, double k, double& best,
                const std::vector<bool>& tuned = {});
// Which Scores the named entries (comma-separated) cover; false naming an unknown entry.
bool selectEntries(const std::string& names, std::vector<bool>& tuned, std::string& error);

// --- the linear fit -------------------------------------------------------------------
// Around the current weights the evaluation is nearly linear in each of them (tapered by
// the phase, scaled in drawish endings; the king danger is squared): per position White's
// score there and, per tuned weight half, the score's change per unit, found by central
// differences. The fit then needs no evaluation at all until its result is checked.

// The halves a fit moves: 2 * (Score index) + 0 for the middlegame, + 1 for the endgame;
// the frozen ones and the king danger's scale left out, and (tuned not empty) those outside tuned.
std::vector<int> tunedHalves(const std::vector<bool>& tuned);
int weightHalf(const StrongWeights& w, int half);
void setWeightHalf(StrongWeights& w, int half, int value);

struct TexelLinear {
    std::vector<int> halves;                      // the tuned halves, as tunedHalves gives them
    std::vector<float> base;                      // per position: White's score at the weights
    std::vector<float> result;                    // per position: White's result
    // per tuned half, the positions whose score it changes and by how much a unit
    std::vector<std::vector<std::pair<uint32_t, float>>> columns;
};

// Positions first .. end - 1 of positions at the current strongWeights, into model (its
// halves set; the rows numbered from 0). Leaves the weights as they were.
void linearize(const std::vector<TexelPosition>& positions, size_t first, size_t end, TexelLinear& model);

struct LinearFit {
    double k;
    double lambda = 0;       // times the sum of squared moves from the anchor, added to the loss
    int iterations = 300;    // of Adam
    double rate = 1.0;       // its step, in units of a weight, falling to a tenth by the end
    int threads = 1;
};
// Mean squared error of the linear model over rows first .. end - 1 with the weights moved
// by delta (per tuned half) from where the model was made.
double linearLoss(const TexelLinear& model, size_t first, size_t end, double k, const std::vector<double>& delta);
// Adam over rows 0 .. trainEnd - 1, from delta (moves from the model's point) with a pull
// toward anchor (moves of the anchor from that point, usually the hand-set weights').
// delta holds the fitted moves; the answer is the training loss without the pull.
double fitLinear(const TexelLinear& model, size_t trainEnd, const LinearFit& fit, const std::vector<double>& anchor,
                 std::vector<double>& delta);
