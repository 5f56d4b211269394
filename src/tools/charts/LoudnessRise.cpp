#include "tools/charts/LoudnessRise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Vornhalt::LoudnessRise {
namespace {

/// The loudness of a hop is that of the sound in this many hops about it.
constexpr int windowHops = 2;
/// The rise is that from this many hops before.
constexpr int riseHops = 3;
/// Quieter than this many decibels under the loudest hop of a band is silence.
constexpr double rangeDecibels = 60;
/// The drum and the bass lie below this many hertz.
constexpr double lowsHertz = 150;
/// A peak is the largest within this many seconds on either side,
constexpr double pickSeconds = 0.03;
/// and stands above the median of this many seconds on either side by this share of the mean strength, and
/// by this many decibels at least: less is how loudness wavers in a steady noise.
constexpr double medianSeconds = 0.5;
constexpr double floorShare = 1.0;
constexpr double leastRiseDecibels = 6;
/// A rise reaches its peak this many seconds after the sound starts.
constexpr double peakLag = 0.0075;

/// The level in decibels of each hop of the sound, no lower than `rangeDecibels` under the loudest.
std::vector<double> Levels(std::span<const float> sound, int framesPerSecond) {
    const double hopFrames = hopSeconds * framesPerSecond;
    const auto hopCount = static_cast<std::size_t>(static_cast<double>(sound.size()) / hopFrames);
    const auto halfWindow = static_cast<std::ptrdiff_t>(std::lround(windowHops * hopFrames / 2));
    std::vector<double> levels(hopCount);
    for (std::size_t hop = 0; hop < hopCount; ++hop) {
        const auto middle = static_cast<std::ptrdiff_t>(std::llround(static_cast<double>(hop) * hopFrames));
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, middle - halfWindow);
        const std::ptrdiff_t to = std::min(std::ssize(sound), middle + halfWindow);
        double energy = 0;
        for (std::ptrdiff_t i = from; i < to; ++i)
            energy += static_cast<double>(sound[i]) * sound[i];
        levels[hop] =
            10 * std::log10(energy / static_cast<double>(std::max<std::ptrdiff_t>(1, to - from)) + 1e-20);
    }
    const double floor = levels.empty() ? 0 : std::ranges::max(levels) - rangeDecibels;
    for (double& level : levels)
        level = std::max(level, floor);
    return levels;
}

/// The sound with its highs raised by 6 dB an octave: the change from each frame to the next.
std::vector<float> Highs(std::span<const float> mono) {
    std::vector<float> highs(mono.size());
    std::adjacent_difference(mono.begin(), mono.end(), highs.begin());
    if (!highs.empty())
        highs.front() = 0;
    return highs;
}

/// The sound below about `lowsHertz`: the drum and the bass.
std::vector<float> Lows(std::span<const float> mono, int framesPerSecond) {
    const auto share = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * lowsHertz / framesPerSecond));
    std::vector<float> lows(mono.begin(), mono.end());
    for (int pass = 0; pass < 2; ++pass) {
        float last = 0;
        for (float& frame : lows)
            frame = last += share * (frame - last);
    }
    return lows;
}

/// The rise of each band's level over `riseHops`, summed.
std::vector<double> Rise(std::span<const std::vector<double>> bands) {
    std::vector<double> strength(bands.empty() ? 0 : bands.front().size());
    for (const std::vector<double>& levels : bands)
        for (std::size_t hop = riseHops; hop < levels.size(); ++hop)
            strength[hop] += std::max(0.0, levels[hop] - levels[hop - riseHops]);
    return strength;
}

} // namespace

std::vector<double> LowStrength(std::span<const float> mono, int framesPerSecond) {
    return Rise(std::array{Levels(Lows(mono, framesPerSecond), framesPerSecond)});
}

std::vector<double> Strength(std::span<const float> mono, int framesPerSecond) {
    return Rise(std::array{Levels(mono, framesPerSecond), Levels(Highs(mono), framesPerSecond)});
}

std::vector<double> Onsets(std::span<const double> strength) {
    std::vector<double> onsets;
    if (strength.empty())
        return onsets;
    const auto pick = static_cast<std::ptrdiff_t>(pickSeconds / hopSeconds);
    const auto around = static_cast<std::ptrdiff_t>(medianSeconds / hopSeconds);
    const double floor =
        std::max(leastRiseDecibels, floorShare * std::reduce(strength.begin(), strength.end()) /
                                        static_cast<double>(strength.size()));
    std::vector<double> nearby;
    for (std::ptrdiff_t i = 0; i < std::ssize(strength); ++i) {
        const auto within = [&](std::ptrdiff_t reach) {
            const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - reach);
            return strength.subspan(from, std::min(std::ssize(strength), i + reach + 1) - from);
        };
        if (strength[i] <= floor || strength[i] != std::ranges::max(within(pick)))
            continue;
        const std::span<const double> surrounding = within(around);
        nearby.assign(surrounding.begin(), surrounding.end());
        std::ranges::nth_element(nearby, nearby.begin() + std::ssize(nearby) / 2);
        if (strength[i] > nearby[nearby.size() / 2] + floor)
            onsets.push_back(static_cast<double>(i) * hopSeconds - peakLag);
    }
    return onsets;
}

double StrengthNear(std::span<const double> strength, double time, double reach) {
    const auto from = std::clamp<std::ptrdiff_t>(std::lround((time + peakLag - reach) / hopSeconds), 0,
                                                 std::ssize(strength));
    const auto to = std::clamp<std::ptrdiff_t>(std::lround((time + peakLag + reach) / hopSeconds) + 1, from,
                                               std::ssize(strength));
    return from == to ? 0 : *std::max_element(strength.begin() + from, strength.begin() + to);
}

} // namespace Vornhalt::LoudnessRise
