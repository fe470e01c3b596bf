// POSIX systems (Linux): the platform layer of util/platform.h.
#include "util/platform.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

void platformProcessorInfo(unsigned* architecture, unsigned* processors) {
    // The code the Windows system information reports to a process of this build:
    // a 32-bit x86 program is told x86 even on a 64-bit processor.
#if defined(__x86_64__) && !defined(__ILP32__)
    *architecture = 9;
#elif defined(__i386__) || defined(__x86_64__)
    *architecture = 0;
#elif defined(__ia64__)
    *architecture = 6;
#elif defined(__aarch64__)
    *architecture = 12;
#elif defined(__arm__)
    *architecture = 5;
#else
    *architecture = 0xFFFF;
#endif
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    *processors = count > 0 ? static_cast<unsigned>(count) : 1u;
}

void platformClock(ClockStamp* stamp) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    stamp->seconds = static_cast<int64_t>(now.tv_sec);
    stamp->millis = static_cast<uint16_t>(now.tv_nsec / 1000000);
}

namespace {

// Standard input has something for getc without blocking: data, or its end (a closed
// pipe, a file read to the end, a closed descriptor).
bool inputReady() {
    pollfd in{};
    in.fd = STDIN_FILENO;
    in.events = POLLIN;
    if (poll(&in, 1, 0) <= 0) return false;
    return (in.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

// What counts as a waiting key, by the kind of standard input:
// - a terminal: typed input, once a whole line has been typed (the terminal stays in its
//   normal line mode, so a key press counts when Enter is pressed);
// - a pipe or socket: a line, or part of one, that has arrived; the end of the pipe does
//   not count (the line reader finds it);
// - a regular file: never; a file is a script, not typing, and a scripted console session
//   then runs every search to its end.
// Standard input is unbuffered, so nothing read ahead hides in the stream.
bool platformKeyWaiting() {
    if (isatty(STDIN_FILENO)) return inputReady();
    struct stat status;
    if (fstat(STDIN_FILENO, &status) != 0) return false;
    if (!S_ISFIFO(status.st_mode) && !S_ISSOCK(status.st_mode)) return false;
    int count = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &count) == 0 && count > 0;
}

long platformBytesWaiting() {
    int count = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &count) == 0 && count > 0) return count;
    // Nothing counted: either nothing has arrived yet, or the input has ended. In the
    // second case one byte is reported so that the reader calls getc and sees EOF.
    return inputReady() ? 1 : 0;
}

void platformIgnoreInterrupt() {
    std::signal(SIGINT, SIG_IGN);
}

int platformSaveStdout() {
    std::fflush(stdout);
    return dup(STDOUT_FILENO);
}

// The file is put under the standard output descriptor; the stdout stream itself is
// never reopened, so it stays unbuffered and a file that cannot be opened leaves the
// console in place.
bool platformReopenStdout(const char* path, const char* mode) {
    std::FILE* file = std::fopen(path, mode);
    if (!file) return false;
    std::fflush(stdout);
    bool moved = dup2(fileno(file), STDOUT_FILENO) >= 0;
    std::fclose(file);
    return moved;
}

void platformRestoreStdout(int saved) {
    if (saved < 0) return;
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

void* platformAllocateLarge(size_t bytes) {
    // The size of a large page on x86: the memory is taken in whole ones, aligned to them.
    constexpr size_t LARGE_PAGE = 2 * 1024 * 1024;
    const size_t size = (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    if (size < bytes) return nullptr;
    void* memory = nullptr;
    if (posix_memalign(&memory, LARGE_PAGE, size) != 0) return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a hint: where the system has none to give, small pages serve.
    madvise(memory, size, MADV_HUGEPAGE);
#endif
    // Touched after the hint, so that the pages come large.
    std::memset(memory, 0, size);
    return memory;
}

void platformFreeLarge(void* memory) { std::free(memory); }
