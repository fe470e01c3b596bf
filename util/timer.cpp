/*
 * Measures elapsed wall-clock milliseconds by subtracting the stamp saved at start from a fresh
 * one.
 */
#include "util/timer.h"

#include "util/platform.h"

namespace {

// Milliseconds since 1970 in 64-bit arithmetic in both builds.
uint64_t stampMs(const ClockStamp& stamp) {
    // 2 s and 5 ms give 2005.
    return static_cast<uint64_t>(stamp.seconds) * 1000u + stamp.millis;
}

}  // namespace

// Call before the first start(): Timer has no initializers, and start() tests running.
void Timer::zero() {
    running = 0;
    startMs = 0;
}

void Timer::start() {
    if (running) return;
    running = 1;
    platformClock(&startStamp);
    startMs = stampMs(startStamp);
}

uint64_t Timer::elapsedMs() {
    if (!running) return 0;
    platformClock(&currentStamp);
    currentMs = stampMs(currentStamp);
    return currentMs - startMs;
}
