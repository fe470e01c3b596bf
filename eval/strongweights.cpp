/*
 * Holds the built-in weights, the live copy in strongWeights, and a table that maps each weight's
 * name to its place in the struct. The two formatters and the parser walk that table instead of
 * naming fields, so one entry there serves all three. Text goes out as a name followed by number
 * pairs and comes back through parseStrongWeights, which fills a private copy and hands it over
 * only when the whole text was good. The table's order must follow the struct's, because the
 * source formatter writes an initializer whose values are matched to fields by position.
 */
#include "eval/strongweights.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The initializer between the two marker lines is written by bench/texel_tune
// (formatStrongWeightsSource): one entry a line, in the order of StrongWeights.
const StrongWeights STRONG_WEIGHTS_DEFAULT = {
    // weights begin
    /* material */ {S(76, 80), S(332, 308), S(344, 329), S(469, 525), S(919, 958)},
    /* bishopPair */ S(36, 35),
    /* pawnDoubled */ S(-3, -1),
    /* pawnIsolated */ S(-3, -20),
    /* pawnBackward */ S(-8, -16),
    /* pawnSupported */ S(15, -2),
    /* pawnPhalanx */ S(6, 1),
    /* passedRank */ {S(0, 0), S(1, 28), S(8, 24), S(-7, 13), S(22, 21), S(56, 47), S(81, 85), S(0, 0)},
    /* passedFreePath */ {S(0, 0), S(-12, 9), S(-1, 2), S(-1, 21), S(-3, 28), S(5, 38), S(7, 48), S(0, 0)},
    /* passedOwnKing */ S(1, -6),
    /* passedEnemyKing */ S(-1, 12),
    /* rookBehindPasser */ S(9, 15),
    /* knightMobility */ {S(-31, -46), S(-10, -29), S(-2, -21), S(0, 1), S(6, 3), S(9, 13), S(14, 9), S(17, 9), S(23, -8)},
    /* bishopMobility */ {S(-19, -53), S(-23, -36), S(-13, -27), S(-11, -19), S(-6, -7), S(0, -4), S(2, -1), S(-3, 11), S(6, 5), S(7, 15), S(9, 11), S(14, 15), S(20, 15), S(21, 15)},
    /* rookMobility */ {S(-43, -97), S(-14, -56), S(-13, -30), S(-8, -13), S(-5, -15), S(-5, -10), S(-3, 4), S(3, 7), S(9, 10), S(15, 12), S(9, 21), S(17, 21), S(25, 21), S(26, 25), S(30, 21)},
    /* queenMobility */ {S(-50, -74), S(-25, -63), S(-25, -52), S(-21, -47), S(-21, -41), S(-16, -28), S(-14, -32), S(-7, -16), S(-4, -14), S(-1, -11), S(-1, -7), S(1, -1), S(0, 6), S(1, 11), S(1, 14), S(7, 18), S(8, 18), S(10, 17), S(12, 16), S(17, 18), S(14, 14), S(16, 14), S(18, 19), S(19, 22), S(20, 29), S(22, 33), S(25, 44), S(27, 48)},
    /* shieldNear */ S(5, 0),
    /* shieldFar */ S(2, 0),
    /* pawnStorm */ {S(0, 0), S(9, 0), S(-11, 0), S(-8, 0), S(0, 0), S(0, 0), S(-7, 0), S(0, 0)},
    /* kingOpenFile */ S(-27, 0),
    /* kingHalfOpenFile */ S(-7, 0),
    /* kingAttackUnits */ {S(3, 0), S(1, 0), S(-1, 0), S(3, 0)},
    /* kingZoneAttack */ S(2, 0),
    /* kingSafeCheck */ {S(4, 0), S(9, 0), S(8, 0), S(13, 0)},
    /* kingDangerScale */ S(32, 8),
    /* rookOpenFile */ S(27, 0),
    /* rookHalfOpenFile */ S(11, -4),
    /* rookSeventh */ S(9, 10),
    /* knightOutpost */ S(27, 13),
    /* bishopOutpost */ S(13, 3),
    /* threatByPawn */ {S(0, 0), S(40, 36), S(44, 46), S(50, 36), S(48, 37)},
    /* threatByMinor */ {S(-1, 18), S(11, 29), S(22, 23), S(38, 36), S(33, 58)},
    /* threatByRook */ {S(9, 21), S(25, 25), S(22, 17), S(0, 14), S(40, 39)},
    /* hanging */ S(10, 2),
    /* tempo */ S(14, 1),
    // weights end
};

