#include "eval/strongweights.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The initializer between the two marker lines is written by bench/texel_tune
// (formatStrongWeightsSource): one entry a line, in the order of StrongWeights.
const StrongWeights STRONG_WEIGHTS_DEFAULT = {
    // weights begin
    /* material */ {S(70, 95), S(280, 300), S(290, 310), S(450, 500), S(880, 950)},
    /* bishopPair */ S(20, 40),
    /* pawnDoubled */ S(-7, -15),
    /* pawnIsolated */ S(-8, -12),
    /* pawnBackward */ S(-6, -8),
    /* pawnSupported */ S(5, 4),
    /* pawnPhalanx */ S(4, 3),
    /* passedRank */ {S(0, 0), S(3, 8), S(5, 12), S(10, 20), S(25, 40), S(50, 70), S(80, 110), S(0, 0)},
    /* passedFreePath */ {S(0, 0), S(0, 0), S(0, 0), S(0, 5), S(0, 12), S(0, 25), S(0, 45), S(0, 0)},
    /* passedOwnKing */ S(0, -3),
    /* passedEnemyKing */ S(0, 5),
    /* rookBehindPasser */ S(10, 20),
    /* knightMobility */ {S(-32, -43), S(-28, -30), S(-8, -18), S(-4, -10), S(0, 0), S(5, 3), S(10, 6), S(12, 8), S(15, 10)},
    /* bishopMobility */ {S(-52, -56), S(-38, -38), S(-20, -28), S(-14, -20), S(-8, -15), S(-2, -6), S(0, 0), S(4, 2), S(4, 6), S(6, 10), S(13, 12), S(13, 16), S(18, 17), S(22, 22)},
    /* rookMobility */ {S(-34, -94), S(-18, -65), S(-12, -42), S(-10, -28), S(-7, -22), S(-6, -15), S(0, 0), S(4, 3), S(10, 10), S(10, 15), S(12, 22), S(14, 26), S(18, 27), S(20, 28), S(24, 30)},
    /* queenMobility */ {S(-50, -74), S(-40, -64), S(-28, -52), S(-28, -48), S(-23, -40), S(-19, -30), S(-16, -26), S(-10, -20), S(-8, -17), S(-6, -10), S(-2, -10), S(0, -4), S(0, 0), S(3, 4), S(4, 5), S(5, 6), S(6, 10), S(6, 12), S(10, 14), S(14, 15), S(14, 18), S(20, 26), S(21, 28), S(21, 31), S(23, 36), S(24, 39), S(26, 46), S(28, 50)},
    /* shieldNear */ S(9, 0),
    /* shieldFar */ S(4, 0),
    /* pawnStorm */ {S(0, 0), S(-5, 0), S(-20, 0), S(-12, 0), S(-6, 0), S(-2, 0), S(0, 0), S(0, 0)},
    /* kingOpenFile */ S(-20, 0),
    /* kingHalfOpenFile */ S(-10, 0),
    /* kingAttackUnits */ {S(2, 0), S(2, 0), S(3, 0), S(5, 0)},
    /* kingZoneAttack */ S(1, 0),
    /* kingSafeCheck */ {S(6, 0), S(4, 0), S(6, 0), S(5, 0)},
    /* kingDangerScale */ S(32, 8),
    /* rookOpenFile */ S(20, 10),
    /* rookHalfOpenFile */ S(8, 5),
    /* rookSeventh */ S(10, 20),
    /* knightOutpost */ S(15, 8),
    /* bishopOutpost */ S(8, 4),
    /* threatByPawn */ {S(0, 0), S(40, 45), S(40, 45), S(55, 40), S(50, 40)},
    /* threatByMinor */ {S(3, 15), S(20, 25), S(25, 30), S(40, 50), S(35, 60)},
    /* threatByRook */ {S(2, 15), S(15, 25), S(15, 25), S(0, 15), S(40, 40)},
    /* hanging */ S(25, 15),
    /* tempo */ S(10, 10),
    // weights end
};

StrongWeights strongWeights = STRONG_WEIGHTS_DEFAULT;

