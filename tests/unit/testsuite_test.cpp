// The test-suite runner's log name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/testsuite.h"

namespace {

std::string logName(const char* input, int size = 88) {
    char out[128];
    std::memset(out, '#', sizeof out);
    testLogName(input, out, size);
    // Nothing may be written past the size given.
    for (int i = size; i < static_cast<int>(sizeof out); i++) EXPECT_EQ(out[i], '#') << "written at " << i;
    return out;
}

TEST(TestLogName, EverythingFromTheFirstDotBecomesLog) {
    const struct {
        const char* input;
        const char* log;
    } cases[] = {
        {"wac.epd", "wac.log"},
        {"tests.old.fen", "tests.log"},
        {"./wac.epd", ".log"},
        {"suites.d/wac.epd", "suites.log"},
        {"wac", "wac.log"},
        {"", ".log"},
        {"wac.", "wac.log"},
    };
    for (const auto& c : cases) EXPECT_EQ(logName(c.input), c.log) << c.input;
}

TEST(TestLogName, LongNamesKeepTheSuffix) {
    EXPECT_EQ(logName("abcdefghij", 8), "abc.log");
    EXPECT_EQ(logName("abcdefghij.epd", 8), "abc.log");
    EXPECT_EQ(logName("abc.epd", 8), "abc.log");
    EXPECT_EQ(logName("abcd.epd", 8), "abc.log");
    EXPECT_EQ(logName("abc", 5), ".log");
    // No room for the suffix: an empty name rather than part of one.
    EXPECT_EQ(logName("abc", 4), "");
    const std::string longest(79, 'w');
    EXPECT_EQ(logName(longest.c_str()), longest + ".log");
}

}  // namespace
