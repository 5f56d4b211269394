#include "engine/core/Memory.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Memory, CountsTouchedPagesAsResident) {
    constexpr std::int64_t mebibyte = 1024 * 1024;
    const std::int64_t before = Engine::Memory::Resident();
    const std::vector<char> block(64 * mebibyte, 1);
    EXPECT_GE(Engine::Memory::Resident() - before, 60 * mebibyte);
    EXPECT_GE(Engine::Memory::PeakResident(), 60 * mebibyte);
    EXPECT_EQ(block.back(), 1);
}
