// The strong search's transposition table: what is stored comes back, bounds and mate
// scores as the search needs them, the replacement rule, clearing and every size.
#include <gtest/gtest.h>

#include "search/search.h"
#include "search/transtable.h"

namespace {

// Keys with the same low 32 bits share a bucket whatever the size; the high bits tell
// them apart.
uint64_t keyInBucket(uint32_t bucketBits, uint32_t check) { return static_cast<uint64_t>(check) << 32 | bucketBits; }

Move moveWord(uint32_t word) {
    Move m;
    m.moveInt = word;
    return m;
}

class TableTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(resizeTable(1)); }
    void TearDown() override { resizeTable(DEFAULT_TABLE_MB); }
};

}  // namespace

TEST_F(TableTest, StoredEntryComesBackWithEveryField) {
    const uint64_t key = 0x123456789ABCDEF0ULL;
    TableHit hit{};
    EXPECT_FALSE(probeTable(key, 0, &hit));
    storeTable(key, 3, moveWord(0x1234), -57, 21, 9, Bound::LOWER);
    ASSERT_TRUE(probeTable(key, 3, &hit));
    EXPECT_EQ(hit.move.moveInt, 0x1234u);
    EXPECT_EQ(hit.score, -57);
    EXPECT_EQ(hit.eval, 21);
    EXPECT_EQ(hit.depth, 9);
    EXPECT_EQ(hit.bound, Bound::LOWER);
    // Another key of the same bucket is not this one.
    EXPECT_FALSE(probeTable(keyInBucket(static_cast<uint32_t>(key), 0x11111111u), 3, &hit));
}

TEST_F(TableTest, EachBoundIsKept) {
    const Bound bounds[] = {Bound::UPPER, Bound::LOWER, Bound::EXACT};
    uint32_t n = 1;
    for (Bound bound : bounds) {
        const uint64_t key = keyInBucket(n * 0x9E3779B9u, n);
        storeTable(key, 0, Move{}, 100, 0, 4, bound);
        TableHit hit{};
        ASSERT_TRUE(probeTable(key, 0, &hit));
        EXPECT_EQ(hit.bound, bound);
        n++;
    }
}

// A mate found 5 plies below a node at ply 2 (mate at ply 7) is a mate 5 plies from the
// node: found again at ply 10 it is a mate at ply 15. Mated scores alike; other scores stay.
TEST_F(TableTest, MateScoresCountFromTheNode) {
    struct Case {
        int score, storedAt, probedAt, expected;
    };
    const Case cases[] = {
        {MATE_SCORE + 1 - 7, 2, 10, MATE_SCORE + 1 - 15},
        {MATE_SCORE + 1 - 7, 2, 2, MATE_SCORE + 1 - 7},
        {7 - MATE_SCORE - 1, 2, 10, 15 - MATE_SCORE - 1},
        {6 - MATE_SCORE - 1, 6, 0, 0 - MATE_SCORE - 1},
        {450, 2, 10, 450},
        {-450, 2, 10, -450},
    };
    uint32_t n = 1;
    for (const Case& c : cases) {
        const uint64_t key = keyInBucket(n * 0x7F4A7C15u, n);
        storeTable(key, c.storedAt, Move{}, c.score, 0, 5, Bound::EXACT);
        TableHit hit{};
        ASSERT_TRUE(probeTable(key, c.probedAt, &hit));
        EXPECT_EQ(hit.score, c.expected) << "stored " << c.score << " at ply " << c.storedAt;
        n++;
    }
}

TEST_F(TableTest, AStoreWithoutAMoveKeepsTheMoveOfTheKey) {
    const uint64_t key = keyInBucket(77, 5);
    storeTable(key, 0, moveWord(0xABC), 10, 0, 6, Bound::LOWER);
    storeTable(key, 0, Move{}, 5, 0, 7, Bound::UPPER);
    TableHit hit{};
    ASSERT_TRUE(probeTable(key, 0, &hit));
    EXPECT_EQ(hit.move.moveInt, 0xABCu);
    EXPECT_EQ(hit.bound, Bound::UPPER);
    EXPECT_EQ(hit.depth, 7);
}

