// The millisecond stopwatch over the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "util/platform.h"
#include "util/timer.h"

namespace {

// sleep_for blocks for at least the given time, possibly longer, so the tests put only lower
// bounds on a running stopwatch.
void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Seconds 12 and millis 345 give 12345; the cast comes first so that the product is formed in 64
// bits.
uint64_t readingOf(const ClockStamp& stamp) {
    return static_cast<uint64_t>(stamp.seconds) * 1000u + stamp.millis;
}

Timer staticTimer;   // static storage: every field 0, the stopped state

}  // namespace

TEST(Timer, StaticAndZeroedStopwatchesReadZero) {
    EXPECT_EQ(staticTimer.running, 0);
    EXPECT_EQ(staticTimer.elapsedMs(), 0u);

    // Automatic storage is not cleared as staticTimer's is, hence zero() before the first reading.
    Timer timer;
    timer.zero();
    EXPECT_EQ(timer.elapsedMs(), 0u);
    sleepMs(5);
    EXPECT_EQ(timer.elapsedMs(), 0u);
}

TEST(Timer, SecondStartKeepsTheFirstStartTime) {
    Timer timer;
    timer.zero();
    timer.start();
    uint64_t firstStart = timer.startMs;
    // Without this pause, a second start that wrongly took a new time could land on the same
    // millisecond and go unnoticed.
    sleepMs(30);
    timer.start();
    EXPECT_EQ(timer.startMs, firstStart);
    EXPECT_GE(timer.elapsedMs(), 30u);
}

TEST(Timer, ReadingIsTheDifferenceOfTwoClockRecords) {
    Timer timer;
    timer.zero();
    timer.start();
    EXPECT_EQ(timer.startMs, readingOf(timer.startStamp));
    sleepMs(20);
    // Read first, because the checks below compare currentMs and currentStamp as this call leaves
    // them.
    uint64_t elapsed = timer.elapsedMs();
    EXPECT_EQ(timer.currentMs, readingOf(timer.currentStamp));
    EXPECT_EQ(elapsed, timer.currentMs - timer.startMs);
    EXPECT_GE(elapsed, 20u);
}

TEST(Timer, ZeroStopsUntilTheNextStart) {
    Timer timer;
    timer.zero();
    timer.start();
    uint64_t oldStart = timer.startMs;
    sleepMs(20);
    ASSERT_GE(timer.elapsedMs(), 20u);
    timer.zero();
    EXPECT_EQ(timer.startMs, 0u);
    EXPECT_EQ(timer.elapsedMs(), 0u);
    timer.start();   // counts from the new start, not the old one
    EXPECT_GE(timer.startMs, oldStart + 20u);
}

TEST(Timer, ClockRecordIsSecondsSince1970AndMilliseconds) {
    ClockStamp stamp{};
    // Readings on both sides bracket the stamp, so a second turning over in between does no harm.
    std::time_t before = std::time(nullptr);
    platformClock(&stamp);
    std::time_t after = std::time(nullptr);
    EXPECT_GE(stamp.seconds, static_cast<int64_t>(before));
    EXPECT_LE(stamp.seconds, static_cast<int64_t>(after));
    EXPECT_LE(stamp.millis, 999);
}
