// What the processor itself offers, asked the same way on every system: the platform layer
// of util/platform.h that does not depend on the operating system.
#include "util/platform.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#endif

bool platformHasPopcount() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_POPCNT) != 0;
#else
    return false;
#endif
}
