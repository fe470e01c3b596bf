// The transposition table: a bucket per key, chosen by the key's low 32 bits scaled to
// the bucket count (any size works, not only powers of two), checked by its high bits.
#include "search/transtable.h"

#include <cstdint>
#include <cstring>
#include "util/platform.h"

TableMemory tableMemory = {nullptr, 0};

namespace {

constexpr uint64_t BYTES_PER_MB = 1024 * 1024;
constexpr int AGE_STEP = 4;      // the generation sits above the two bound bits
constexpr int AGE_CYCLE = 256;

int megabytes = DEFAULT_TABLE_MB;
uint8_t generation = 0;

// The memory under shorter names.
TableBucket*& buckets = tableMemory.buckets;
uint64_t& bucketCount = tableMemory.count;

// Zeroed memory for count buckets, each on a cache line of its own (a bucket across two
// lines costs two misses: calloc promises only 16-byte alignment); null when refused.
TableBucket* takeBuckets(uint64_t count) {
    return static_cast<TableBucket*>(platformAllocateLarge(static_cast<size_t>(count) * sizeof(TableBucket)));
}

inline TableBucket& bucketOf(uint64_t key) { return buckets[bucketIndex(key, bucketCount)]; }

inline uint32_t checkOf(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
inline Bound boundOf(const TableEntry& e) { return static_cast<Bound>(e.ageBound & 3); }

// Generations since the entry was stored, 0..63.
inline int ageOf(const TableEntry& e) { return ((generation - (e.ageBound & ~3)) & (AGE_CYCLE - 1)) / AGE_STEP; }

// A mate score counted from the root becomes one counted from the node, and back.
inline int toTableScore(int score, int ply) {
    if (score > TABLE_MATE_THRESHOLD) return score + ply;
    if (score < -TABLE_MATE_THRESHOLD) return score - ply;
    return score;
}
inline int fromTableScore(int score, int ply) {
    if (score > TABLE_MATE_THRESHOLD) return score - ply;
    if (score < -TABLE_MATE_THRESHOLD) return score + ply;
    return score;
}

}  // namespace

uint64_t bucketsForMegabytes(int mb) {
    if (mb < MIN_TABLE_MB) mb = MIN_TABLE_MB;
    if (mb > MAX_TABLE_MB) mb = MAX_TABLE_MB;
    return static_cast<uint64_t>(mb) * BYTES_PER_MB / sizeof(TableBucket);
}

bool resizeTable(int mb) {
    if (mb < MIN_TABLE_MB) mb = MIN_TABLE_MB;
    if (mb > MAX_TABLE_MB) mb = MAX_TABLE_MB;
    const uint64_t count = bucketsForMegabytes(mb);
    if (buckets && count == bucketCount) {
        clearTable();
        return true;
    }
    // The old memory goes first: two large tables need not fit at once.
    platformFreeLarge(buckets);
    buckets = nullptr;
    bucketCount = 0;
    TableBucket* memory = takeBuckets(count);
    if (!memory && megabytes != mb) {
        // Refused: back to the size in force before.
        const uint64_t previous = bucketsForMegabytes(megabytes);
        memory = takeBuckets(previous);
        if (memory) {
            buckets = memory;
            bucketCount = previous;
        }
        generation = 0;
        return false;
    }
    if (!memory) return false;
    buckets = memory;
    bucketCount = count;
    megabytes = mb;
    generation = 0;
    return true;
}

int tableMegabytes() { return megabytes; }
uint64_t tableBucketCount() { return bucketCount; }

void clearTable() {
    if (buckets) std::memset(static_cast<void*>(buckets), 0, static_cast<size_t>(bucketCount) * sizeof(TableBucket));
    generation = 0;
}

void ensureTable() {
    if (!buckets) resizeTable(megabytes);
}

void ageTable() { generation = static_cast<uint8_t>(generation + AGE_STEP); }

bool probeTable(uint64_t key, int ply, TableHit* hit) {
    if (!buckets) return false;
    const uint32_t check = checkOf(key);
    for (TableEntry& e : bucketOf(key).entries) {
        if (e.check != check || boundOf(e) == Bound::NONE) continue;
        // Found again: the entry belongs to this search too.
        e.ageBound = static_cast<uint8_t>((e.ageBound & 3) | generation);
        hit->move.moveInt = e.move;
        hit->score = fromTableScore(e.score, ply);
        hit->eval = e.eval;
        hit->depth = e.depth;
        hit->bound = boundOf(e);
        return true;
    }
    return false;
}

void storeTable(uint64_t key, int ply, Move move, int score, int eval, int depth, Bound bound) {
    if (!buckets) return;
    const uint32_t check = checkOf(key);
    TableBucket& bucket = bucketOf(key);
    // The key's own entry if it has one; else the one worth least: empty first, then the
    // shallowest, an entry of an older search counting as AGE_WEIGHT plies shallower per
    // generation.
    constexpr int AGE_WEIGHT = 8;
    TableEntry* target = &bucket.entries[0];
    int worth = 1 << 30;
    for (TableEntry& e : bucket.entries) {
        if (e.check == check && boundOf(e) != Bound::NONE) {
            target = &e;
            break;
        }
        const int w = boundOf(e) == Bound::NONE ? -(1 << 20) : e.depth - AGE_WEIGHT * ageOf(e);
        if (w < worth) {
            worth = w;
            target = &e;
        }
    }
    // A shallower result for the same key replaces a deeper one only when it is exact or
    // the old one is from an earlier search: a re-search must not forget a deep bound.
    if (target->check == check && boundOf(*target) != Bound::NONE && bound != Bound::EXACT &&
        depth + 3 < target->depth && ageOf(*target) == 0) {
        if (move.moveInt != 0) target->move = move.moveInt;
        return;
    }
    if (move.moveInt != 0 || target->check != check) target->move = move.moveInt;
    target->check = check;
    target->score = static_cast<int16_t>(toTableScore(score, ply));
    target->eval = static_cast<int16_t>(eval);
    target->depth = static_cast<uint8_t>(depth < 0 ? 0 : (depth > 255 ? 255 : depth));
    target->ageBound = static_cast<uint8_t>(generation | static_cast<uint8_t>(bound));
}
