// Windows: the platform layer of util/platform.h.
#include "util/platform.h"

#include <windows.h>
#include <conio.h>
#include <io.h>
#include <sys/timeb.h>

#include <csignal>
#include <cstdio>

void platformProcessorInfo(unsigned* architecture, unsigned* processors) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    *architecture = info.wProcessorArchitecture;
    *processors = info.dwNumberOfProcessors;
}

void platformClock(ClockStamp* stamp) {
#if defined(_WIN64)
    __timeb64 now;
    _ftime64(&now);
#else
    _timeb now;
    _ftime(&now);
#endif
    stamp->seconds = static_cast<int64_t>(now.time);
    stamp->millis = static_cast<uint16_t>(now.millitm);
}

bool platformKeyWaiting() {
    return _kbhit() != 0;
}

long platformBytesWaiting() {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD waiting = 0;
    if (!PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr)) {
        // The writer has closed the pipe: one byte lets the reader's getc see EOF.
        // Any other failure (not a pipe, or a pipe the system cannot peek) is no input.
        return GetLastError() == ERROR_BROKEN_PIPE ? 1 : -1;
    }
    return static_cast<long>(waiting);
}

void platformIgnoreInterrupt() {
    std::signal(SIGINT, SIG_IGN);
}

int platformSaveStdout() {
    std::fflush(stdout);
    return _dup(_fileno(stdout));
}

bool platformReopenStdout(const char* path, const char* mode) {
    // freopen closes standard output even when the new file cannot be opened, so the
    // file is tried first and the console stays in place when it fails.
    std::FILE* probe = std::fopen(path, mode);
    if (!probe) return false;
    std::fclose(probe);
    std::fflush(stdout);
    if (!std::freopen(path, mode, stdout)) return false;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return true;
}

void platformRestoreStdout(int saved) {
    if (saved < 0) return;
    std::fflush(stdout);
    _dup2(saved, _fileno(stdout));
    _close(saved);
}

// Committed pages come zeroed and aligned to 64 kB. Large pages would need a privilege
// that an ordinary account lacks, so small ones serve.
void* platformAllocateLarge(size_t bytes) { return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE); }

void platformFreeLarge(void* memory) {
    if (memory) VirtualFree(memory, 0, MEM_RELEASE);
}
