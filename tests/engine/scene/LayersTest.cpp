#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LayerMask, TakesTheLowFiveBitsOfALayerNumber) {
    // -1 is what a layer name that is not known stands for.
    const struct {
        int layer;
        std::uint32_t bits;
    } cases[] = {{0, 1u}, {5, 1u << 5}, {31, 1u << 31}, {-1, 1u << 31}, {32, 1u}, {-32, 1u}};
    for (const auto& [layer, bits] : cases) {
        EXPECT_EQ(LayerMask::Of(layer).bits, bits) << layer;
        EXPECT_TRUE(LayerMask{bits}.Contains(layer)) << layer;
    }
}

} // namespace
} // namespace Engine
