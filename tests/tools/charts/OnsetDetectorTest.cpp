#include "tools/charts/OnsetDetector.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <random>

namespace Vornhalt {
namespace {

TEST(OnsetDetector, FindsEveryClickOfAQuietBedWithinAFewMilliseconds) {
    constexpr int rate = 48000;
    std::vector<float> mono(rate * 4);
    std::mt19937 random(7);
    std::normal_distribution<float> hiss(0, 0.01f);
    for (float& sample : mono)
        sample = hiss(random);
    const std::vector<double> clicks{0.5, 0.75, 1.2, 2.0, 2.11, 3.3};
    for (const double click : clicks)
        for (int i = 0; i < rate / 20; ++i)
            mono[static_cast<int>(click * rate) + i] += 0.5f * std::sin(i * 0.07f) * std::exp(-i / 800.f);

    const std::vector<double> onsets = OnsetDetector::Find(mono, rate);
    EXPECT_EQ(onsets.size(), clicks.size());
    EXPECT_EQ(OnsetDetector::ShareNear(clicks, onsets, 0.004), 1)
        << fmt::format("{}", fmt::join(onsets, " "));
}

TEST(OnsetDetector, FindsNothingInASoundShorterThanItsWindow) {
    EXPECT_TRUE(OnsetDetector::Find(std::vector<float>(100, 0.5f), 48000).empty());
}

} // namespace
} // namespace Vornhalt
