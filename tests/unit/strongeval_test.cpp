#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include "board/board.h"
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "board/nullmove.h"
#include "eval/evalterms.h"
#include "eval/strongeval.h"
#include "eval/strongweights.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "testsupport.h"

namespace {

int strongFen(const std::string& fen) {
    setFen(fen);
    return strongEvaluate();
}

EvalTrace traceFen(const std::string& fen) {
    setFen(fen);
    EvalTrace trace;
    strongEvaluateTraced(trace);
    return trace;
}

// The colour mirror: ranks reversed, colours of the pieces swapped, the other side to move,
// castling rights and the en passant square mirrored.
std::string colourMirror(const std::string& fen) {
    std::string fields[4];
    size_t at = 0;
    for (int i = 0; i < 4; i++) {
        const size_t end = fen.find(' ', at);
        fields[i] = fen.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? fen.size() : end + 1;
    }
    std::string ranks[8];
    int r = 0;
    for (char c : fields[0]) {
        if (c == '/') r++;
        else ranks[r] += std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                                     : static_cast<char>(std::toupper(c));
    }
    std::string placement;
    for (int i = 7; i >= 0; i--) placement += ranks[i] + (i > 0 ? "/" : "");
    std::string castling;
    for (char c : fields[2])
        castling += c == '-' ? '-' : (std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                                                 : static_cast<char>(std::toupper(c)));
    // Upper case first, as FEN writes them.
    std::string ordered;
    for (char c : std::string("KQkq-"))
        if (castling.find(c) != std::string::npos) ordered += c;
    std::string ep = fields[3];
    if (ep != "-") ep[1] = ep[1] == '3' ? '6' : '3';
    return placement + (fields[1] == "w" ? " b " : " w ") + ordered + " " + ep + " 0 1";
}

const char* const POSITIONS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
    "2r3k1/1q3ppp/p3p3/1p1nP3/3P4/P2Q1N2/1P3PPP/2R3K1 b - - 0 1",
    "8/2k5/3p4/p2P1p2/P2P1P2/8/3K4/8 w - - 0 1",
    "8/8/4k3/3n4/8/2K5/5P2/8 w - - 0 1",
    "6k1/5pp1/7p/8/8/2b5/5PPP/3B2K1 w - - 0 1",
    "4r1k1/pp3ppp/8/3Pp3/1P2q3/P4N2/5PPP/R2Q2K1 w - e6 0 1",
    "r1b2rk1/pp1n1ppp/2p1p3/q7/1bPP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 1",
    "8/5k2/8/8/8/8/1R6/K2b4 b - - 0 1",
    "1k6/8/8/8/8/8/PPPQ4/K7 w - - 0 1",
};

TEST(StrongEval, AColourMirrorEvaluatesTheSameForItsSideToMove) {
    for (const char* fen : POSITIONS) {
        const std::string mirror = colourMirror(fen);
        EXPECT_EQ(strongFen(fen), strongFen(mirror)) << fen << "  against  " << mirror;
    }
}

TEST(StrongEval, SymmetricPositionsScoreTheTempoAlone) {
    const Score tempo = strongWeights.tempo;
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R w KQkq - 0 1",
                            "4k3/pp4pp/8/8/8/8/PP4PP/4K3 b - - 0 1"}) {
        const EvalTrace t = traceFen(fen);
        const int expected = (mgOf(tempo) * t.phase + egOf(tempo) * (PHASE_FULL - t.phase)) / PHASE_FULL;
        EXPECT_EQ(strongFen(fen), expected) << fen;
    }
}

// The trace adds up to the score, term by term, and the cached evaluation (pawn terms kept
// between calls) equals the traced one computed afresh, along random games.
int totalOfTrace(const EvalTrace& t) {
    Score total = 0;
    for (int term = 0; term < TERM_COUNT; term++) total += t.terms[term][0] - t.terms[term][1];
    return (mgOf(total) * t.phase + egOf(total) * (PHASE_FULL - t.phase)) / PHASE_FULL * t.scale / SCALE_FULL;
}

TEST(StrongEval, TheBreakdownSumsToTheScoreAndMatchesTheCachedScore) {
    std::mt19937 random(2026);
    for (const char* fen : POSITIONS) {
        setFen(fen);
        for (int ply = 0; ply < 60; ply++) {
            EvalTrace trace;
            const int traced = strongEvaluateTraced(trace);
            ASSERT_EQ(strongEvaluate(), traced) << fen << " ply " << ply;
            const int white = board.sideToMove == SIDE_WHITE ? traced : -traced;
            ASSERT_EQ(trace.whiteScore, white);
            if (!trace.recognisedDraw) ASSERT_EQ(totalOfTrace(trace), white) << fen << " ply " << ply;
            const int end = generateMoves(0);
            int legal[256], count = 0;
            for (int i = 0; i < end && count < 256; i++) {
                makeMove(board.moveStack[i]);
                if (!leftInCheck()) legal[count++] = i;
                unmakeMove(board.moveStack[i]);
            }
            if (count == 0) break;
            const Move move = board.moveStack[legal[random() % count]];
            makeMove(move);
        }
    }
}

