#include "engine/host/SdlSound.h"
#include "support/SoundTest.h"

#include <SDL.h>
#include <future>

namespace {

using namespace Engine;

/// A device that asks for sound by its own clock, unevenly.
class PulledSound : public Testing::SoundTest {
protected:
    static constexpr int bufferFrames = 512;

    PulledSound() {
        host.Sound().isPulledByHand = true;
        Restart();
        const auto clip = MakeClip(20, [](double time) { return time / 40; });
        std::vector<float> all(20 * rate);
        // The hand-stepped clock would outrun the decoding thread.
        EXPECT_TRUE(clip->Load() && clip->ReadSamples(all));
        source = SourceOf(clip);
    }

    /// Gives how far the position moved.
    double RunFrame(double deviceSpeed) {
        const double before = source->Position();
        const double end = host.Now() + frameSeconds;
        for (; nextPull < end; nextPull += bufferFrames / (deviceSpeed * rate)) {
            host.WaitUntil(std::min(end, nextPull + 0.004 * (pullCount++ * 7 % 5) / 4));
            host.Sound().Pull(bufferFrames);
        }
        Step(1, end - host.Now());
        return source->Position() - before;
    }

    Ref<AudioSource> source;
    double nextPull = 0.05;
    int pullCount = 0;
};

TEST_F(PulledSound, ThePositionMovesEvenlyAndStaysWithADeviceWhoseCrystalIsOff) {
    source->Play();
    // 20 s of the clip at a device 100 ppm slow, asking unevenly: the clock has settled after a few seconds.
    for (int frame = 0; frame < 19 * 60; ++frame) {
        const double moved = RunFrame(1 - 100e-6);
        if (frame > 3 * 60) {
            ASSERT_NEAR(moved, frameSeconds, 0.00002) << frame;
            ASSERT_NEAR(source->Position() - 40 * Heard().left, 0.006, 0.012) << frame;
        }
    }
}

TEST_F(PulledSound, ADeviceThatStallsOrLosesTimeNeitherStopsNorRewindsThePosition) {
    source->Play();
    for (int frame = 0; frame < 12 * 60; ++frame) {
        // A stall of two seconds, after which the device asks as though it had not stopped. Then an underrun:
        // the device loses 60 ms and goes on where it stopped. The mix skips ahead each time.
        if (frame == 5 * 60)
            nextPull += 2;
        if (frame == 8 * 60)
            nextPull += 0.06;
        const double moved = RunFrame(1);
        // Once the clock has settled.
        if (frame > 3 * 60) {
            ASSERT_NEAR(moved, frameSeconds, 0.00002) << frame;
        }
    }
    EXPECT_NEAR(source->Position(), 40 * Heard().left, 0.025);
}

/// The headless host's stand-in for a device that plays on its own thread.
class DeviceOnItsOwn : public Testing::SoundTest {
protected:
    DeviceOnItsOwn() {
        host.Sound().playsOnItsOwn = true;
        Restart();
    }
};

TEST_F(DeviceOnItsOwn, PlaysOnThroughAStallAndThePositionFollowsIt) {
    const auto clip = MakeClip(20, [](double time) { return time / 40; });
    std::vector<float> all(20 * rate);
    // The hand-stepped clock would outrun the decoding thread.
    ASSERT_TRUE(clip->Load() && clip->ReadSamples(all));
    const auto source = SourceOf(clip);
    source->Play();
    RunFor(1);
    const std::size_t beforeStall = host.Sound().recording.size();
    Step(1, 2);
    // Heard without a gap while the game stood still, and the position is where the device got to.
    const auto& heard = host.Sound().recording;
    EXPECT_GE(heard.size() - beforeStall, static_cast<std::size_t>(2 * rate - HeadlessSound::bufferFrames));
    constexpr double sampleStep = 1.0 / (1 << 15);
    for (std::size_t frame = beforeStall + 1; frame < heard.size(); ++frame)
        ASSERT_NEAR(heard[frame].left - heard[frame - 1].left, sampleStep / 2, sampleStep * 0.6) << frame;
    EXPECT_NEAR(source->Position(), 40 * Heard().left, 0.025);
    EXPECT_NEAR(source->Position(), 3, 0.025);
}

TEST_F(DeviceOnItsOwn, ThePositionIsThatOfTheSoundLeavingTheDevice) {
    // Steep enough that a stored sample tells the time to a tenth of a millisecond.
    const auto clip = MakeClip(6, [](double time) { return time / 6; });
    std::vector<float> all(6 * rate);
    ASSERT_TRUE(clip->Load() && clip->ReadSamples(all));
    const auto source = SourceOf(clip);
    source->Play();
    // Each update comes as the device asks for a buffer, which it plays from then on. The clock takes a few
    // seconds to settle on the device's pace.
    constexpr int buffer = HeadlessSound::bufferFrames;
    Step(4 * rate / buffer, static_cast<double>(buffer) / rate);
    const auto& mixed = host.Sound().recording;
    for (int update = 0; update < 60; ++update) {
        Step(1, static_cast<double>(buffer) / rate);
        ASSERT_NEAR(source->Position(), 6 * mixed[mixed.size() - buffer].left, 0.0004) << update;
    }
    // Also while its loudness changes, as in a fade: here on the right only.
    for (int update = 0; update < 60; ++update) {
        source->pan = -0.01f * update;
        Step(1, static_cast<double>(buffer) / rate);
        ASSERT_NEAR(source->Position(), 6 * mixed[mixed.size() - buffer].left, 0.0004) << update;
    }
}

class SdlSoundDevice : public Testing::EngineTest {
protected:
    ~SdlSoundDevice() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static void UseDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }
};

TEST_F(SdlSoundDevice, AsksForSmallBuffersOrSaysThatThereIsNone) {
    std::promise<std::size_t> firstSize;
    std::once_flag once;
    const auto fill = [&](std::span<StereoFrame> frames) {
        std::call_once(once, [&] { firstSize.set_value(frames.size()); });
    };
    SdlSound sound;
    UseDriver("none at all");
    EXPECT_FALSE(sound.Open(fill));
    EXPECT_EQ(sound.QueuedFrames(), 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning), testing::ElementsAre(testing::HasSubstr("no sound device")));

    UseDriver("dummy");
    ASSERT_TRUE(sound.Open(fill));
    EXPECT_EQ(firstSize.get_future().get(), 512u);
    EXPECT_EQ(sound.QueuedFrames(), 512) << "What it plays out while it asks for more";
}

} // namespace
