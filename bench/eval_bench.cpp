// Time per call of the two functions run at every quiescence node, evaluate and
// generateCaptures, over a fixed set of positions. Google Benchmark prints one row per
// position with the nanoseconds per call.
#include <benchmark/benchmark.h>

#include <cstring>

#include "board/board.h"
#include "board/tables.h"
#include "eval/evaluate.h"
#include "eval/pstables.h"
#include "movegen/captures.h"

namespace {

struct BenchPosition {
    const char* name;
    const char* fen;
};

const BenchPosition POSITIONS[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10"},
    {"tactical", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4"},
    {"promotion", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"},
    {"rookending", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"pawnending", "8/5pk1/6p1/1p1P3p/1P5P/6P1/5PK1/8 b - - 0 40"},
};
// DenseRange below takes its last index from this count, so a row added to the table is
// benchmarked without another change.
constexpr int POSITION_COUNT = sizeof(POSITIONS) / sizeof(POSITIONS[0]);

// Placement, side to move and en passant square of a FEN record; castling is not needed here.
void setPosition(const char* fen) {
    // Google Benchmark may run a benchmark function several times to settle its iteration count,
    // and every run comes through here, so the tables are built on the first call and reused.
    static bool built = false;
    if (!built) {
        buildTables();
        initPieceSquareTables();
        newGame();
        built = true;
    }
    // A letter's index plus one is its piece code: 'P' gives 1, 'Q' 7, 'p' 9 and 'q' 15, so a
    // black piece is the white one plus 8. The blanks hold the places of codes without a piece.
    static const char letters[] = "PKN BRQ pkn brq";
    int32_t squares[64] = {};
    const char* p = fen;
    int rank = 7, file = 0;
    for (; *p && *p != ' '; p++) {
        if (*p == '/') { rank--; file = 0; continue; }
        if (*p >= '1' && *p <= '8') { file += *p - '0'; continue; }
        const char* hit = std::strchr(letters, *p);
        if (hit && file < 8 && rank >= 0) squares[8 * rank + file] = static_cast<int32_t>(hit - letters + 1);
        file++;
    }
    const int side = (p[0] == ' ' && p[1] == 'b') ? SIDE_BLACK : SIDE_WHITE;
    int ep = 0;
    const char* field = p;
    // Steps past three blanks, those before the side, castling and en passant fields. A '-' there
    // fails the test below and leaves ep at 0, which is a1 and can't be an en passant square.
    for (int blanks = 0; *field && blanks < 3; field++)
        if (*field == ' ') blanks++;
    if (field[0] >= 'a' && field[0] <= 'h' && field[1] >= '1' && field[1] <= '8')
        ep = (field[0] - 'a') + 8 * (field[1] - '1');
    setFromSquares(squares, side, 0, 0, 0, ep);
}

void benchEvaluate(benchmark::State& state) {
    const BenchPosition& position = POSITIONS[state.range(0)];
    setPosition(position.fen);
    state.SetLabel(position.name);
    for (auto _ : state) benchmark::DoNotOptimize(evaluate());
}

void benchGenerateCaptures(benchmark::State& state) {
    const BenchPosition& position = POSITIONS[state.range(0)];
    setPosition(position.fen);
    state.SetLabel(position.name);
    int kept = 0;
    for (auto _ : state) {
        // Each iteration generates again for ply 0 from the same position. ClobberMemory makes the
        // compiler treat the written move list as read, so those writes stay in the timing.
        kept = generateCaptures(0);
        benchmark::DoNotOptimize(kept);
        benchmark::ClobberMemory();
    }
    state.counters["moves"] = kept;
}

BENCHMARK(benchEvaluate)->DenseRange(0, POSITION_COUNT - 1);
BENCHMARK(benchGenerateCaptures)->DenseRange(0, POSITION_COUNT - 1);

}  // namespace

BENCHMARK_MAIN();
