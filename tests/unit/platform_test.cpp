// The platform layer on this system: processor facts, the interrupt, waiting input on
// standard input, and standard output sent into a file and back.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "pipedstdin.h"
#include "testsupport.h"
#include "util/platform.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Platform, ArchitectureCodeIsTheOneThisBuildIsToldAndACountOfAtLeastOne) {
    unsigned architecture = 99, processors = 0;
    platformProcessorInfo(&architecture, &processors);
#if defined(__x86_64__) && !defined(__ILP32__)
    EXPECT_EQ(architecture, 9u);
#elif defined(__i386__)
    EXPECT_EQ(architecture, 0u);
#endif
    EXPECT_GE(processors, 1u);
}

TEST(Platform, InterruptIsIgnored) {
    platformIgnoreInterrupt();
    std::raise(SIGINT);
    SUCCEED();   // still running
    std::signal(SIGINT, SIG_DFL);
}

TEST(Platform, BytesWaitingOnAPipeAndItsEnd) {
    PipedStdin input;
    EXPECT_EQ(platformBytesWaiting(), 0);
    input.send("usermove e2e4\n");
    EXPECT_EQ(platformBytesWaiting(), 14);
    input.drain(14);
    EXPECT_EQ(platformBytesWaiting(), 0);
    input.send("go");
    input.endInput();
    EXPECT_EQ(platformBytesWaiting(), 2);
    input.drain(2);
    EXPECT_EQ(platformBytesWaiting(), 1);   // the end: one getc sees EOF
}

// A line waiting on a pipe interrupts like a key at the console; the end of the pipe
// does not, so a search is not cut short only because the input has ended.
TEST(Platform, LineWaitingOnAPipeIsAKeyPressItsEndIsNot) {
    PipedStdin input;
    EXPECT_FALSE(platformKeyWaiting());
    input.send("d\n");
    EXPECT_TRUE(platformKeyWaiting());
    input.drain(2);
    input.endInput();
    EXPECT_FALSE(platformKeyWaiting());
}

TEST(Platform, StandardOutputIntoAFileAndBack) {
    std::string path = testing::TempDir() + "platform_test.log";
    std::fflush(stdout);
    int saved = platformSaveStdout();
    ASSERT_GE(saved, 0);
    ASSERT_TRUE(platformReopenStdout(path.c_str(), "w"));
    std::printf("first\n");
    platformRestoreStdout(saved);

    saved = platformSaveStdout();
    ASSERT_TRUE(platformReopenStdout(path.c_str(), "a"));
    std::printf("second\n");
    platformRestoreStdout(saved);
    EXPECT_EQ(fileText(path), "first\nsecond\n");

    saved = platformSaveStdout();
    ASSERT_TRUE(platformReopenStdout(path.c_str(), "w"));
    std::printf("third\n");
    platformRestoreStdout(saved);
    EXPECT_EQ(fileText(path), "third\n");
}

TEST(Platform, FileThatCannotBeOpenedLeavesStandardOutputInPlace) {
    int saved = platformSaveStdout();
    ASSERT_GE(saved, 0);
    EXPECT_FALSE(platformReopenStdout("no-such-dir/x.log", "w"));
    platformRestoreStdout(saved);
    testing::internal::CaptureStdout();
    std::printf("still here\n");
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "still here\n");
}
