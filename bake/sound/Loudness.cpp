/*
 * Measures loudness and limits peaks. Measuring weights each side, averages the power in
 * overlapping blocks and then leaves out the quiet blocks. Limiting works out one gain for each
 * frame and smooths these gains in both directions before applying them.
 */
#include "bake/sound/Loudness.h"

#include <array>
#include <ranges>

namespace Bake {
namespace {

constexpr std::size_t hopFrames = sampleRate / 10;
constexpr std::size_t hopsPerBlock = 4;
constexpr double absoluteGate = -70;
constexpr double relativeGate = -10;

// Keeps two running values between samples, so each side of each filter stage needs its own
// instance.
struct Biquad {
    double operator()(double input) {
        const double output = b0 * input + first + noiseFloor.left;
        first = b1 * input - a1 * output + second;
        second = b2 * input - a2 * output;
        return output;
    }

    double b0, b1, b2, a1, a2;
    double first = 0, second = 0;
};

/// The standard's model of the ear for one side.
struct KWeighting {
    static_assert(sampleRate == 48000, "The coefficients are those for 48 kHz");

    double Power(float sample) {
        const double weighted = lowCut(shelf(sample));
        return weighted * weighted;
    }

    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad lowCut{1, -2, 1, -1.99004745483398, 0.99007225036621};
};

// Zero power gives minus infinity, which no gate lets through.
double ToLufs(double power) {
    return -0.691 + 10 * std::log10(power);
}

/// The mean power of each 400 ms, every 100 ms.
std::vector<double> BlockPowers(std::span<const Frame> audio) {
    // A last hop of less than 4800 frames is left out.
    std::vector<double> blocks(audio.size() / hopFrames);
    KWeighting left, right;
    for (std::size_t hop = 0; hop < blocks.size(); ++hop) {
        double sum = 0;
        for (const Frame frame : audio.subspan(hop * hopFrames, hopFrames))
            sum += left.Power(frame.left) + right.Power(frame.right);
        // A hop adds a quarter of its mean power to its own block and to the three before it: hop
        // 5 counts in blocks 5, 4, 3 and 2.
        for (std::size_t back = 0; back < hopsPerBlock && back <= hop; ++back)
            blocks[hop - back] += sum / (hopFrames * hopsPerBlock);
    }
    // The last three blocks lack hops and go: ten hops leave seven blocks, and fewer than four
    // leave none.
    blocks.resize(blocks.size() - std::min(blocks.size(), hopsPerBlock - 1));
    return blocks;
}

std::optional<double> LoudnessAbove(std::span<const double> powers, double gate) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (ToLufs(power) > gate) {
            sum += power;
            ++count;
        }
    }
    // Averages power, not decibels.
    return count > 0 ? std::optional(ToLufs(sum / count)) : std::nullopt;
}

/// Lets each dip in the gains fade away along the range.
void SpreadDips(auto&& gains, double seconds, int rounds) {
    const double remaining = std::exp(-1 / (seconds * sampleRate));
    double dip = 0;
    for (int round = 0; round < rounds; ++round) {
        for (float& gain : gains) {
            // Takes the deeper of this frame's dip and the fading earlier one, so a gain is not
            // raised above what its peak allows.
            dip = std::max(1.0 - gain, dip * remaining + noiseFloor.left);
            gain = static_cast<float>(1 - dip);
        }
    }
}

} // namespace

std::optional<double> MeasureLoudness(std::span<const Frame> audio) {
    const std::vector<double> powers = BlockPowers(audio);
    const std::optional<double> ungated = LoudnessAbove(powers, absoluteGate);
    // The second gate lies 10 below the first result but not under -70: -20 gives a gate of -30,
    // and -65 gives -70.
    return ungated ? LoudnessAbove(powers, std::max(absoluteGate, *ungated + relativeGate)) : std::nullopt;
}

void Limit(Audio& audio, float ceiling, bool loops) {
    constexpr double attackSeconds = 0.002;
    constexpr double releaseSeconds = 0.06;
    std::vector<float> gains(audio.size());
    for (std::size_t i = 0; i < audio.size(); ++i)
        gains[i] = ceiling / std::max(ceiling, audio[i].Peak());

    // The second round starts with the dip left over from the first, which carries it across the
    // seam of a loop.
    const int rounds = loops ? 2 : 1;
    // Running backwards lowers the gain ahead of a peak, so no delay is needed. The forward run
    // then shapes the recovery.
    SpreadDips(gains | std::views::reverse, attackSeconds, rounds);
    SpreadDips(gains, releaseSeconds, rounds);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] *= gains[i];
}

} // namespace Bake
