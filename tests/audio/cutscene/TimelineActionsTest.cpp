/*
 * Puts timeline actions on a small scene, moves the timeline to chosen times and checks what the
 * actions did to an actor. Most tests set the running time directly, which lets them jump back and
 * forth; the sound test plays the timeline through. The actor's message receiver keeps the last
 * value sent to it, so messages can be checked like any other state.
 */
#include "audio/AudioShortcut.h"
#include "audio/cutscene/PercentAction.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/ui/RectTransform.h"
#include "support/AudioTest.h"

namespace Vornhalt {
namespace {

class MessageReceiver final : public Engine::Component {
public:
    // Makes the method known by name, which is how the markup's MethodName reaches it.
    void Describe(Engine::Fields& fields) override { fields.AddMethod("Take", this, &MessageReceiver::Take); }
    void Take(float value) { taken = value; }

    float taken = 0;
};

ENGINE_REGISTER(MessageReceiver);

class PercentActionsTest : public Testing::AudioTest {
public:
    // The actions go on the same object as the timeline, which "." in their attributes stands for.
    // The actor is a child of it, found by name.
    void Load(const std::string& actions) {
        const auto root = LoadObjects(R"(<Object name="Cutscene"><Timeline duration="10"/>)" + actions +
                                      R"(<Object name="Actor"><Rect/><MessageReceiver/></Object></Object>)");
        timeline = root->GetComponent<Engine::Timeline>();
        actor = root->Transform().Find("Actor")->Owner();
    }

    Ref<Engine::Timeline> timeline;
    Ref<Engine::SceneObject> actor;
};

TEST_F(PercentActionsTest, MovementsFollowTheirCurveAboveTheirLeastPercentAndAreReverted) {
    Load(R"(<LocalScaleMovement actors="Actor" start="1" duration="2" endPosition="8" useCurve="true"
                                runtimeRevertMode="Revert">
              <Curve defaultValue="0 0, 1 2"/><minPercent defaultValue="0.25"/></LocalScaleMovement>
            <AnchorAndPivotMovement actors="Actor, ." start="1" duration="2" startPivot="0" endPivot="1"
                                    runtimeRevertMode="Revert"/>
            <SendAnimatedMessage actors="Actor, ." start="1" duration="2" MethodName="Take" From="10" To="30"/>)");
    // The curve doubles the share, the least percent is applied to its result, and 1 is the cap.
    // At 1 s the curve gives 0, raised to 0.25, so the scale is 8 * 0.25 = 2; at 1.5 s it gives
    // 0.5 and 4; at 2.5 s it gives 1.5, held to 1, and 8. The last two cases jump to before the
    // start and past the end, where the actions hold their end values.
    const struct {
        float time, scale, share;
    } cases[] = {{1, 2, 0}, {1.5, 4, 0.25}, {2.5, 8, 0.75}, {0, 2, 0}, {9, 8, 1}};
    for (const auto& [time, scale, share] : cases) {
        timeline->SetRunningTime(time);
        EXPECT_NEAR(actor->Transform().LocalScale().x, scale, 1e-4) << time;
        EXPECT_FLOAT_EQ(actor->GetComponent<Engine::RectTransform>()->Pivot().x, share) << time;
        EXPECT_FLOAT_EQ(actor->GetComponent<MessageReceiver>()->taken, 10 + 20 * share) << time;
    }
    // Stopping restores the values from before the timeline, for both actions that are marked
    // Revert.
    timeline->Stop();
    EXPECT_EQ(actor->Transform().LocalScale().x, 1);
    EXPECT_EQ(actor->GetComponent<Engine::RectTransform>()->Pivot().x, 0.5f);
}

TEST_F(PercentActionsTest, AnActionThatTakesNoTimeIsAtItsEndFromItsStart) {
    // With no duration there is no share to divide out, so the action counts as complete at time
    // 0.
    Load(R"(<LocalPositionMovement actors="Actor" endPosition="4"/>)");
    timeline->Owner().GetComponent<Engine::TimelineAction>()->SetTime(0);
    EXPECT_EQ(actor->Transform().LocalPosition().x, 4);
}

TEST_F(PercentActionsTest, SwitchesGoByALinkedPercentForAsLongAsThatExists) {
    for (const bool enables : {true, false}) {
        Load(fmt::format(R"(<DataFloat value="0.4"/><{0} actors="Actor" duration="1" {1}="0.5">
                            <endPercent defaultValue="1" linked="."/></{0}>)",
                         enables ? "EnableAtPercent" : "DisableAtPercent",
                         enables ? "enableAtPercent" : "disableAtPercent"));
        // The linked value caps the percent at 0.4, so even at 0.9 the mark of 0.5 is not reached.
        // Once the value is destroyed the default of 1 holds, and at 0.5 the mark is met exactly.
        timeline->SetRunningTime(0.9f);
        EXPECT_NE(actor->IsActive(), enables);
        Engine::DestroyImmediate(timeline->Owner().GetComponent<DataFloat>());
        timeline->SetRunningTime(0.5f);
        EXPECT_EQ(actor->IsActive(), enables);
    }
}

TEST_F(PercentActionsTest, SoundsPlayOnceAtTheirMarksUnlessSwitchedOff) {
    LoadModule<AudioModule>();
    // The first sound is due at 1 s. The second is switched off by its data field of 0. The third
    // comes a quarter into its 4 s, at 2 + 0.25 * 4 = 3 s.
    Load(R"(<TriggerAudioItem start="1" audioItem="audio/items/Menu#Tick"/>
            <TriggerAudioItem start="2" audioItem="audio/items/Menu#Tick"><dataField defaultValue="0"/>
            </TriggerAudioItem>
            <TriggerAudioItemAtPercent start="2" duration="4" playAtPercent="0.25"
                                       audioItem="audio/items/Menu#Tick"/>)");
    timeline->Play();
    std::vector<long> startSeconds;
    for (; timeline->IsPlaying(); Step())
        if (Provider().Stop(AudioShortcut::SFX_TICK))
            startSeconds.push_back(std::lround(timeline->RunningTime()));
    EXPECT_THAT(startSeconds, testing::ElementsAre(1, 3));
}

} // namespace
} // namespace Vornhalt
