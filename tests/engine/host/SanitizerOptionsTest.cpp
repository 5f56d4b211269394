#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
/// The library's thread-local block, which the C library takes from the heap at this thread's first use of
/// it, made to come where the allocator's header before it starts a page. The allocator hands out blocks of
/// one size slot after slot, so two taken in a row show where the next one comes.
void* ThreadLocalBlockAtAPageStart(void* (*threadLocalBlock)()) {
    constexpr std::size_t blockSize = 24; // as large as the library's
    constexpr std::uintptr_t slotSize = 48;
    constexpr std::uintptr_t headerSize = 16;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<void*> taken;
    taken.reserve(100000);
    void* block = nullptr;
    while (!block && taken.size() + 2 <= taken.capacity()) {
        const auto first = reinterpret_cast<std::uintptr_t>(taken.emplace_back(std::malloc(blockSize)));
        const auto second = reinterpret_cast<std::uintptr_t>(taken.emplace_back(std::malloc(blockSize)));
        const std::uintptr_t next = second + (second - first);
        if ((second - first == slotSize || first - second == slotSize) && next % pageSize == headerSize)
            block = threadLocalBlock();
    }
    for (void* each : taken)
        std::free(each);
    return block;
}
#endif

TEST(SanitizerOptions, TheLeakCheckReadsALoadedLibrarysThreadLocalBlockThatStartsAPage) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Only the build with the address sanitizer checks for leaks";
#else
    void* library = dlopen(THREAD_LOCAL_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    const auto threadLocalBlock = reinterpret_cast<void* (*)()>(dlsym(library, "ThreadLocalBlock"));
    ASSERT_TRUE(threadLocalBlock);
    // A thread of its own is given a block of its own, also when the test is repeated. Where the allocator
    // takes a new batch of slots just then, the block lands elsewhere, and another thread tries again.
    constexpr int tries = 20;
    bool isAtAPageStart = false;
    int leakCheck = -1;
    for (int tried = 0; tried < tries && !isAtAPageStart; ++tried) {
        std::thread([&] {
            const void* block = ThreadLocalBlockAtAPageStart(threadLocalBlock);
            isAtAPageStart = block && reinterpret_cast<std::uintptr_t>(block) % sysconf(_SC_PAGESIZE) == 16;
            if (isAtAPageStart)
                leakCheck = __lsan_do_recoverable_leak_check();
        }).join();
    }
    ASSERT_TRUE(isAtAPageStart) << "The library's block never came to a page's start in " << tries
                                << " threads";
    EXPECT_EQ(leakCheck, 0);
#endif
}

} // namespace