// A null move's child is evaluated from its parent's terms (the tempo changes sides): along
// random games, after a null move, the cached evaluation equals
// the one computed afresh, scaled endings and recognised draws among the positions. The
// null move's key (which the search also forms ahead, to fetch the child) is the one the
// position computes afresh, an en passant square given up among the cases.
TEST(StrongEval, ANullMovesChildEvaluatesAsIfAfresh) {
    std::vector<const char*> fens(std::begin(POSITIONS), std::end(POSITIONS));
    fens.push_back("8/8/4k3/8/8/2K5/8/3B4 w - - 0 1");       // a lone minor piece
    fens.push_back("8/8/4k3/8/3b4/2K5/8/3B4 b - - 0 1");     // bishops of opposite colours
    fens.push_back("8/8/4k3/8/8/2K5/8/2RN4 w - - 0 1");      // no pawns, a rook and a knight
    fens.push_back("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3");   // en passant
    std::mt19937 random(7);
    for (const char* fen : fens) {
        setFen(fen);
        for (int ply = 0; ply < 60; ply++) {
            clearStrongPawnCache();
            strongEvaluate();
            const uint64_t passed = nullMoveKeyOf(board.hashKey, board.epSquare);
            makeNullMove();
            ASSERT_EQ(board.hashKey, passed) << fen << " ply " << ply;
            ASSERT_EQ(board.hashKey, computeHashKey()) << fen << " ply " << ply;
            EvalTrace trace;
            ASSERT_EQ(strongEvaluate(), strongEvaluateTraced(trace)) << fen << " ply " << ply;
            unmakeNullMove();
            const std::vector<Move> moves = legalMoves();
            if (moves.empty()) break;
            makeMove(moves[random() % moves.size()]);
        }
    }
}

// The pawn terms are cached by the pawns alone and the king terms by pawns and kings, so
// the caches meet the same pawns under other kings and the same kings over other pawns:
// along random games, every move's position (king moves, pawn moves, captures, promotions)
// evaluated through the caches equals its evaluation afresh. Enough games that entries
// also meet others in their slot, where only the check of the whole key tells them apart.
TEST(StrongEval, CachedTermsAgreeWithFreshOnesAfterEveryMove) {
    std::mt19937 random(23);
    for (int game = 0; game < 8; game++) {
        for (const char* fen : POSITIONS) {
            setFen(fen);
            for (int ply = 0; ply < 120; ply++) {
                const std::vector<Move> moves = legalMoves();
                if (moves.empty()) break;
                for (const Move move : moves) {
                    makeMove(move);
                    EvalTrace trace;
                    const int fresh = strongEvaluateTraced(trace);
                    ASSERT_EQ(strongEvaluate(), fresh) << fen << " game " << game << " ply " << ply << " after "
                                                       << coordinateText(move);
                    unmakeMove(move);
                }
                makeMove(moves[random() % moves.size()]);
            }
        }
    }
}

// The rook terms, counted as sets in the evaluation, against the plain rule per rook: the
// file open or half open, the seventh rank (enemy pawns on it or the enemy king behind it),
// and an own passed pawn anywhere ahead on the rook's file. Along random games from the
// positions above and from passers far before their rooks.
Score plainRookTerms(int us) {
    const int them = us ^ 1;
    const BitMap own = us == SIDE_WHITE ? board.whitePawns : board.blackPawns;
    const BitMap their = us == SIDE_WHITE ? board.blackPawns : board.whitePawns;
    const BitMap rooks = us == SIDE_WHITE ? board.whiteRooks : board.blackRooks;
    const int theirKing = static_cast<int>(firstOne(them == SIDE_WHITE ? board.whiteKing : board.blackKing));
    auto rankOf = [us](int s) { return us == SIDE_WHITE ? s / 8 : 7 - s / 8; };
    const StrongWeights& w = strongWeights;
    Score total = 0;
    for (int s = 0; s < 64; s++) {
        if (!(rooks & squareBit[s])) continue;
        bool ownOnFile = false, theirOnFile = false, theirOnSeventh = false, passerAhead = false;
        for (int p = 0; p < 64; p++) {
            if (their & squareBit[p]) {
                theirOnFile |= p % 8 == s % 8;
                theirOnSeventh |= rankOf(p) == 6;
            }
            if (!(own & squareBit[p])) continue;
            ownOnFile |= p % 8 == s % 8;
            const bool passed = us == SIDE_WHITE ? isPassedWhite(p, their) : isPassedBlack(p, their);
            passerAhead |= passed && p % 8 == s % 8 && rankOf(p) > rankOf(s);
        }
        if (!ownOnFile) total += theirOnFile ? w.rookHalfOpenFile : w.rookOpenFile;
        if (rankOf(s) == 6 && (theirOnSeventh || rankOf(theirKing) == 7)) total += w.rookSeventh;
        if (passerAhead) total += w.rookBehindPasser;
    }
    return total;
}