// Defined after the defaults on purpose: within one source file, globals that need run-time
// initialization are set up in order of definition, so the copy finds its source filled.
StrongWeights strongWeights = STRONG_WEIGHTS_DEFAULT;

// The field's name becomes the text key, so renaming a field also changes the text format. The
// count is in Scores, not numbers: material gives "material", offset 0, count 5, while a single
// Score gives count 1.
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
// Computed here because the header declares the array without a size, so code that includes only
// the header cannot apply sizeof to it.
const int STRONG_WEIGHT_ENTRY_COUNT = sizeof(strongWeightEntries) / sizeof(strongWeightEntries[0]);

namespace {

// Every Score of the struct belongs to exactly one entry, in order (a field left out of the
// table would be a weight no tuner sees; the unit tests check the cover).
const Score* firstOf(const StrongWeights& w, const StrongWeightEntry& e) {
    // The offset is in bytes, so it is added to a char pointer before the cast back; added to a
    // Score pointer it would be multiplied by the size of a Score.
    return reinterpret_cast<const Score*>(reinterpret_cast<const char*>(&w) + e.offset);
}

// For S(36, 35) this appends "S(36, 35)" as source, or " 36 35" as plain text, whose leading space
// separates it from the name or the previous pair. Two ints of full width still fit the buffer.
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

// Braces appear only around entries of several Scores, and the comma after the last entry is legal
// in an initializer. The rows alone are returned, without the marker lines or the declaration
// around them.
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
    // Work goes into a copy, so any return of false leaves the caller's weights untouched.
    StrongWeights parsed = w;
    bool seen[sizeof(strongWeightEntries) / sizeof(strongWeightEntries[0])] = {};
    size_t at = 0;
    int line = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string row = text.substr(at, end - at);
        // When the last row has no newline, this steps past the end of the text and the loop stops
        // after that row.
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
        // A row holding only a name puts the cursor on the terminating null, so strtol converts
        // nothing and the row is refused for lacking values.
        const char* cursor = row.c_str() + (nameEnd == std::string::npos ? row.size() : nameEnd);
        // Two numbers per Score: material takes ten.
        for (int i = 0; i < 2 * e.count; i++) {
            char* after = nullptr;
            const long value = std::strtol(cursor, &after, 10);
            // strtol saturates on overflow, so an enormous number also fails the range test.
            if (after == cursor || value < -30000 || value > 30000) {
                error = "line " + std::to_string(line) + ": " + name + " needs " + std::to_string(2 * e.count) +
                        " values within +-30000";
                return false;
            }
            cursor = after;
            // The even number sets the middlegame half and clears the other; the odd one then
            // rebuilds the pair around it. "bishopPair 36 35" passes through S(36, 0) to S(36,
            // 35).
            if (i % 2 == 0) first[i / 2] = S(static_cast<int>(value), 0);
            else first[i / 2] = S(mgOf(first[i / 2]), static_cast<int>(value));
        }
        while (*cursor == ' ') cursor++;
        // Only trailing spaces are tolerated; an extra number or any other character refuses the
        // row.
        if (*cursor != '\0') {
            error = "line " + std::to_string(line) + ": " + name + " has more than " + std::to_string(2 * e.count) +
                    " values";
            return false;
        }
        // A name given twice is accepted, and its later row wins.
        seen[index] = true;
    }
    for (int i = 0; i < STRONG_WEIGHT_ENTRY_COUNT; i++)
        if (!seen[i]) {
            error = std::string("missing weight ") + strongWeightEntries[i].name;
            return false;
        }
    // The evaluation caches are not emptied here; a caller that parses into strongWeights must
    // call clearStrongPawnCache itself.
    w = parsed;
    return true;
}
