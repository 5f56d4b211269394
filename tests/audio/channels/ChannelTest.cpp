/*
 * Plays clips of a steady level on the music and effects channels and on menu music, lets time
 * run, and reads the left side of the mixed output. Since a clip's level is constant, the level
 * heard is the product of clip level, fade and volume, and sounds that play together add up. The
 * source tests also follow each source between the channel's in-use and free lists, with its
 * owner's name as a second sign of where it is. Clips are made in memory, except in the reference
 * test, which builds a wave file byte by byte and loads it from content.
 */
#include "audio/channels/Audio.h"
#include "audio/channels/AudioSetting.h"
#include "audio/channels/MenuMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/SoundTest.h"

namespace Vornhalt::Audio {
namespace {

class ChannelTest : public Testing::SoundTest {
public:
    /// A steady level, which the mixer passes as it is.
    static Ref<Engine::AudioClip> Level(double seconds, float level) {
        return MakeClip(seconds, [level](double) { return level; });
    }

    float HeardLeft() { return Heard().left; }
};

TEST_F(ChannelTest, CrossfadesTheMusicInTheMixedSound) {
    // The music is heard at 0.6 of its clip's level, so each expected value carries that factor.
    // Halfway through the first fade this gives 0.6 * 0.5 * 0.5 = 0.15, and 0.3 once the fade is
    // over.
    Channel& music = Music();
    const auto first = Level(10, 0.5f);
    const auto second = Level(10, 0.25f);
    music.Crossfade(first, 1, 1);
    RunFor(0.5);
    EXPECT_NEAR(HeardLeft(), 0.6f * 0.5f * 0.5f, 0.02f);
    RunFor(0.6);
    EXPECT_NEAR(HeardLeft(), 0.6f * 0.5f, 0.01f);

    // Halfway, the first is at half its volume and the second at half of its own.
    music.Crossfade(second, 1, 1);
    RunFor(0.5);
    EXPECT_NEAR(HeardLeft(), 0.6f * (0.5f * 0.5f + 0.25f * 0.5f), 0.02f);
    RunFor(0.6);
    EXPECT_NEAR(HeardLeft(), 0.6f * 0.25f, 0.01f);
    // The faded-out source must have gone back to the free list and been renamed, leaving the
    // second clip's source alone in use.
    ASSERT_EQ(music.InUse().size(), 1u);
    EXPECT_EQ(music.InUse()[0]->Clip(), second);
    EXPECT_EQ(music.Free().size(), 1u);
    EXPECT_EQ(music.Free()[0]->Owner().Name(), "AudioSource[Music] Free");

    // To the clip it holds, the main source fades instead of another starting.
    music.Crossfade(second, 0, 0.5f);
    // The fade time is 0, so two updates are enough to reach the new volume of 0.5: 0.6 * 0.5 *
    // 0.25 = 0.075.
    Step(2);
    EXPECT_EQ(music.InUse().size(), 1u);
    EXPECT_NEAR(HeardLeft(), 0.6f * 0.5f * 0.25f, 0.01f);
}

TEST_F(ChannelTest, ASourceFadedOutAndStoppedIsFreeOnceAndGoesToOneSound) {
    Channel& effects = Effects();
    effects.Play(Level(0.5, 0.5f));
    effects.Play(Level(0.5, 0.5f));
    Step();
    // The 0.2 s fade ends before the 0.5 s clips would, and the run of 1 s covers both moments. A
    // source that was returned at each of them would be in the free list twice.
    effects.FadeOutAndReturnActive(0.2f);
    RunFor(1);
    EXPECT_TRUE(effects.InUse().empty());
    ASSERT_EQ(effects.Free().size(), 2u);
    EXPECT_NE(effects.Free()[0], effects.Free()[1]);

    // Two sources are free, so the third sound needs one more. A source handed out twice would
    // lose a sound, and the sum 0.1 + 0.2 + 0.3 = 0.6 would not be reached.
    const auto a = effects.Play(Level(5, 0.1f));
    const auto b = effects.Play(Level(5, 0.2f));
    const auto c = effects.Play(Level(5, 0.3f));
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    RunFor(0.2);
    EXPECT_NEAR(HeardLeft(), 0.6f, 0.01f);
}

TEST_F(ChannelTest, AFadeOfASoundThatEndedFirstLeavesTheNextSoundOnItsSourceAlone) {
    Channel& effects = Effects();
    effects.Play(Level(0.1, 0.5f));
    Step();
    // The fade takes 1 s but the clip lasts 0.1 s, so the source is free again while most of the
    // fade is still to come.
    effects.FadeOutAndReturnActive(1);
    RunFor(0.3);
    ASSERT_TRUE(effects.InUse().empty());

    const auto next = effects.Play(Level(5, 0.25f));
    // This outlasts what was left of the old fade. Had it gone on, it would have lowered or
    // stopped the new sound, which must still be at its full 0.25.
    RunFor(1.5);
    EXPECT_NEAR(HeardLeft(), 0.25f, 0.01f);
    ASSERT_EQ(effects.InUse().size(), 1u);
    EXPECT_EQ(effects.InUse()[0], next);
}

TEST_F(ChannelTest, ASourceThatStopsIsFreeAtTheEndOfThatUpdate) {
    Channel& music = Music();
    const auto source = music.Play(Level(0.1, 0.5f));
    RunFor(0.05);
    EXPECT_EQ(source->Owner().Name(), "AudioSource[Music]");
    RunFor(0.2);
    EXPECT_EQ(source->Owner().Name(), "AudioSource[Music] Free");
    EXPECT_EQ(music.Free().size(), 1u);
}

TEST_F(ChannelTest, ASettingPlaysOnTheEffectsAtItsOwnVolume) {
    const auto setting = Engine::CreateAsset<AudioSetting>();
    setting->Clips = {Level(5, 0.5f)};
    // With low and high equal, the volume and the pitch are fixed whatever is picked between them.
    // The level heard is then clip 0.5 * setting 0.4 * the 0.5 passed to Play = 0.1.
    setting->VolumeLow = setting->VolumeHigh = 0.4f;
    setting->PitchLow = setting->PitchHigh = 1;
    const auto source = setting->Play(nullptr, nullptr, 0, 0.5f);
    EXPECT_EQ(source, Effects().InUse().back());
    RunFor(0.2);
    EXPECT_NEAR(HeardLeft(), 0.5f * 0.4f * 0.5f, 0.005f);
}

/// Sixteen-bit mono samples of a steady level, as a wave file.
std::string WaveFile(int frames, std::int16_t level) {
    // The four dots hold the place of the RIFF size, which is known only when the samples are in.
    std::string file = "RIFF....WAVEfmt ";
    // Appends the lowest bytes of the value, least significant first, as a wave file needs on any
    // machine.
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(Testing::SoundTest::rate, 4);
    put(Testing::SoundTest::rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(frames * 2, 4);
    for (int i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(level), 2);
    // The size leaves out the tag and the size field itself, 8 bytes together. The header here
    // takes 44 bytes, so the field holds 36 plus two for each frame.
    const std::uint32_t riffSize = file.size() - 8;
    for (int i = 0; i < 4; ++i)
        file[4 + i] = static_cast<char>((riffSize >> (8 * i)) & 0xff);
    return file;
}

TEST_F(ChannelTest, AReferenceLoadsItsClipWithItsSamples) {
    WriteContent("resources/Hum.wav", WaveFile(rate, 16384));
    AudioReference reference;
    reference.resourcePath = "Hum";
    Engine::Routine load = reference.Load();
    // Loading is a routine, so the engine is stepped between its steps to let the work it waits
    // for go on.
    while (load.Step())
        Step();
    ASSERT_TRUE(reference.IsLoaded());
    EXPECT_TRUE(reference.Payload()->IsLoaded());
    EXPECT_NEAR(reference.Payload()->Length(), 1, 1e-3);

    AudioReference nowhere;
    EXPECT_THAT([&] { nowhere.Load().Step(); },
                testing::ThrowsMessage<std::invalid_argument>("Invalid resource path: "));
}

TEST_F(ChannelTest, MenuMusicFadesOutAndTheNextTrackInOnRealTime) {
    const auto music =
        LoadObjects(R"(<Object><AudioSource/><MenuMusic AudioMixer="audio/Mixers#MasterMixer" delay="1"
                                        fadeDuration="1"/></Object>)")
            ->GetComponent<MenuMusic>();
    const auto first = Level(30, 0.5f);
    const auto second = Level(30, 0.25f);
    // Scaled time stands still from here on, so a delay or fade that counted it would never move.
    Engine::Time::SetScale(0);
    music->TransitionToSong(first);
    // Still inside the delay of 1 s. At 1.5 s the fade is half done, which gives 0.25.
    RunFor(0.9);
    EXPECT_NEAR(HeardLeft(), 0, 1e-4);
    RunFor(0.6);
    EXPECT_NEAR(HeardLeft(), 0.5f * 0.5f, 0.03f);
    RunFor(1);
    EXPECT_NEAR(HeardLeft(), 0.5f, 1e-3);

    music->TransitionToSong(second);
    RunFor(0.5);
    EXPECT_NEAR(HeardLeft(), 0.5f * 0.5f, 0.03f);
    // After 1.5 s the old track has spent 1 s fading out and the new one is halfway in, at 0.125.
    // A change of track does not wait for the delay again.
    RunFor(1);
    EXPECT_NEAR(HeardLeft(), 0.25f * 0.5f, 0.03f);
    RunFor(1);
    EXPECT_NEAR(HeardLeft(), 0.25f, 1e-3);
    music->TransitionOut();
    RunFor(1.5);
    EXPECT_NEAR(HeardLeft(), 0, 1e-4);
}

} // namespace
} // namespace Vornhalt::Audio