TEST(StrongEval, RookTermsFollowThePlainRulePerRook) {
    std::vector<std::string> starts(std::begin(POSITIONS), std::end(POSITIONS));
    for (const char* fen : {"4k3/P7/8/8/8/8/8/R3K3 w - - 0 1", "r3k3/8/8/8/8/8/p7/4K3 b - - 0 1",
                            "4k3/R1P5/8/8/8/8/2R5/4K3 w - - 0 1", "4k3/2P5/8/8/8/2R5/2R5/4K3 w - - 0 1",
                            "2r1k3/2P5/8/8/1p6/8/pr6/R3K3 b - - 0 1"})
        starts.push_back(fen);
    std::mt19937 random(7);
    for (const std::string& fen : starts) {
        setFen(fen);
        for (int ply = 0; ply < 80; ply++) {
            EvalTrace trace;
            strongEvaluateTraced(trace);
            for (int us = 0; us < 2; us++)
                ASSERT_EQ(trace.terms[TERM_ROOKS][us], plainRookTerms(us)) << fen << " ply " << ply << " side " << us;
            const std::vector<Move> moves = legalMoves();
            if (moves.empty()) break;
            makeMove(moves[random() % moves.size()]);
        }
    }
}

struct NearDrawCase {
    const char* name;
    const char* fen;
    int bound;   // |score| at most this
};

const NearDrawCase NEAR_DRAWS[] = {
    {"LoneKnight", "4k3/8/8/8/8/8/8/3NK3 w - - 0 1", 0},
    {"LoneBishopAgainstPawns", "4k3/4p3/3p4/8/8/8/8/2B1K3 w - - 0 1", 40},
    {"TwoKnights", "4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1", 0},
    {"RookAgainstBishop", "4k3/8/8/3b4/8/8/8/R3K3 w - - 0 1", 40},
    {"RookAgainstKnight", "4k3/8/8/3n4/8/8/8/R3K3 w - - 0 1", 40},
    {"RookAndKnightAgainstRook", "4k3/8/8/3r4/8/8/8/RN2K3 w - - 0 1", 40},
};

class StrongNearDraws : public ::testing::TestWithParam<NearDrawCase> {};

TEST_P(StrongNearDraws, ScoreNearZeroForEitherSide) {
    const NearDrawCase& c = GetParam();
    EXPECT_LE(std::abs(strongFen(c.fen)), c.bound) << c.fen;
    EXPECT_LE(std::abs(strongFen(colourMirror(c.fen))), c.bound) << c.fen;
}

INSTANTIATE_TEST_SUITE_P(StrongEval, StrongNearDraws, ::testing::ValuesIn(NEAR_DRAWS),
                         [](const ::testing::TestParamInfo<NearDrawCase>& p) { return std::string(p.param.name); });

