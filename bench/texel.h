#pragma once
// The Texel tuner's model: positions with White's game result, the mean squared error of
// the results against a logistic function of the strong evaluation, K fitted to it, and one
// pass of coordinate descent over the weights of strongWeights.
#include <cstdint>
#include <string>
#include <vector>
#include "board/board.h"

// What the evaluation reads of a position, restored into the board by a copy.
struct TexelPosition {
    BitMap sets[15];   // whiteKing .. occupiedSquares, in Board's order
    int32_t count[16];
    uint8_t side;
    float result;      // White's: 1, 0.5, 0
};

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
