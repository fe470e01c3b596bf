#pragma once
// Millisecond stopwatch over the wall clock.
#include <cstdint>

// A raw wall-clock record: whole seconds since 1970-01-01 UTC and milliseconds within them.
struct ClockStamp {
    int64_t seconds;
    uint16_t millis;
};

struct Timer {
    uint64_t startMs;
    uint64_t currentMs;
    ClockStamp startStamp;
    ClockStamp currentStamp;
    int running;

    void zero();
    void start();           // no effect while running
    uint64_t elapsedMs();   // 0 when not running
};