TEST(StrongEval, PawnlessWinsAreNotScaled) {
    // Queen against rook and rook against a bare king stay winning.
    EXPECT_GT(strongFen("4k3/8/8/3r4/8/8/8/Q3K3 w - - 0 1"), 200);
    EXPECT_GT(strongFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1"), 300);
}

TEST(StrongEval, OppositeBishopsScaleTheEndgameDown) {
    // The same pawns, bishops of one colour and of opposite colours.
    const EvalTrace same = traceFen("4k3/8/8/4b3/8/8/1PP2PPP/2B1K3 w - - 0 1");
    const EvalTrace opposite = traceFen("4k3/8/8/3b4/8/8/1PP2PPP/2B1K3 w - - 0 1");
    EXPECT_EQ(same.scale, SCALE_FULL);
    EXPECT_LT(opposite.scale, SCALE_FULL / 2);
    EXPECT_GT(same.whiteScore, 2 * opposite.whiteScore);
}

// One term's value for White, both phases summed as the score would weigh them at the
// position's phase.
int termFor(const char* fen, EvalTerm term, int side = SIDE_WHITE) {
    const EvalTrace t = traceFen(fen);
    const Score s = t.terms[term][side];
    return (mgOf(s) * t.phase + egOf(s) * (PHASE_FULL - t.phase)) / PHASE_FULL;
}

TEST(StrongEval, EachTermHasItsSign) {
    // A rook on an open file against one on a closed file.
    EXPECT_GT(termFor("4k3/pp4pp/8/8/8/8/PP4PP/3RK3 w - - 0 1", TERM_ROOKS),
              termFor("4k3/pp4pp/8/8/8/8/PP4PP/R3K3 w - - 0 1", TERM_ROOKS));
    // A castled king with its shield against one without.
    EXPECT_GT(termFor("r5k1/5ppp/8/8/8/8/5PPP/R2Q2K1 w - - 0 1", TERM_KING_SAFETY),
              termFor("r5k1/5ppp/8/8/8/8/PPP5/R2Q2K1 w - - 0 1", TERM_KING_SAFETY));
    // A passed pawn on the sixth rank against one on the third.
    EXPECT_GT(termFor("4k3/8/P7/8/8/8/8/4K3 w - - 0 1", TERM_PASSED),
              termFor("4k3/8/8/8/8/P7/8/4K3 w - - 0 1", TERM_PASSED));
    // A knight attacked by a pawn is a threat for the side of the pawn.
    EXPECT_GT(termFor("4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", TERM_THREATS), 0);
    // A knight on a protected outpost against one on its first rank.
    EXPECT_GT(termFor("4k3/p7/8/3N4/4P3/8/8/4K3 w - - 0 1", TERM_KNIGHTS), 0);
    // A knight with its eight squares against one in the corner.
    EXPECT_GT(termFor("4k3/p7/8/8/3N4/8/P7/4K3 w - - 0 1", TERM_MOBILITY),
              termFor("4k3/p7/8/8/8/8/P7/N3K3 w - - 0 1", TERM_MOBILITY));
    // A knight and a queen at the king, against the same pieces shut in far from it.
    EXPECT_LT(termFor("6k1/5ppp/5N2/6Q1/8/8/PP6/6K1 b - - 0 1", TERM_KING_SAFETY, SIDE_BLACK),
              termFor("6k1/5ppp/8/8/8/8/PP6/QN4K1 b - - 0 1", TERM_KING_SAFETY, SIDE_BLACK));
}

TEST(StrongWeights, EveryScoreBelongsToOneEntryInOrder) {
    size_t next = 0;
    int scores = 0;
    for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++) {
        EXPECT_EQ(strongWeightEntries[i].offset, next) << strongWeightEntries[i].name;
        next += strongWeightEntries[i].count * sizeof(Score);
        scores += strongWeightEntries[i].count;
    }
    EXPECT_EQ(scores, STRONG_WEIGHT_COUNT);
}

TEST(StrongWeights, TextRoundTripKeepsEveryWeight) {
    StrongWeights changed = STRONG_WEIGHTS_DEFAULT;
    for (int i = 0; i < STRONG_WEIGHT_COUNT; i++) *strongWeightAt(changed, i) = S(i - 100, 3 * i - 7);
    const std::string text = formatStrongWeights(changed);
    StrongWeights read = STRONG_WEIGHTS_DEFAULT;
    std::string error;
    ASSERT_TRUE(parseStrongWeights(text, read, error)) << error;
    for (int i = 0; i < STRONG_WEIGHT_COUNT; i++) EXPECT_EQ(*strongWeightAt(read, i), *strongWeightAt(changed, i)) << i;
}

TEST(StrongWeights, BadTextIsRefusedAndChangesNothing) {
    const std::string good = formatStrongWeights(STRONG_WEIGHTS_DEFAULT);
    const std::string bad[] = {
        "nosuchweight 1 2\n" + good,
        good.substr(0, good.find('\n') + 1),                            // most entries missing
        "tempo 1\n" + good,                                             // too few values
        "tempo 1 2 3\n" + good,                                         // too many
        "tempo 1 99999\n" + good,                                       // out of range
    };
    for (const std::string& text : bad) {
        StrongWeights w = STRONG_WEIGHTS_DEFAULT;
        w.tempo = S(1, 1);
        std::string error;
        EXPECT_FALSE(parseStrongWeights(text, w, error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(w.tempo, S(1, 1));
    }
}

TEST(StrongWeights, TheSourceTextNamesEveryEntry) {
    StrongWeights w = STRONG_WEIGHTS_DEFAULT;
    w.tempo = S(3, -4);
    w.material[1] = S(-270, 280);
    const std::string source = formatStrongWeightsSource(w);
    for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++)
        EXPECT_NE(source.find(std::string("/* ") + strongWeightEntries[i].name + " */"), std::string::npos);
    EXPECT_NE(source.find("/* tempo */ S(3, -4),\n"), std::string::npos);
    EXPECT_NE(source.find(", S(-270, 280), "), std::string::npos);
}

}  // namespace
