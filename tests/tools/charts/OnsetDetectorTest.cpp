/*
 * Lays short clicks at known times on quiet hiss and expects two ways of finding onsets to return
 * those times. The click tests render the same 4 s at several sample rates, so a result that
 * depended on the rate would show.
 */
#include "tools/charts/OnsetDetector.h"

#include "tools/charts/LoudnessRise.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <random>

namespace Vornhalt {
namespace {

/// Clicks, each a decaying tone, on a quiet bed of hiss, at that rate.
std::vector<float> ClicksOnHiss(std::span<const double> clicks, int rate, double seconds) {
    std::vector<float> mono(static_cast<std::size_t>(rate * seconds));
    // A fixed seed keeps the hiss the same from run to run.
    std::mt19937 random(7);
    std::normal_distribution<float> hiss(0, 0.01f);
    for (float& sample : mono)
        sample = hiss(random);
    // A click fills 1/20 s, so it has to begin at least that long before the sound ends. At 48000
    // Hz the click at 0.5 s covers samples 24000 to 26399.
    for (const double click : clicks)
        for (int i = 0; i < rate / 20; ++i)
            mono[static_cast<int>(click * rate) + i] += 0.5f *
                                                        std::sin(i * 3360.f / static_cast<float>(rate)) *
                                                        std::exp(-i * 60.f / static_cast<float>(rate));
    return mono;
}

TEST(OnsetDetector, FindsEveryClickOfAQuietBedWithinAFewMillisecondsAtAnyRate) {
    const std::vector<double> clicks{0.5, 0.75, 1.2, 2.0, 2.11, 3.3};
    for (const int rate : {22050, 32000, 44100, 48000, 96000}) {
        const std::vector<double> onsets = OnsetDetector::Find(ClicksOnHiss(clicks, rate, 4), rate);
        // The count rules out onsets beyond the clicks, which the share of clicks found does not
        // show.
        EXPECT_EQ(onsets.size(), clicks.size()) << rate;
        EXPECT_EQ(OnsetDetector::ShareNear(clicks, onsets, 0.006), 1)
            << rate << ": " << fmt::format("{}", fmt::join(onsets, " "));
    }
}

TEST(LoudnessRise, FindsEveryClickOfAQuietBedWithinAFewMillisecondsAtAnyRate) {
    const std::vector<double> clicks{0.5, 0.75, 1.2, 2.0, 2.11, 3.3};
    for (const int rate : {22050, 44100, 48000, 96000}) {
        const std::vector<double> onsets =
            LoudnessRise::Onsets(LoudnessRise::Strength(ClicksOnHiss(clicks, rate, 4), rate));
        EXPECT_EQ(onsets.size(), clicks.size()) << rate;
        EXPECT_EQ(OnsetDetector::ShareNear(clicks, onsets, 0.004), 1)
            << rate << ": " << fmt::format("{}", fmt::join(onsets, " "));
    }
}

TEST(OnsetDetector, FindsNothingInASoundShorterThanItsWindow) {
    // 100 samples at 48000 Hz last about 2 ms.
    EXPECT_TRUE(OnsetDetector::Find(std::vector<float>(100, 0.5f), 48000).empty());
}

} // namespace
} // namespace Vornhalt
