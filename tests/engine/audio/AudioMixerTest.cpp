/*
 * Checks the gain that a chain of mixer groups gives, and that a ring of them fails to load. Each
 * test writes its assets as XML and loads them by file and name. The first plays a constant 0.8,
 * so a level heard is 0.8 times the gains on the way.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/Assets.h"
#include "support/SoundTest.h"

namespace {

using namespace Engine;

class Mixers : public Testing::SoundTest {};

TEST_F(Mixers, GroupsParametersAndSnapshotBlendsMultiply) {
    WriteContent("mix.xml", R"(<Assets>
        <AudioMixer name="Main" groups="#Master, #Music" snapshots="#Default, #Off"/>
        <AudioMixerGroup name="Master" volume="-6.0206" parameter="Volume"/>
        <AudioMixerGroup name="Music" parent="#Master"/>
        <AudioMixerSnapshot name="Default" mixer="#Main"/>
        <AudioMixerSnapshot name="Off" mixer="#Main"><levels><Level group="#Music" volume="-80"/></levels></AudioMixerSnapshot>
    </Assets>)");
    const auto off = Assets::Load<AudioMixerSnapshot>("mix#Off");
    const auto mixer = off->Mixer();
    const auto source = SourceOf(MakeClip(4, [](double) { return 0.8; }));
    source->output = Assets::Load<AudioMixerGroup>("mix#Music");
    source->Play();
    const auto heardAfter = [&](double seconds) {
        RunFor(seconds);
        return Heard().left;
    };
    // A blend is heard one update after it was worked out.
    EXPECT_NEAR(heardAfter(0.1), 0.4, 1e-4);
    off->TransitionTo(1);
    // Half of the way from 0.4 to silence: the blend is even in amplitude, not in decibels.
    EXPECT_NEAR(heardAfter(0.5), 0.2, 0.01);
    mixer->FindSnapshot("Default")->TransitionTo(1);
    // The way back starts from the 0.2 reached, not from silence.
    EXPECT_NEAR(heardAfter(0.5), 0.3, 0.01);
    EXPECT_TRUE(mixer->SetParameter("Volume", -20));
    // The parameter comes on top of the group's own volume: 0.8 * 0.5 * 0.1.
    EXPECT_NEAR(heardAfter(0.6), 0.04, 1e-4);
    off->TransitionTo(0);
    // Exactly 0, so -80 dB counts as silence and not as a gain of 0.0001.
    EXPECT_EQ(heardAfter(frameSeconds), 0);
    EXPECT_FALSE(mixer->SetParameter("Treble", 0) || mixer->FindSnapshot("Loud"));
}

TEST_F(Mixers, ARingOfGroupsIsAContentError) {
    WriteContent(
        "ring.xml",
        R"(<Assets><AudioMixerGroup name="A" parent="#B"/><AudioMixerGroup name="B" parent="#A"/></Assets>)");
    EXPECT_THROW(Assets::Load<AudioMixerGroup>("ring#A"), ContentError);
}

} // namespace
