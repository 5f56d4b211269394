/*
 * Compares the process's resident memory with blocks of known size, one still held and one already
 * freed.
 */
#include "engine/core/Memory.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Memory, CountsTouchedPagesAsResident) {
    constexpr std::int64_t mebibyte = 1024 * 1024;
    const std::int64_t before = Engine::Memory::Resident();
    // Writing the ones touches the pages; memory merely reserved would not count as resident.
    const std::vector<char> block(64 * mebibyte, 1);
    EXPECT_GE(Engine::Memory::Resident() - before, 60 * mebibyte);
    EXPECT_GE(Engine::Memory::PeakResident(), 60 * mebibyte);
    EXPECT_EQ(block.back(), 1);
}

TEST(Memory, AFreedLargeBlockIsGivenBackAtOnce) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer keeps freed blocks for a while, by its own allocator";
#endif
    constexpr std::int64_t mebibyte = 1024 * 1024;
    Engine::Memory::GiveLargeBlocksBack();
    // Freeing a larger block first would teach the allocator to keep blocks of this size.
    { const std::vector<char> larger(24 * mebibyte, 1); }
    const std::int64_t before = Engine::Memory::Resident();
    { const std::vector<char> block(8 * mebibyte, 1); }
    // A block that the allocator kept would add about 8 MiB, twice this bound.
    EXPECT_LT(Engine::Memory::Resident() - before, 4 * mebibyte);
}
