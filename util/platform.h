#pragma once
// The few things that differ between operating systems.
#include <cstddef>
#include <cstdint>
#include "util/timer.h"

// Processor architecture code as the Windows system information reports it
// (0 x86, 6 IA64, 9 x64) and the number of logical processors.
void platformProcessorInfo(unsigned* architecture, unsigned* processors);

// Whether the processor has the population count instruction (x86: CPUID leaf 1, ECX bit
// 23); false on other processors and where it cannot be asked.
bool platformHasPopcount();

// Wall clock with millisecond resolution.
void platformClock(ClockStamp* stamp);

// Console: true when a key (a line, on a terminal that delivers by line) waits on
// standard input. Nothing is read.
bool platformKeyWaiting();

// Pipe: number of bytes waiting on standard input, without blocking; -1 when the
// question cannot be answered (standard input is not a pipe on Windows). A closed
// input reports 1 so that the reader sees the end of input.
long platformBytesWaiting();

// Ignore the interrupt signal.
void platformIgnoreInterrupt();

// Standard output into a file and back. saveStdout returns a duplicate of the
// console descriptor (or -1); restoreStdout puts it back and closes it.
int platformSaveStdout();
bool platformReopenStdout(const char* path, const char* mode);
void platformRestoreStdout(int saved);

// Zeroed memory for a large table probed at random: aligned to a cache line at least, and
// on large pages where the system offers them (one address translation covers far more of
// the table, so a probe seldom misses there as well). Null when refused; released only by
// platformFreeLarge.
void* platformAllocateLarge(size_t bytes);
void platformFreeLarge(void* memory);
