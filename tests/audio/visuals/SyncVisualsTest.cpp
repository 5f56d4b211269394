/*
 * Checks components that follow music signals or a playback source: lights, animators, trails,
 * their colours and scrolling textures. Objects are built from XML and the engine is stepped.
 * Where a note is needed, Kick passes it straight to the shared signal asset, which tells the
 * components listening to it without a song being played.
 */
#include "audio/visuals/DolphinColors.h"
#include "audio/visuals/DolphinLine.h"
#include "audio/visuals/TimedScrollingUVs.h"
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "framework/time/GameTime.h"
#include "support/EngineTest.h"
#include "support/ManualPlayback.h"
#include "support/Matchers.h"

#include <set>

namespace Vornhalt {
namespace {

using Testing::IsNear;

class SyncVisualsTest : public Testing::EngineTest {
public:
    // Velocity 0 stands for the note going off, although the event is still a NoteOn.
    static void Kick(int velocity) {
        Engine::Assets::Load<MidiNoteSignal>("audio/sync/Signals#Kick")
            ->OnEvent({.kind = Engine::MidiEvent::Kind::NoteOn, .value = velocity});
    }

    // Range and sine scale are 0, so the line does not sway and its position can be compared
    // exactly. Its own place is 5 in front of its parent.
    void WriteLine() {
        WriteContent("Line.xml", R"(<Object name="Line" position="0 0 5"><TrailRenderer time="2"/>
            <DolphinLine SignalShowHide="audio/sync/Signals#Kick" SignalChangePos="audio/sync/Signals#Bar"
                         MoveRange="0" SinScale="0"/></Object>)");
    }
};

TEST_F(SyncVisualsTest, LightsAndAnimatorsFollowANoteWhichOutlivesThem) {
    const auto object = LoadObjects(R"(<Object name="Lamp">
        <Light/><LightSyncComponent Signal="audio/sync/Signals#Kick" FromIntensity="2" ToIntensity="6"/>
        <Animator><controller><AnimatorController>
            <State name="Down"><Go to="Up" when="On"/></State><State name="Up"><Go to="Down" when="Off"/></State>
        </AnimatorController></controller></Animator>
        <AnimatorSyncComponent Signal="audio/sync/Signals#Kick" AnimatorControllerParameters="On, Off"/>
        </Object>)");
    Step();
    // Begins with off, which has to leave the lamp in its starting state, and then goes both ways
    // so that returning is tested too.
    for (const bool isOn : {false, true, false, true}) {
        Kick(isOn ? 127 : 0);
        Step();
        EXPECT_EQ(object->GetComponent<Engine::Light>()->intensity, isOn ? 6 : 2);
        EXPECT_EQ(object->GetComponent<Engine::Animator>()->CurrentState().nameHash,
                  Engine::NameHash(isOn ? "Up" : "Down"));
    }
    Engine::DestroyImmediate(object);
    // The signal is an asset and lives on. A component that stayed registered after its object was
    // destroyed would be called here.
    EXPECT_NO_THROW(Kick(0));
}

TEST_F(SyncVisualsTest, ALineCatchesUpWhileItsNoteIsOnAndIsThenLeftBehindAndParked) {
    WriteLine();
    const auto ship = LoadObjects(R"(<Object name="Ship"><Object name="Line" template="Line"/></Object>)");
    const auto trail = ship->GetComponentInChildren<Engine::TrailRenderer>();
    GameTime::Instance().StartGameTime();
    // With no note since the start, the line is parked a little after one second.
    RunFor(1.1);
    EXPECT_FALSE(trail->IsEnabled());

    Kick(100);
    // The note puts the line far behind at once, before an update has run; the three seconds after
    // it let the line catch up to its own place.
    EXPECT_LT(trail->Transform().Position().z, -100);
    RunFor(3);
    EXPECT_TRUE(trail->IsEnabled());
    EXPECT_EQ(trail->time, 2);
    EXPECT_THAT(trail->Transform().Position(), IsNear({0, 0, 5}));

    Kick(0);
    // The note is off, so the line keeps its place in the world at 5 and does not go along to 105.
    ship->Transform().SetPosition({0, 0, 100});
    RunFor(0.9);
    EXPECT_TRUE(trail->IsEnabled());
    EXPECT_THAT(trail->Transform().Position(), IsNear({0, 0, 5}));
    // Makes 1.1 s since the note went off. The line is then parked 20 in front of the ship, at 100
    // + 20.
    RunFor(0.2);
    EXPECT_FALSE(trail->IsEnabled());
    EXPECT_THAT(trail->Transform().Position(), IsNear({0, 0, 120}));
}

TEST_F(SyncVisualsTest, OneOrTwoOfFourLinesGetTheFirstColor) {
    WriteLine();
    const auto ship = LoadObjects(R"(<Object name="Ship"><DolphinColors A="1, 2" B="3, 4"/>
        <Object name="1" template="Line"/><Object name="2" template="Line"/>
        <Object name="3" template="Line"/><Object name="4" template="Line"/></Object>)");
    std::set<int> counts;
    // The choice differs from call to call, so many rounds are needed to meet both outcomes. Red
    // marks the first colour; a round with no red line, or with three or four, would add a count
    // that the check does not allow.
    for (int round = 0; round < 40; ++round) {
        ship->GetComponent<DolphinColors>()->ChangeColorsAndHide(
            std::array{ColorPair{Color::red, Color::blue}});
        counts.insert(std::ranges::count_if(ship->GetComponentsInChildren<Engine::TrailRenderer>(),
                                            [](auto trail) { return trail->gradient.Evaluate(0).r == 1; }));
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST_F(SyncVisualsTest, ATextureScrollsByItsSourceAtMostOnceASecond) {
    const auto object = LoadObjects(R"(<Object name="Plane"><MeshRenderer/>
        <TimedScrollingUVs uvAnimateDirection="0.5 -3" TimeOffset="1"/></Object>)");
    Testing::ManualPlayback source;
    // The time less the offset is 5 - 1 = 4 s. Across, 0.5 * 4 = 2; down, the speed -3 is held to
    // -1, which gives -4.
    source.time = 5;
    object->GetComponent<TimedScrollingUVs>()->Init(Ref(source));
    Step();
    EXPECT_EQ(object->GetComponent<Engine::Renderer>()->SharedMaterial()->GetTextureOffset("_MainTex"),
              glm::vec2(2, -4));
}

} // namespace
} // namespace Vornhalt
