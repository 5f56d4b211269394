#include "audio/channels/Audio.h"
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
    ASSERT_EQ(music.InUse().size(), 1u);
    EXPECT_EQ(music.InUse()[0]->Clip(), second);
    EXPECT_EQ(music.Free().size(), 1u);
    EXPECT_EQ(music.Free()[0]->Owner().Name(), "AudioSource[Music] Free");

    // To the clip it holds, the main source fades instead of another starting.
    music.Crossfade(second, 0, 0.5f);
    Step(2);
    EXPECT_EQ(music.InUse().size(), 1u);
    EXPECT_NEAR(HeardLeft(), 0.6f * 0.5f * 0.25f, 0.01f);
}

TEST_F(ChannelTest, ASourceFadedOutAndStoppedIsFreeOnceAndGoesToOneSound) {
    Channel& effects = Effects();
    effects.Play(Level(0.5, 0.5f));
    effects.Play(Level(0.5, 0.5f));
    Step();
    effects.FadeOutAndReturnActive(0.2f);
    RunFor(1);
    EXPECT_TRUE(effects.InUse().empty());
    ASSERT_EQ(effects.Free().size(), 2u);
    EXPECT_NE(effects.Free()[0], effects.Free()[1]);

    const auto a = effects.Play(Level(5, 0.1f));
    const auto b = effects.Play(Level(5, 0.2f));
    const auto c = effects.Play(Level(5, 0.3f));
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    RunFor(0.2);
    EXPECT_NEAR(HeardLeft(), 0.6f, 0.01f);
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

} // namespace
} // namespace Vornhalt::Audio
