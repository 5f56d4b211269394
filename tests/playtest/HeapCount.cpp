#include "playtest/HeapCount.h"

#include <atomic>
#include <cstddef>

#ifndef __SANITIZE_ADDRESS__

// The C library's own allocator, under the names that it exports for programs that stand in front of it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// Every allocation of the program, operator new's among them, passes through these; freeing needs no count.
extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    Count();
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

} // extern "C"

std::optional<std::uint64_t> Playtest::HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

#else

std::optional<std::uint64_t> Playtest::HeapAllocations() {
    return std::nullopt;
}

#endif
