/*
 * Feeds short handmade MIDI tracks to the sync module and listens to what its signals announce.
 * Begin hands over a track and a playback source whose time is set by hand; MoveTo sets that time,
 * runs one update and returns the strengths heard during it. Listen has to come before the update
 * whose changes are wanted. The last test lets a signal drive a material in the same way.
 */
#include "audio/sync/MaterialSyncSetting.h"
#include "audio/sync/MidiSignals.h"
#include "audio/sync/MusicSyncModule.h"
#include "engine/content/Assets.h"
#include "engine/render/material/Material.h"
#include "support/EngineTest.h"
#include "support/ManualPlayback.h"

namespace Vornhalt {
namespace {

using enum Engine::MidiEvent::Kind;
using testing::ElementsAre;

class MusicSyncTest : public Testing::EngineTest {
public:
    MusicSyncTest() { module->SetMidiEnabled(true); }

    /// 100 ticks are a beat.
    void Begin(std::vector<Engine::MidiEvent> track, double from = 0) {
        module->BeginPlayback(
            Ref(source), std::make_shared<Engine::MidiSequence>(Engine::MidiSequence{100, {track}}), from);
    }

    void Listen(const std::string& name) {
        const auto signal = module->database.GetFirstAttribute<MusicSyncSignal>(name);
        signal->AddListener(
            [this, signal](SignalObject&) { heard.push_back(signal->SignalStrength() * 127); },
            MusicSyncSignal::EventSignalChange);
    }

    /// The strengths announced on the way there, as MIDI values.
    std::vector<float> MoveTo(double time) {
        // Taking the list out empties it, so a call returns what this one update announced and
        // nothing from earlier ones.
        source.time = time;
        module->UpdatePlayback();
        return std::exchange(heard, {});
    }

    Ref<MusicSyncModule> module = Engine::Resources::Load<MusicSyncModule>("MusicSyncModule");
    Testing::ManualPlayback source;
    std::vector<float> heard;
};

TEST_F(MusicSyncTest, ANoteSignalAnnouncesChangesOfItsNoteInTheTimeOfTheTempos) {
    Listen("Kick");
    // An event is ticks since the previous one, kind, channel, number and value. Before a tempo
    // event a beat lasts 0.5 s, so the first note sounds at 0.5 s. At 1 s the beat becomes a
    // second long, which puts the last two events at 2 s. Note 61 is ignored, the second note 60
    // changes nothing as the strength is 127 already, and channels do not matter.
    const std::vector<Engine::MidiEvent> track = {
        {100, NoteOn, 3, 60, 127}, {0, NoteOn, 0, 61, 5},     {100, Tempo, 0, 0, 1'000'000},
        {0, NoteOn, 0, 60, 127},   {100, NoteOff, 0, 60, 64}, {0, NoteOn, 9, 60, 127},
    };
    Begin(track);
    EXPECT_THAT(MoveTo(0.49), ElementsAre());
    EXPECT_THAT(MoveTo(0.51), ElementsAre(127));
    EXPECT_THAT(MoveTo(1.99), ElementsAre());
    EXPECT_THAT(MoveTo(2.01), ElementsAre(0, 127));
    // Going back in time replays nothing until ResetMidi is called.
    EXPECT_THAT(MoveTo(0.6), ElementsAre());

    module->ResetMidi();
    EXPECT_THAT(MoveTo(0.6), ElementsAre(127));
    Begin(track, 1.5);
    EXPECT_THAT(MoveTo(3), ElementsAre(127)) << "The note that ends there was never on";

    module->SetMidiEnabled(false);
    Begin(track);
    EXPECT_THAT(MoveTo(3), ElementsAre());
}

TEST_F(MusicSyncTest, AControllerSignalFollowsEveryControllerOfItsChannelAheadByItsOffset) {
    Listen("Pulse");
    module->database.GetFirstAttribute<MusicSyncSignal>("Pulse")->PlaybackTimeOffset = 0.25;
    // The change on beat 1 lies at 0.5 s and is heard at 0.26 s, since 0.26 + 0.25 is past it.
    // Controllers 7 and 1 both count, while the value 9 belongs to another channel.
    Begin({{0, ControlChange, 1, 7, 127}, {0, ControlChange, 0, 7, 9}, {100, ControlChange, 1, 1, 0}});
    EXPECT_THAT(MoveTo(0.26), ElementsAre(127, 0));
}

TEST_F(MusicSyncTest, TheBeatSignalPeaksForOneUpdateABeat) {
    Listen("Beat");
    const auto beat = module->database.GetFirstAttribute<MusicSyncSignal>("Beat");
    Begin({{0, Tempo, 0, 0, 400'000}});
    // A beat lasts 0.4 s, so this update passes several beats and still announces one peak. The
    // fall after it is not announced, and at 1.1 s the next beat, at 1.2 s, is 0.1 s away.
    EXPECT_THAT(MoveTo(0.9), ElementsAre(127));
    EXPECT_THAT(MoveTo(1.1), ElementsAre());
    EXPECT_FLOAT_EQ(beat->SignalStrength(), 0.1f);
    EXPECT_NEAR(beat->TimeToNextEvent, 0.1, 1e-9);
    EXPECT_THAT(MoveTo(1.21), ElementsAre(127));
}

TEST_F(MusicSyncTest, AMaterialSettingFollowsItsSignalAndWarnsOnceWithoutAMaterial) {
    WriteContent("glow.xml", R"(<Assets>
        <Material name="Glow" shader="shaders/Sprite"/>
        <MaterialSyncSetting name="Setting" Signal="audio/sync/Signals#Energy" OutMaterial="#Glow"
            UseSize="true" FromSize="1" ToSize="128" UseTextureOffset="true" ToTextureOffset="2 0"
            UseStandardEmission="true" ToEmissionColor="#f00" ToEmissionScale="3"/>
        <MaterialSyncSetting name="Lost" Signal="audio/sync/Signals#Energy"/></Assets>)");
    for (const char* path : {"glow#Setting", "glow#Lost"})
        module->database.attributes.push_back(Engine::Assets::Load<PRDataAsset>(path));
    Begin({{0, ControlChange, 0, 1, 122}});
    // Two updates, so that a warning given in each of them would show up twice in the log.
    MoveTo(0);
    MoveTo(1);

    const auto material = Engine::Assets::Load<Engine::Material>("glow#Glow");
    // The strength is 122/127, and 1 + (128 - 1) * 122/127 = 123. Offset and emission are at their
    // full target values instead, the emission being red's 1 times the scale 3.
    EXPECT_NEAR(material->GetFloat("_Size"), 123, 1e-3);
    EXPECT_EQ(material->GetTextureOffset("_MainTex").x, 2);
    EXPECT_EQ(material->GetColor("_EmissionColor").r, 3);
    EXPECT_EQ(material->Find("_Tovrask_MainColor"), nullptr);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                ElementsAre("OutMaterial == null Lost (MaterialSyncSetting)"));
}

} // namespace
} // namespace Vornhalt
