/*
 * Checks what a source plays against the time at which it plays it. The tests step time by hand,
 * play clips whose samples are a known function of time, and compare the recorded output and the
 * source's position with that function. Changes made to a source between steps are heard in the
 * sound of the following steps, so the order of setting, stepping and reading matters.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "support/SoundTest.h"

#include <numbers>

namespace {

using namespace Engine;
using Testing::SoundTest;

// About three steps of a 16-bit sample, which are 1/32768 each.
constexpr float grain = 1e-4f;

class Sources : public SoundTest {
protected:
    /// Its value tells its position: half of it.
    Ref<AudioClip> ramp = MakeClip(1, [](double time) { return time / 2; });
    // Constant, so that a sample heard divided by 0.4 is the gain, wherever in the clip it falls.
    Ref<AudioClip> level = MakeClip(1, [](double) { return 0.4; });
};

TEST_F(Sources, VolumePanAndMuteScaleTheVeryFirstSample) {
    const struct {
        float volume, pan;
        bool mute;
        float left, right;
    } cases[] = {{1, 0, false, 0.4f, 0.4f},     {0.5f, 0, false, 0.2f, 0.2f}, {3, -1, false, 0.4f, 0},
                 {1, 0.75f, false, 0.1f, 0.4f}, {1, 0, true, 0, 0},           {NAN, 0, false, 0, 0}};
    const auto source = SourceOf(level);
    for (const auto& [volume, pan, mute, left, right] : cases) {
        host.Sound().recording.clear();
        source->Play();
        // Set after Play but before the step, so the first sample must already have these values
        // rather than fade to them from the earlier ones.
        source->volume = volume;
        source->pan = pan;
        source->mute = mute;
        Step();
        EXPECT_NEAR(HeardAt(0).left, left, grain) << volume << " " << pan;
        EXPECT_NEAR(HeardAt(0).right, right, grain) << volume << " " << pan;
        source->Stop();
        // Lets the stopped voice end here, before the next case clears the recording and looks at
        // its first sample.
        Step();
    }
}

TEST_F(Sources, ThePositionIsWhatIsHeardThroughSeeksPitchesAndPauses) {
    const auto source = SourceOf(ramp);
    const auto expectAfterATenth = [&](double position) {
        RunFor(0.1);
        EXPECT_NEAR(source->Position(), position, 1e-6);
        EXPECT_NEAR(Heard().left, source->IsPlaying() ? position / 2 : 0, grain) << position;
    };
    source->SetPosition(0.5);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    expectAfterATenth(0.6);
    source->SetPosition(0.2);
    source->pitch = 1.5f;
    // A tenth of a second at pitch 1.5 covers 0.15 s of the clip: 0.2 + 0.15.
    expectAfterATenth(0.35);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    expectAfterATenth(0.35);
    source->UnPause();
    source->pitch = 1;
    // Sound goes on in real time while the game's time stands still.
    Time::SetScale(0);
    expectAfterATenth(0.45);
    // Play on a source that already plays starts it again from 0, unlike UnPause, which went on
    // from 0.35.
    source->Play();
    expectAfterATenth(0.1);
    source->SetPosition(0.95);
    // Only 0.05 s of the clip is left, so it ends within the run and the position goes back to 0.
    expectAfterATenth(0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, ALoopOfAnotherRateHasNoSeam) {
    // 200 Hz makes 50 whole periods in the 0.25 s clip, so its end meets its start and the plain
    // wave is what must be heard across each loop.
    const auto wave = [](double time) { return 0.5 * std::sin(2 * std::numbers::pi * 200 * time); };
    const auto source = SourceOf(MakeClip(0.25, wave, 44100));
    source->loop = true;
    source->Play();
    RunFor(0.6);
    // Two loops take 0.5 s of the 0.6.
    EXPECT_NEAR(source->Position(), 0.1, 1e-6);
    for (double frame = 2; frame < 0.6 * rate; ++frame)
        ASSERT_NEAR(HeardAt(frame / rate).left, wave(frame / rate), grain) << frame;
    source->loop = false;
    // Without the loop, the 0.15 s that remain of this round are played out and then the source
    // stops.
    RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, FadesPausesAndStopsDoNotClick) {
    const auto source = SourceOf(level);
    source->Play();
    // Each change gets three steps of its own. Destroying the owner comes last, as the source
    // can't be used after it.
    for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
             [] {}, [&] { source->volume = 0.25f; }, [&] { source->Pause(); }, [&] { source->UnPause(); },
             [&] { Destroy(source->Owner()); }}) {
        change();
        Step(3);
    }
    EXPECT_NEAR(HeardAt(0.09).left, 0.1, grain);
    EXPECT_EQ(Heard().left, 0);
    // A cut from 0.4 to 0 would show as one jump of 0.4; at 0.003 a frame it has to be spread over
    // at least 134 frames. The first frame is left out because it has none before it.
    for (double frame = 1; frame < 0.25 * rate; ++frame)
        ASSERT_NEAR(HeardAt(frame / rate).left, HeardAt((frame - 1) / rate).left, 0.003) << frame;
}

TEST_F(Sources, ScheduledAndDelayedStartsFallOnTheirFrame) {
    const auto scheduled = SourceOf(level), delayed = SourceOf(level), dropped = SourceOf(level);
    scheduled->PlayScheduled(AudioSystem::Current().Seconds() + 0.11);
    delayed->PlayDelayed(0.21f);
    dropped->PlayDelayed(0.15f);
    RunFor(0.1);
    // A scheduled source does not count as playing until its time comes, while a delayed one does
    // from the call on.
    EXPECT_FALSE(scheduled->IsPlaying());
    EXPECT_TRUE(delayed->IsPlaying());
    dropped->Stop();
    RunFor(0.2);
    EXPECT_TRUE(scheduled->IsPlaying());
    const struct {
        // The frame before each start still has the old level. At 0.15 the stopped source adds
        // nothing, and from 0.21 the other two sum to 0.8.
        double time, value;
    } cases[] = {{0.11 - 1.0 / rate, 0}, {0.11, 0.4}, {0.15, 0.4}, {0.21 - 1.0 / rate, 0.4}, {0.21, 0.8}};
    for (const auto& [time, value] : cases)
        EXPECT_NEAR(HeardAt(time).left, value, grain) << time;
}

TEST_F(Sources, OneShotsOverlapAndTheSumIsLimitedWithoutLosingItsShape) {
    const auto wave = [](double time) { return 0.8 * std::sin(2 * std::numbers::pi * 480 * time); };
    const auto source = SourceOf(nullptr);
    const auto clip = MakeClip(0.5, wave);
    for (int i = 0; i < 3; ++i)
        source->PlayOneShot(clip);
    RunFor(0.4);
    EXPECT_TRUE(source->IsPlaying());
    for (double frame = 0; frame < 0.4 * rate; ++frame)
        ASSERT_LT(std::abs(HeardAt(frame / rate).left), 1);
    // Three shots sum to a peak of 2.4, which is brought down to 0.98. The factor turns the 0.8
    // wave into one with that peak; a clipped sum would have flat tops and miss it.
    for (double frame = 100; frame < 0.4 * rate; ++frame)
        ASSERT_NEAR(HeardAt(frame / rate).left, wave(frame / rate) * 0.98 / 0.8, 0.01) << frame;
    RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, MoreVoicesThanCanBeHeardStillKeepTime) {
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 2100; ++i)
        sources.emplace_back(SourceOf(level))->Play();
    RunFor(0.1);
    // The last source started is the likeliest to go unheard, yet its position must move like that
    // of the others.
    EXPECT_NEAR(sources.back()->Position(), 0.1, 1e-6);
    for (const auto source : sources)
        source->Stop();
    RunFor(0.1);
    EXPECT_EQ(Heard().left, 0);
}

TEST_F(Sources, CatchUpUpdatesEachSeeTheirOwnMoment) {
    struct Watcher final : Component {
        void OnUpdate() override { seen.push_back(source->Position()); }
        Ref<AudioSource> source;
        std::vector<double> seen;
    };
    const auto watcher = Add<Watcher>();
    // Must be set before the first step, since OnUpdate reads it unchecked.
    watcher->source = SourceOf(ramp);
    watcher->source->Play();
    Step(1, 0.06);
    // One step of 0.06 s runs three updates, and each must see the position at its own time, not
    // the one at the end of the step.
    EXPECT_THAT(watcher->seen, testing::Pointwise(testing::DoubleNear(1e-6), {0.02, 0.04, 0.06}));
    Step(1, 0.7);
    EXPECT_NEAR(watcher->source->Position(), 0.76, 1e-6);
    EXPECT_NEAR(Heard().left, 0.38, grain);
}

TEST_F(Sources, ASpatialOneFollowsItsRolloff) {
    Add<AudioListener>()->Transform().SetPosition({0, 0, 375});
    const auto source = SourceOf(level);
    source->spatialBlend = Curve::Constant(1);
    source->Play();
    Step();
    // With the listener at z = 375, a quarter of the clip's 0.4 is left.
    EXPECT_NEAR(Heard().left, 0.1, grain);
}

TEST_F(Sources, TheListenerGivesTheLastSamplesAndTheirSpectrum) {
    constexpr int bin = 100;
    // The frequency is rate * bin / 2048. The 1024 values of the spectrum reach up to rate / 2, so
    // this falls on the middle of one of them.
    const auto source = SourceOf(
        MakeClip(1, [](double time) { return 0.5 * std::sin(std::numbers::pi * rate * bin / 1024 * time); }));
    // Makes the left half as loud as the right, so that a read of the wrong channel shows.
    source->pan = 0.5f;
    source->Play();
    std::vector<float> values(1024);
    // A later read in the same update, shorter and of the other channel, gives the end of the same frames.
    std::vector<float> last(100);
    // The output is kept in a ring of 16,384 frames: the first read runs across its end, within the first
    // update past it.
    const std::vector<Engine::StereoFrame>& heard = host.Sound().recording;
    for (const std::int64_t past : {16'384, 24'000}) {
        ASSERT_TRUE(RunUntil([&] { return std::ssize(heard) > past; }));
        AudioListener::ReadOutput(values, 0);
        AudioListener::ReadOutput(last, 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(values[i], heard[heard.size() - values.size() + i].left) << past << " " << i;
        for (std::size_t i = 0; i < last.size(); ++i)
            ASSERT_EQ(last[i], heard[heard.size() - last.size() + i].right) << past << " " << i;
    }

    AudioListener::ReadSpectrum(values, 1, SpectrumWindow::BlackmanHarris);
    EXPECT_EQ(std::ranges::max_element(values) - values.begin(), bin);
    // A sine's value is its amplitude, here the undiminished 0.5 of the right channel.
    EXPECT_NEAR(values[bin], 0.5, 0.001);
    EXPECT_LT(values[bin + 11], grain);
}

} // namespace
