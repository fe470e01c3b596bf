/*
 * Plays one engine-against-itself game per call and collects training lines from it. A random
 * opening is drawn until a first search scores it as balanced enough; then each ply checks for a
 * game end, records the position if quiet, searches, updates the adjudication streaks and plays
 * the move. Scores come back through a search hook into two file-level variables, so scored must
 * be cleared before every search. initSelfPlay must run first, since it installs that hook and
 * selects the strong search.
 */
#include "bench/selfplay.h"

#include <cstdlib>
#include "bench/texel.h"
#include "board/board.h"
#include "board/hashkeys.h"
#include "eval/strongeval.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/gameend.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "search/strongsearch.h"
#include "search/transtable.h"

namespace {

// The search's last reported score, from the side to move's point of view.
int lastScore = 0;
bool scored = false;
// Each report overwrites the one before, so after a search lastScore holds the final one. The flag
// tells a real score of 0 from a search that reported nothing.
void keepScore(const SearchReport& report) {
    lastScore = report.score;
    scored = true;
}
SearchHooks scoringHooks() {
    SearchHooks hooks = SILENT_SEARCH_HOOKS;
    hooks.searchLine = keepScore;
    return hooks;
}
// searchHooks keeps a pointer to this object, so it has to outlive every search.
const SearchHooks SCORING_HOOKS = scoringHooks();

// The SplitMix64 generator. It advances the caller's state, so successive calls give successive
// draws and the same starting state repeats the whole sequence.
uint64_t splitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The legal moves of the board, in generation order.
int legalMoves(Move* out) {
    const int end = generateRootMoves();
    int count = 0;
    for (int i = 0; i < end; i++)
        if (isLegalMove(board.moveStack[i])) out[count++] = board.moveStack[i];
    return count;
}

// An opening of random legal plies that leaves a game to play; false after a dead end.
bool playRandomOpening(uint64_t& state, int plies, std::vector<Move>& moves) {
    newGame();
    moves.clear();
    static Move legal[MOST_MOVES_ANY_PLACEMENT];
    for (int i = 0; i < plies; i++) {
        const int count = legalMoves(legal);
        if (count == 0) return false;
        const Move m = legal[splitMix(state) % static_cast<uint64_t>(count)];
        playGameMove(m);
        moves.push_back(m);
    }
    int count = 0;
    Move last;
    return findGameEnd(&count, &last) == GameEnd::NONE;
}

float resultOf(GameEnd end) {
    switch (end) {
        case GameEnd::WHITE_MATES: return 1.0f;
        case GameEnd::BLACK_MATES: return 0.0f;
        default: return 0.5f;
    }
}

}  // namespace

void initSelfPlay() {
    initSearchParams();
    searchHooks = &SCORING_HOOKS;
    searchType = SearchType::STRONG;
    resizeTable(DEFAULT_TABLE_MB);
    initKeysFromSeed(1);
}

SelfPlayGame playSelfPlayGame(uint64_t seed, uint64_t index, const SelfPlayParams& params) {
    // The arithmetic wraps modulo 2^64. Neighbouring indices start one apart, and splitMix's
    // mixing turns them into unrelated draws.
    uint64_t state = seed * 0x100000001B3ull + index;
    SelfPlayGame game{};
    // With 6 and 10 the spread is 5, the remainder is 0 to 4, and the opening gets 6 to 10 plies.
    const int spread = params.randomPliesMax - params.randomPliesMin + 1;
    for (;;) {
        game.randomPlies = params.randomPliesMin + static_cast<int>(splitMix(state) % static_cast<uint64_t>(spread > 0 ? spread : 1));
        // A rejected opening leaves state advanced, so the next attempt draws different moves.
        if (!playRandomOpening(state, game.randomPlies, game.moves)) continue;
        // A node-limited search depends on what the table already holds. Clearing it keeps earlier
        // games and rejected openings from changing this game's moves.
        clearStrongSearch();
        clearStrongPawnCache();
        SearchLimits limits;
        limits.depth = MAX_SEARCH_DEPTH;
        // About eleven and a half days, so that the node count ends the search and not the clock,
        // which would make games unrepeatable.
        limits.timeMs = 1000000000;
        limits.nodes = params.nodes;
        scored = false;
        findBestMove(limits);
        if (scored && std::abs(lastScore) <= params.openingLimit) break;
    }
    // Drops what the opening's test search stored; from here on the table carries over from move
    // to move.
    clearStrongSearch();
    clearStrongPawnCache();

    std::vector<std::string> kept;
    int winStreak = 0, winSign = 0, drawStreak = 0;
    const int limit = params.maxPlies < MAX_GAME_PLIES ? params.maxPlies : MAX_GAME_PLIES;
    for (;;) {
        int count = 0;
        Move last;
        const GameEnd end = findGameEnd(&count, &last);
        if (end != GameEnd::NONE) {
            game.result = resultOf(end);
            game.end = SelfPlayEnd::RULES;
            break;
        }
        const int ply = static_cast<int>(game.moves.size());
        if (ply >= limit) {
            game.result = 0.5f;
            game.end = SelfPlayEnd::TOO_LONG;
            break;
        }
        const bool quiet = ply >= TEXEL_SKIP_PLIES && isQuietPosition();
        // The result isn't known yet, so the line waits in kept and gets its suffix after the
        // game.
        if (quiet) kept.push_back(positionLine());
        SearchLimits limits;
        limits.depth = MAX_SEARCH_DEPTH;
        limits.timeMs = 1000000000;
        limits.nodes = params.nodes;
        scored = false;
        const Move move = findBestMove(limits);
        if (move.moveInt == 0) {   // cannot happen with a legal move left; end the game drawn
            game.result = 0.5f;
            game.end = SelfPlayEnd::TOO_LONG;
            break;
        }
        if (scored) {
            // The sign must be taken before playGameMove changes the side to move.
            const int white = board.sideToMove == SIDE_WHITE ? lastScore : -lastScore;
            const int sign = white > 0 ? 1 : -1;
            // Scores of 720, 750 and -710 give streaks of 1, 2 and 1: a change of side starts a
            // new streak, and a smaller score resets it to 0. winSign is updated afterwards
            // because this line compares with the previous ply's sign.
            if (std::abs(white) >= params.winScore) winStreak = sign == winSign ? winStreak + 1 : 1;
            else winStreak = 0;
            winSign = sign;
            drawStreak = std::abs(white) <= params.drawScore ? drawStreak + 1 : 0;
        }
        playGameMove(move);
        game.moves.push_back(move);
        if (winStreak >= params.winPlies) {
            game.result = winSign > 0 ? 1.0f : 0.0f;
            game.end = SelfPlayEnd::WIN_ADJUDICATED;
            break;
        }
        if (drawStreak >= params.drawPlies && ply >= params.drawFromPly) {
            game.result = 0.5f;
            game.end = SelfPlayEnd::DRAW_ADJUDICATED;
            break;
        }
    }
    // Exact comparison works because result is only ever set to 0, 0.5 or 1.
    const char* result = game.result == 1.0f ? " 1" : (game.result == 0.0f ? " 0" : " 0.5");
    for (std::string& line : kept) game.positions.push_back(line + result);
    return game;
}
