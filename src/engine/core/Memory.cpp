/*
 * Reads memory figures from the C library's allocator and the Linux kernel, and tunes how that
 * allocator returns memory to the system.
 */
#include "engine/core/Memory.h"

#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Engine::Memory {

Figures Current() {
    const struct mallinfo2 info = mallinfo2();
    const auto bytes = [](std::size_t value) { return static_cast<std::int64_t>(value); };
    return {
        .heapSize = bytes(info.arena),
        .heapUsed = bytes(info.uordblks),
        .allocated = bytes(info.uordblks + info.hblkhd),
        .reserved = bytes(info.arena + info.hblkhd),
        .unusedReserved = bytes(info.fordblks),
    };
}

std::int64_t Resident() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // These are counts of pages; if the file cannot be read they stay 0, and the result is 0.
    statm >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr std::int64_t kibibyte = 1024;
    // Linux gives this figure in kibibytes.
    return usage.ru_maxrss * kibibyte;
}

void GiveLargeBlocksBack() {
    // A fixed threshold also keeps the allocator from raising it each time a large block is freed.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

void ReleaseFree() {
    malloc_trim(0);
}

} // namespace Engine::Memory