// A full bucket gives up its shallowest entry; an entry of an earlier search goes before
// a deeper one of this search; a shallow bound does not overwrite a deep one of the key.
TEST_F(TableTest, ReplacementByDepthAndAge) {
    const uint32_t bucket = 12345;
    const int depths[BUCKET_ENTRIES] = {9, 3, 12, 7};
    for (int i = 0; i < BUCKET_ENTRIES; i++) storeTable(keyInBucket(bucket, 100 + i), 0, Move{}, i, 0, depths[i], Bound::EXACT);
    TableHit hit{};
    for (int i = 0; i < BUCKET_ENTRIES; i++) EXPECT_TRUE(probeTable(keyInBucket(bucket, 100 + i), 0, &hit));

    storeTable(keyInBucket(bucket, 200), 0, Move{}, 0, 0, 5, Bound::EXACT);
    EXPECT_FALSE(probeTable(keyInBucket(bucket, 101), 0, &hit)) << "depth 3 was the one to go";
    EXPECT_TRUE(probeTable(keyInBucket(bucket, 200), 0, &hit));

    // Two searches later, the entries not found again are old: the deepest of them goes
    // before the fresh shallow one.
    ageTable();
    ageTable();
    EXPECT_TRUE(probeTable(keyInBucket(bucket, 200), 0, &hit));   // found again: fresh
    EXPECT_TRUE(probeTable(keyInBucket(bucket, 100), 0, &hit));   // depth 9, fresh
    EXPECT_TRUE(probeTable(keyInBucket(bucket, 103), 0, &hit));   // depth 7, fresh
    storeTable(keyInBucket(bucket, 300), 0, Move{}, 0, 0, 1, Bound::EXACT);
    EXPECT_FALSE(probeTable(keyInBucket(bucket, 102), 0, &hit)) << "the old depth 12 was the one to go";
    EXPECT_TRUE(probeTable(keyInBucket(bucket, 200), 0, &hit));

    const uint64_t deep = keyInBucket(bucket, 100);
    storeTable(deep, 0, Move{}, 77, 0, 2, Bound::LOWER);
    ASSERT_TRUE(probeTable(deep, 0, &hit));
    EXPECT_EQ(hit.depth, 9);
    storeTable(deep, 0, Move{}, 78, 0, 2, Bound::EXACT);
    ASSERT_TRUE(probeTable(deep, 0, &hit));
    EXPECT_EQ(hit.depth, 2);
    EXPECT_EQ(hit.score, 78);
}

TEST_F(TableTest, ClearEmptiesEveryEntry) {
    for (uint32_t i = 0; i < 1000; i++) storeTable(keyInBucket(i * 2654435761u, i), 0, Move{}, 1, 0, 1, Bound::EXACT);
    clearTable();
    TableHit hit{};
    for (uint32_t i = 0; i < 1000; i++) EXPECT_FALSE(probeTable(keyInBucket(i * 2654435761u, i), 0, &hit));
}

// Every size from 1 to 1024 MB fills its megabytes with buckets, and every key's bucket
// is one of them (the lowest and highest key bits of a bucket index checked for each).
TEST_F(TableTest, EverySizeHasItsBucketsAndEveryKeyOneOfThem) {
    for (int mb = MIN_TABLE_MB; mb <= MAX_TABLE_MB; mb++) {
        const uint64_t count = bucketsForMegabytes(mb);
        ASSERT_EQ(count * sizeof(TableBucket), static_cast<uint64_t>(mb) * 1024 * 1024) << mb << " MB";
        ASSERT_EQ(bucketIndex(0, count), 0u);
        ASSERT_EQ(bucketIndex(0xFFFFFFFFu, count), count - 1) << mb << " MB";
        ASSERT_LT(bucketIndex(0x80000000u, count), count);
    }
    EXPECT_EQ(bucketsForMegabytes(0), bucketsForMegabytes(MIN_TABLE_MB));
    EXPECT_EQ(bucketsForMegabytes(5000), bucketsForMegabytes(MAX_TABLE_MB));
}

// Sizes at the bounds, around powers of two and between them: the memory is taken, the
// table starts empty, and the first and the last bucket are reached. Out-of-range sizes
// are held to the bounds.
TEST_F(TableTest, ResizeToSizesOfEveryKind) {
    const uint64_t first = keyInBucket(0, 1), last = keyInBucket(0xFFFFFFFFu, 2);
    const int sizes[] = {1, 2, 3, 5, 7, 16, 17, 100, 255, 256, 257, 511, 512, 513, 1000, 1023, 1024, 16};
    for (int mb : sizes) {
        ASSERT_TRUE(resizeTable(mb)) << mb << " MB";
        ASSERT_EQ(tableMegabytes(), mb);
        ASSERT_EQ(tableBucketCount(), bucketsForMegabytes(mb));
        TableHit hit{};
        ASSERT_FALSE(probeTable(first, 0, &hit)) << mb << " MB";
        ASSERT_FALSE(probeTable(last, 0, &hit)) << mb << " MB";
        storeTable(first, 0, Move{}, 1, 0, 1, Bound::EXACT);
        storeTable(last, 0, Move{}, 2, 0, 1, Bound::EXACT);
        ASSERT_TRUE(probeTable(first, 0, &hit));
        ASSERT_TRUE(probeTable(last, 0, &hit));
        EXPECT_EQ(hit.score, 2);
    }
    struct Held {
        int asked, held;
    };
    // Alternating, so that no size repeats: a repeated size only empties the table.
    const Held held[] = {{0, MIN_TABLE_MB}, {1025, MAX_TABLE_MB}, {-5, MIN_TABLE_MB}, {1 << 30, MAX_TABLE_MB}};
    for (const Held& h : held) {
        ASSERT_TRUE(resizeTable(h.asked));
        EXPECT_EQ(tableMegabytes(), h.held) << h.asked;
    }
}
