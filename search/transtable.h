#pragma once
// The strong search's transposition table: what the search learned about a position,
// found again by its key. Buckets of four 16-byte entries, one cache line each; its
// memory is taken when the size is set (or at the first probe of an unsized table),
// never while a search runs. The classic search does not use it.
#include <cstdint>
#include "board/move.h"

constexpr int MIN_TABLE_MB = 1;
constexpr int MAX_TABLE_MB = 1024;
constexpr int DEFAULT_TABLE_MB = 16;

// What the stored score says about the true one.
enum class Bound : uint8_t {
    NONE = 0,    // an empty entry
    UPPER = 1,   // the node failed low: the score is at most this
    LOWER = 2,   // the node failed high: at least this
    EXACT = 3,
};

//   check      the key's high 32 bits (its low bits chose the bucket)
//   move       the best move found, 0 for none
//   score      relative to the node: a mate counts its plies from here, not from the root
//   eval       the static evaluation, so that a hit need not evaluate again
//   depth      the remaining depth of the search that stored it
//   ageBound   bits 0-1 the Bound, bits 2-7 the search generation that stored it
struct TableEntry {
    uint32_t check;
    uint32_t move;
    int16_t score;
    int16_t eval;
    uint8_t depth;
    uint8_t ageBound;
    uint16_t unused;
};
static_assert(sizeof(TableEntry) == 16, "a table entry is 16 bytes");

constexpr int BUCKET_ENTRIES = 4;
struct TableBucket {
    TableEntry entries[BUCKET_ENTRIES];
};
static_assert(sizeof(TableBucket) == 64, "a bucket is one cache line");

// A hit, with its score made relative to the root again.
struct TableHit {
    Move move;
    int score;
    int eval;
    int depth;
    Bound bound;
};

// Scores beyond this are mates (evaluations stay below it).
constexpr int TABLE_MATE_THRESHOLD = 20000 - 64;

// Sets the size in megabytes (held to MIN_TABLE_MB..MAX_TABLE_MB) and takes the memory,
// emptied; false when the system refuses it (the table then keeps its previous size).
bool resizeTable(int megabytes);
// The buckets a table of the size takes (the size held to the bounds), and the bucket of
// a key in a table of that many: below the count for every key.
uint64_t bucketsForMegabytes(int megabytes);
inline uint64_t bucketIndex(uint64_t key, uint64_t count) {
    // count is at most 2^24, so the product fits 64 bits.
    return (static_cast<uint64_t>(static_cast<uint32_t>(key)) * count) >> 32;
}
// The size in force, in megabytes, and in buckets (0 before the memory is taken).
int tableMegabytes();
uint64_t tableBucketCount();
// Empties every entry and resets the generation.
void clearTable();
// Takes the memory if the size was never set; called before a search starts.
void ensureTable();
// A new search: entries of earlier ones become the first to be replaced.
void ageTable();

// The entry for the key, if one is stored; ply converts mate scores back.
bool probeTable(uint64_t key, int ply, TableHit* hit);
// Stores what the node found. A move of 0 keeps the move already stored for the key.
void storeTable(uint64_t key, int ply, Move move, int score, int eval, int depth, Bound bound);

// The table's memory as resizeTable took it: null and 0 before. Only transtable.cpp writes it.
struct TableMemory {
    TableBucket* buckets;
    uint64_t count;
};
extern TableMemory tableMemory;

// Asks the processor for the key's bucket ahead of its probe, so that the memory's latency
// overlaps the work between (called as soon as a child's key is known).
inline void prefetchTable(uint64_t key) {
    if (tableMemory.buckets) __builtin_prefetch(&tableMemory.buckets[bucketIndex(key, tableMemory.count)]);
}
