#include "engine/audio/DeviceClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Engine::DeviceClock;

constexpr double rate = 48000;
constexpr int bufferFrames = 512;

/// A sound device that plays a buffer after another at its own pace and asks for each some time before it
/// plays it, a little late by an uneven few milliseconds, as a thread on a busy machine does.
class Device {
public:
    explicit Device(double framesPerSecond) : pace(framesPerSecond) {}

    /// Runs until `seconds`, calling `happen` with the device's time before each request, so that it can
    /// change how the device behaves.
    void RunUntil(double seconds, const std::function<void(double)>& happen = {}) {
        while (playsAt < seconds) {
            if (happen)
                happen(playsAt);
            const double asksAt = playsAt - asksAhead + 0.004 * ((requests++ * 7) % 5) / 4;
            const DeviceClock::Answer answer = clock.Request(asksAt, frontier, bufferFrames);
            silentCount += answer.isSilent;
            if (!answer.isSilent)
                frontier = answer.firstFrame + bufferFrames;
            blocks.push_back({playsAt, answer.isSilent ? -1.0 : static_cast<double>(answer.firstFrame)});
            playsAt += bufferFrames / pace;
        }
    }

    /// How far the clock, less the buffer that the device holds, is ahead of the frame that it plays at
    /// `seconds`, in seconds.
    double ClockAhead(double seconds) const {
        const auto block = std::ranges::upper_bound(blocks, seconds, {}, &Block::playsAt) - 1;
        const double heard = block->firstFrame + (seconds - block->playsAt) * pace;
        return (*clock.FrameAt(seconds) - bufferFrames - heard) / rate;
    }

    /// The widest and narrowest `ClockAhead` over a span, at each of its tenths of a second.
    std::pair<double, double> ClockAheadOver(double from, double to) const {
        double least = INFINITY, most = -INFINITY;
        for (double seconds = from; seconds < to; seconds += 0.1) {
            least = std::min(least, ClockAhead(seconds));
            most = std::max(most, ClockAhead(seconds));
        }
        return {least, most};
    }

    double Rate(double from, double to) const {
        return (*clock.FrameAt(to) - *clock.FrameAt(from)) / (to - from);
    }

    DeviceClock clock{rate, 0};
    double pace;
    /// How long before it plays a buffer the device asks for it.
    double asksAhead = 0.005;
    /// When it plays the next buffer.
    double playsAt = 0.05;
    std::int64_t frontier = 0;
    int silentCount = 0;

private:
    struct Block {
        double playsAt = 0;
        double firstFrame = 0; ///< Of the mix; below 0 for silence.
    };

    int requests = 0;
    std::vector<Block> blocks;
};

TEST(DeviceClock, KeepsTheNominalRateWhateverTheJitterOrTheBufferTakenAhead) {
    Device device(rate);
    // The device takes a buffer more ahead twice, as a sound server does now and then; it plays no sooner.
    device.RunUntil(300, [&](double seconds) {
        if (std::abs(seconds - 60) < 0.005 || std::abs(seconds - 150) < 0.005)
            device.asksAhead += bufferFrames / rate;
    });
    EXPECT_DOUBLE_EQ(device.Rate(3, 300), rate);
    const auto [least, most] = device.ClockAheadOver(3, 299);
    EXPECT_LT(most - least, 0.0002);
    EXPECT_LT(std::abs(least), 0.006) << "The clock settles where the requests fall";
    EXPECT_EQ(device.silentCount, 0);
}

TEST(DeviceClock, FollowsTheRateOfACrystalThatIsOffOnceItIsMeasured) {
    const struct { double ppm; } cases[] = {{60}, {-60}, {-400}, {30}};
    for (const auto [ppm] : cases) {
        Device device(rate * (1 + ppm * 1e-6));
        device.RunUntil(300);
        EXPECT_NEAR(device.clock.DeparturePpm(), ppm, 3) << ppm;
        // It drifts while the rate is being measured, and not once it is.
        const auto [least, most] = device.ClockAheadOver(3, 299);
        EXPECT_LT(most - least, std::max(0.002, std::abs(ppm) * 1e-6 * 25)) << ppm;
        const auto [leastLater, mostLater] = device.ClockAheadOver(100, 299);
        EXPECT_LT(mostLater - leastLater, 0.0003) << ppm;
    }
}

TEST(DeviceClock, SkipsTheMixByWhatADeviceLostAndPastALongStall) {
    const struct { double lostSeconds; } cases[] = {{0.004}, {0.03}, {0.09}, {1}};
    for (const auto [lost] : cases) {
        Device device(rate);
        device.RunUntil(60);
        const double before = device.ClockAhead(59);
        // An underrun: the device plays nothing for a while, then goes on where it stopped.
        device.playsAt += lost;
        device.RunUntil(120);
        EXPECT_NEAR(device.ClockAhead(119), before, 0.0003) << lost;
        EXPECT_NEAR(device.ClockAhead(62 + lost), before, 0.0003) << lost;
        EXPECT_DOUBLE_EQ(device.Rate(70, 120), rate) << lost;
    }
}

TEST(DeviceClock, KeepsToTheHostWithADeviceThatAsksTooFastAndGivesItSilence) {
    // Drivers that play into nothing sleep whole milliseconds for each buffer: 10 ms for 10.7.
    Device device(bufferFrames / 0.010);
    device.RunUntil(200);
    EXPECT_DOUBLE_EQ(device.Rate(3, 200), rate);
    EXPECT_EQ(device.clock.DeparturePpm(), 0);
    EXPECT_GT(device.silentCount, 0);
    // The mix stays just ahead of the clock, so that a sound played now is mixed soon.
    const double mixAhead = (device.frontier - *device.clock.FrameAt(200)) / rate;
    EXPECT_LT(mixAhead, DeviceClock::longestLeadSeconds + 2 * bufferFrames / rate);
}

} // namespace