#define DRASK_WEIGHT(field) {#field, offsetof(StrongWeights, field), sizeof(StrongWeights::field) / sizeof(Score)}
const StrongWeightEntry strongWeightEntries[] = {
    DRASK_WEIGHT(material),        DRASK_WEIGHT(bishopPair),      DRASK_WEIGHT(pawnDoubled),
    DRASK_WEIGHT(pawnIsolated),    DRASK_WEIGHT(pawnBackward),    DRASK_WEIGHT(pawnSupported),
    DRASK_WEIGHT(pawnPhalanx),     DRASK_WEIGHT(passedRank),      DRASK_WEIGHT(passedFreePath),
    DRASK_WEIGHT(passedOwnKing),   DRASK_WEIGHT(passedEnemyKing), DRASK_WEIGHT(rookBehindPasser),
    DRASK_WEIGHT(knightMobility),  DRASK_WEIGHT(bishopMobility),  DRASK_WEIGHT(rookMobility),
    DRASK_WEIGHT(queenMobility),   DRASK_WEIGHT(shieldNear),      DRASK_WEIGHT(shieldFar),
    DRASK_WEIGHT(pawnStorm),       DRASK_WEIGHT(kingOpenFile),    DRASK_WEIGHT(kingHalfOpenFile),
    DRASK_WEIGHT(kingAttackUnits), DRASK_WEIGHT(kingZoneAttack),  DRASK_WEIGHT(kingSafeCheck),
    DRASK_WEIGHT(kingDangerScale), DRASK_WEIGHT(rookOpenFile),    DRASK_WEIGHT(rookHalfOpenFile),
    DRASK_WEIGHT(rookSeventh),     DRASK_WEIGHT(knightOutpost),   DRASK_WEIGHT(bishopOutpost),
    DRASK_WEIGHT(threatByPawn),    DRASK_WEIGHT(threatByMinor),   DRASK_WEIGHT(threatByRook),
    DRASK_WEIGHT(hanging),         DRASK_WEIGHT(tempo),
};
#undef DRASK_WEIGHT
const int STRONG_WEIGHT_ENTRY_COUNT = sizeof(strongWeightEntries) / sizeof(strongWeightEntries[0]);

namespace {

// Every Score of the struct belongs to exactly one entry, in order (a field left out of the
// table would be a weight no tuner sees; the unit tests check the cover).
const Score* firstOf(const StrongWeights& w, const StrongWeightEntry& e) {
    return reinterpret_cast<const Score*>(reinterpret_cast<const char*>(&w) + e.offset);
}

void appendPair(std::string& out, Score s, bool source) {
    char text[48];
    std::snprintf(text, sizeof text, source ? "S(%d, %d)" : " %d %d", mgOf(s), egOf(s));
    out += text;
}

}  // namespace

std::string formatStrongWeights(const StrongWeights& w) {
    std::string out;
    for (const StrongWeightEntry& e : strongWeightEntries) {
        out += e.name;
        const Score* first = firstOf(w, e);
        for (int i = 0; i < e.count; i++) appendPair(out, first[i], false);
        out += '\n';
    }
    return out;
}

std::string formatStrongWeightsSource(const StrongWeights& w) {
    std::string out;
    for (const StrongWeightEntry& e : strongWeightEntries) {
        out += "    /* ";
        out += e.name;
        out += " */ ";
        const Score* first = firstOf(w, e);
        if (e.count > 1) out += '{';
        for (int i = 0; i < e.count; i++) {
            if (i > 0) out += ", ";
            appendPair(out, first[i], true);
        }
        if (e.count > 1) out += '}';
        out += ",\n";
    }
    return out;
}

bool parseStrongWeights(const std::string& text, StrongWeights& w, std::string& error) {
    StrongWeights parsed = w;
    bool seen[sizeof(strongWeightEntries) / sizeof(strongWeightEntries[0])] = {};
    size_t at = 0;
    int line = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string row = text.substr(at, end - at);
        at = end + 1;
        line++;
        const size_t nameEnd = row.find(' ');
        if (row.empty()) continue;
        const std::string name = row.substr(0, nameEnd);
        int index = -1;
        for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++)
            if (name == strongWeightEntries[i].name) index = i;
        if (index < 0) {
            error = "line " + std::to_string(line) + ": unknown weight " + name;
            return false;
        }
        const StrongWeightEntry& e = strongWeightEntries[index];
        Score* first = const_cast<Score*>(firstOf(parsed, e));
        const char* cursor = row.c_str() + (nameEnd == std::string::npos ? row.size() : nameEnd);
        for (int i = 0; i < 2 * e.count; i++) {
            char* after = nullptr;
            const long value = std::strtol(cursor, &after, 10);
            if (after == cursor || value < -30000 || value > 30000) {
                error = "line " + std::to_string(line) + ": " + name + " needs " + std::to_string(2 * e.count) +
                        " values within +-30000";
                return false;
            }
            cursor = after;
            if (i % 2 == 0) first[i / 2] = S(static_cast<int>(value), 0);
            else first[i / 2] = S(mgOf(first[i / 2]), static_cast<int>(value));
        }
        while (*cursor == ' ') cursor++;
        if (*cursor != '\0') {
            error = "line " + std::to_string(line) + ": " + name + " has more than " + std::to_string(2 * e.count) +
                    " values";
            return false;
        }
        seen[index] = true;
    }
    for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++)
        if (!seen[i]) {
            error = std::string("missing weight ") + strongWeightEntries[i].name;
            return false;
        }
    w = parsed;
    return true;
}
