// The Texel tuner's data from self-play: the strong configuration against itself at a fixed
// node count a move, each game from its own random opening; writes the quiet positions of
// the games with their results (drask_texel_tune's data lines) to standard output and a
// summary to standard error. Regenerable exactly from the seed and the parameters.
//
//   drask_texel_selfplay [--seed N] [--first I] [--games G] [--nodes N] [--plies MIN MAX]
//
// Games --first .. --first + G - 1 of the series --seed (default 1, 0, 100, 10000, 6 10).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/selfplay.h"
#include "frontend/settings.h"

namespace {

bool readNumber(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: drask_texel_selfplay [--seed N] [--first I] [--games G] [--nodes N] [--plies MIN MAX]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long long seed = 1, first = 0, games = 100, nodes = 10000, pliesMin = 6, pliesMax = 10;
    for (int i = 1; i < argc; i++) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && more) {
            if (!readNumber(argv[++i], 0, 1LL << 40, seed)) return usage();
        } else if (std::strcmp(argv[i], "--first") == 0 && more) {
            if (!readNumber(argv[++i], 0, 1LL << 40, first)) return usage();
        } else if (std::strcmp(argv[i], "--games") == 0 && more) {
            if (!readNumber(argv[++i], 1, 100000000, games)) return usage();
        } else if (std::strcmp(argv[i], "--nodes") == 0 && more) {
            if (!readNumber(argv[++i], 100, 100000000, nodes)) return usage();
        } else if (std::strcmp(argv[i], "--plies") == 0 && i + 2 < argc) {
            if (!readNumber(argv[++i], 0, 40, pliesMin) || !readNumber(argv[++i], pliesMin, 40, pliesMax)) return usage();
        } else {
            return usage();
        }
    }
    initEngine();
    initSelfPlay();
    SelfPlayParams params;
    params.nodes = static_cast<uint64_t>(nodes);
    params.randomPliesMin = static_cast<int>(pliesMin);
    params.randomPliesMax = static_cast<int>(pliesMax);
    const auto start = std::chrono::steady_clock::now();
    long long positions = 0, plies = 0, ends[4] = {}, white = 0, black = 0;
    for (long long g = 0; g < games; g++) {
        const SelfPlayGame game = playSelfPlayGame(static_cast<uint64_t>(seed), static_cast<uint64_t>(first + g), params);
        for (const std::string& line : game.positions) std::printf("%s\n", line.c_str());
        positions += static_cast<long long>(game.positions.size());
        plies += static_cast<long long>(game.moves.size());
        ends[static_cast<int>(game.end)]++;
        if (game.result == 1.0f) white++;
        if (game.result == 0.0f) black++;
    }
    std::fflush(stdout);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr,
                 "seed %lld games %lld: +%lld =%lld -%lld (White's), %lld plies, %lld positions; ended by rule %lld, "
                 "adjudicated won %lld, drawn %lld, too long %lld; %.1f s, %.2f games/s\n",
                 seed, games, white, games - white - black, black, plies, positions, ends[0], ends[1], ends[2], ends[3],
                 seconds, static_cast<double>(games) / (seconds > 0 ? seconds : 1));
    return 0;
}
