/*
 * Checks the size and the pixels of an image halved for the next mipmap, case by case against
 * values worked out by hand.
 */
#include "engine/render/texture/Mipmaps.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

TEST(Mipmaps, EachPixelIsTheLinearSampleAtItsCentre) {
    // With 5 pixels the new centres lie at 1.25 and 3.75, so the first is 0.25 * 0 + 0.75 * 40 =
    // 30. With 3 the centre falls on the middle pixel alone. Fractions go up: 127.5 gives 128, and
    // 0.25 gives 1.
    const struct {
        glm::ivec2 size;
        int channels;
        std::vector<std::uint8_t> pixels, halved;
        glm::ivec2 halvedSize;
    } cases[] = {
        {{2, 2}, 1, {0, 255, 255, 0}, {128}, {1, 1}},
        {{2, 2}, 1, {0, 1, 0, 0}, {1}, {1, 1}},
        {{2, 2},
         4,
         {10, 20, 30, 40, 30, 40, 50, 60, 50, 60, 70, 80, 70, 80, 90, 100},
         {40, 50, 60, 70},
         {1, 1}},
        {{4, 2}, 1, {0, 10, 20, 30, 40, 50, 60, 70}, {25, 45}, {2, 1}},
        {{3, 1}, 1, {0, 90, 180}, {90}, {1, 1}},
        {{5, 1}, 1, {0, 40, 80, 120, 160}, {30, 130}, {2, 1}},
        {{1, 4}, 1, {0, 100, 200, 250}, {50, 225}, {1, 2}},
    };
    for (const auto& [size, channels, pixels, halved, halvedSize] : cases) {
        EXPECT_EQ(HalvedSize(size), halvedSize) << size.x << "x" << size.y;
        EXPECT_EQ(HalvedPixels(pixels, size, channels), halved) << size.x << "x" << size.y;
    }
}

} // namespace
