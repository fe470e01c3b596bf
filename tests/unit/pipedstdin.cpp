/*
 * Puts a pipe under descriptor 0 so that a test can feed input and count what is unread. The
 * constructor saves the old descriptor and the destructor puts it back; renew swaps in a new pipe
 * between them.
 */
#include "pipedstdin.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

PipedStdin::PipedStdin() {
    savedStdin = dup(STDIN_FILENO);
    EXPECT_GE(savedStdin, 0);
    // Reopened first, so that the buffering can still be set: no read has been made on it.
    EXPECT_NE(std::freopen("/dev/null", "rb", stdin), nullptr);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    renew();
}

PipedStdin::~PipedStdin() {
    endInput();
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    std::clearerr(stdin);
}

void PipedStdin::renew() {
    endInput();
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    EXPECT_GE(dup2(ends[0], STDIN_FILENO), 0);
    close(ends[0]);
    writeEnd = ends[1];
    std::clearerr(stdin);
}

void PipedStdin::send(const std::string& bytes) {
    // Nothing reads meanwhile, so more bytes than the pipe can hold would block here for good.
    EXPECT_EQ(write(writeEnd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void PipedStdin::endInput() {
    if (writeEnd >= 0) close(writeEnd);
    writeEnd = -1;
}

int PipedStdin::waiting() {
    int n = 0;
    ioctl(STDIN_FILENO, FIONREAD, &n);
    return n;
}

void PipedStdin::drain(size_t n) {
    char c;
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(read(STDIN_FILENO, &c, 1), 1);
}
