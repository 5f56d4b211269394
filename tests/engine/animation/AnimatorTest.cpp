/*
 * Loads small objects from XML, each with a Puppet whose fields and methods the clips drive, then
 * steps time and compares the Puppet with values worked out by hand. Controllers are steered
 * through triggers, flags and numbers, and a ClipPlayer is tested without a controller. Update
 * advances one animator by an exact time, while Step and RunFor let the engine run its frames,
 * which matters where behaviour between frames or on enabling is tested.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Puppet final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("level", level);
        fields("color", color);
        fields("triggerOnEnable", triggerOnEnable);
        fields.AddMethod("Note", this, &Puppet::Note);
        fields.AddMethod("Vanish", this, &Puppet::Vanish);
    }

    void Note(const std::string& note) { notes.push_back(note); }
    void Vanish() { Owner().SetActive(false); }

    // The rest value. Tracks that multiply start from it, and a state without a track for the
    // level fades back to it.
    float level = 5;
    Color color;
    std::string triggerOnEnable;
    std::vector<std::string> notes;

private:
    void OnEnable() override {
        if (triggerOnEnable.empty())
            return;
        // The Puppet stands before the Animator in the XML and is enabled first, so this reaches
        // an animator that has not had its own turn yet.
        Owner().GetComponent<Animator>()->SetTrigger(triggerOnEnable);
        Owner().GetComponent<Animator>()->Update(0);
    }
};
ENGINE_REGISTER(Puppet);

class PuppetBehaviour final : public AnimatorBehaviour {
    void OnEnter(Animator& animator) override { animator.Owner().GetComponent<Puppet>()->Note("enter"); }
    void OnExit(Animator& animator) override { animator.Owner().GetComponent<Puppet>()->Note("exit"); }
};
ENGINE_REGISTER(PuppetBehaviour);

// The transitions on the last line belong to the controller and not to a state, so they can be
// taken from whichever state is current. The one inside Out has no condition and is taken when Out
// has ended.
constexpr std::string_view inAndOut = R"(
    <State name="Hidden"><Track Puppet.level="0"/></State>
    <State name="In"><Track Puppet.level="0 0, 1 10"/></State>
    <State name="Out"><Track Puppet.level="0 10, 1 0"/><Go to="Hidden"/></State>
    <State name="Plain"/>
    <Go to="In" when="In"/> <Go to="Out" when="Out"/> <Go to="Plain" when="Plain" fade="1"/>)";

class AnimatorTest : public Testing::EngineTest {
public:
    void Load(std::string_view states, std::string_view puppetFields = "") {
        Use(LoadObjects(fmt::format(R"(<Object name="Puppet" position="1 2 3"><Puppet {}/>
            <Animator><controller><AnimatorController>{}</AnimatorController></controller></Animator>
            <Object name="Arm"/></Object>)",
                                    puppetFields, states)));
    }

    void Use(Ref<SceneObject> object) {
        animator = object->GetComponent<Animator>();
        puppet = object->GetComponent<Puppet>();
    }

    bool IsIn(std::string_view state) const { return animator->CurrentState().nameHash == NameHash(state); }

    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

TEST_F(AnimatorTest, DrivesVectorsColorsAndFlags) {
    // An "add:" track is laid over the object's own value, and "times:" multiplies it. The
    // colour's 4 is an intensity: #f00 becomes (4, 0, 0, 1), and halfway from clear that is (2, 0,
    // 0, 0.5).
    Load(R"(<State name="All">
        <Track Transform.position="add: 0 0, 1 10 20 30" Transform.scale="0 1, 1 3" Puppet.level="times: 2"
               Puppet.color="0 #00000000, 1 #f00 4"/>
        <Track path="Arm" active="0 true, 0.6 false" Transform.position.y="0 0, 1 8 in"/></State>)");
    Transform& arm = puppet->Transform().Child(0);
    animator->Update(0.5f);
    // Half of (10, 20, 30) on top of the position (1, 2, 3) from the XML. The arm's curve eases in
    // with the cube of time: 8 * 0.5³ = 1.
    EXPECT_EQ(puppet->Transform().LocalPosition(), glm::vec3(6, 12, 18));
    EXPECT_EQ(puppet->Transform().LocalScale(), glm::vec3(2));
    EXPECT_EQ(puppet->level, 10);
    EXPECT_EQ(puppet->color, (Color{2, 0, 0, 0.5f}));
    EXPECT_EQ(arm.LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(arm.Owner().IsActive());

    // A move from outside becomes the new base of the added track: at 1 s the result is (100, 0,
    // 0) + (10, 20, 30). An animator that kept its first base would throw the move away.
    puppet->Transform().SetLocalPosition({100, 0, 0});
    animator->Update(0.5f);
    EXPECT_EQ(puppet->Transform().LocalPosition(), glm::vec3(110, 20, 30));
    EXPECT_FALSE(arm.Owner().IsActive());
}

TEST_F(AnimatorTest, TakesATriggerAtOnceAndRestsAtTheEnd) {
    Load(inAndOut);
    EXPECT_EQ(puppet->level, 0);
    animator->SetTrigger("In");
    animator->Update(0);
    EXPECT_TRUE(IsIn("In"));
    // Taking the transition uses the trigger up, so the same trigger cannot start the state a
    // second time.
    EXPECT_FALSE(animator->GetBool("In"));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);

    RunFor(1.1);
    EXPECT_EQ(puppet->level, 10);
    // A value that the clip does not contain, to tell an animator that rests from one that keeps
    // writing its last key.
    puppet->level = 7;
    RunFor(1);
    EXPECT_EQ(puppet->level, 7) << "an idle animator writes nothing";
    EXPECT_GE(animator->CurrentState().normalizedTime, 1);

    animator->SetTrigger("Out");
    RunFor(0.9);
    EXPECT_TRUE(IsIn("Out"));
    RunFor(0.2);
    EXPECT_TRUE(IsIn("Hidden"));
}

TEST_F(AnimatorTest, FadesBackToRest) {
    Load(inAndOut);
    animator->SetTrigger("Plain");
    animator->Update(0.5f);
    // Hidden held the level at 0 and Plain has no track for it, so the fade of 1 s leads to the
    // rest value 5 and is at 2.5 halfway.
    EXPECT_EQ(puppet->level, 2.5f);
    RunFor(0.6);
    EXPECT_EQ(puppet->level, 5);
}

TEST_F(AnimatorTest, IsReadyForEarlierComponentsAndResetsOnDeactivation) {
    Load(inAndOut, R"(triggerOnEnable="In")");
    EXPECT_TRUE(IsIn("In"));
    // Without this, enabling the object again further down would trigger In once more.
    puppet->triggerOnEnable.clear();
    RunFor(0.5);
    // Disabling the component keeps the state and its time: after 0.5 s of In the level is still
    // near 5, and the second spent disabled does not count.
    animator->SetEnabled(false);
    RunFor(1);
    animator->SetEnabled(true);
    EXPECT_NEAR(puppet->level, 5, 0.2);

    animator->SetBool("Left", true);
    // Deactivating the object, in contrast, starts the machine afresh. Flags are cleared, and a
    // trigger set while the object is inactive is dropped, so Hidden is current again and not Out.
    puppet->Owner().SetActive(false);
    animator->SetTrigger("Out");
    puppet->Owner().SetActive(true);
    Step();
    EXPECT_TRUE(IsIn("Hidden"));
    EXPECT_FALSE(animator->GetBool("Left"));
    EXPECT_EQ(puppet->level, 0);
}

TEST_F(AnimatorTest, ChoosesByConditions) {
    Load(
        R"(<State name="Idle"/> <State name="Two"/> <State name="Far"><Track by="x" Puppet.level="0 0, 2 20"/></State>
        <Go to="Two" when="Go, Level=2, !Left"/> <Go to="Far" when="x>0.5"/>)");
    animator->SetTrigger("Go");
    animator->SetInteger("Level", 2);
    animator->SetBool("Left", true);
    // The conditions of a transition must hold together. The trigger Go is not lost while Left
    // blocks it: it waits through these frames and is used once Left is cleared.
    Step(3);
    EXPECT_TRUE(IsIn("Idle"));
    animator->SetBool("Left", false);
    Step();
    EXPECT_TRUE(IsIn("Two"));
    for (const float x : {1.f, 1.5f}) {
        animator->SetFloat("x", x);
        Step(3);
        // Far is placed by the number x instead of by time, so further frames change nothing: x =
        // 1.5 gives 15 on the track from 0 to 20 over 2.
        EXPECT_EQ(puppet->level, 10 * x);
    }
}

TEST_F(AnimatorTest, FollowsSpeedAndTimeScale) {
    Load(inAndOut);
    animator->Play("In", 0.25f);
    Time::SetScale(0);
    RunFor(0.5);
    EXPECT_EQ(puppet->level, 2.5f);
    animator->unscaledTime = true;
    animator->speed = 0.5f;
    // 30 frames are half a second, which at half speed moves the state by 0.25, from 0.25 to 0.5.
    Step(30);
    EXPECT_NEAR(puppet->level, 5, 1e-3);
    EXPECT_THROW(animator->Play("Nowhere"), std::invalid_argument);
}

TEST_F(AnimatorTest, RaisesEachEventOnceALapAndTellsBehaviours) {
    // The strings hold a bracket followed by a quotation mark, which would end a plain raw string,
    // hence the xml delimiter.
    Load(R"xml(<State name="Loop" loop="true" length="1"><behaviours><PuppetBehaviour/></behaviours>
            <Event call="Note(end)"/><Event time="0" call="Note(start)"/><Go to="Last" after="2.5"/></State>
        <State name="Last"><Event time="0.1" call="Vanish"/><Event time="0.1" call="Note(never)"/></State>)xml");
    animator->Update(0);
    // One update that passes the end of a lap must raise the events on its way in order: "end" at
    // 1 s, then "start" of the second lap.
    animator->Update(1.5f);
    RunFor(2);
    EXPECT_THAT(puppet->notes, ElementsAre("enter", "start", "end", "start", "end", "start", "exit"));
    // Vanish deactivates the object in the middle of a frame, and the event after it at the same
    // time must not arrive any more.
    EXPECT_FALSE(puppet->Owner().IsActive());
}

TEST_F(AnimatorTest, ReusesAMachineWithOtherMotionsAlsoInAClone) {
    WriteContent("Base.xml", fmt::format("<AnimatorController>{}</AnimatorController>", inAndOut));
    WriteContent("Rise.xml", R"(<AnimationClip><Track Puppet.level="0 0, 2 100"/></AnimationClip>)");
    const Ref<SceneObject> original = LoadObjects(R"(<Object name="A"><Puppet/><Animator><controller>
        <AnimatorController template="Base"><State name="Out" clip="Rise" reverse="true" speed="2"/>
        </AnimatorController></controller></Animator></Object>)");
    Use(Instantiate(original));
    animator->SetTrigger("Out");
    animator->Update(0.25f);
    // At double speed 0.25 s are 0.5 s of Rise, and played backwards that is its place at 1.5 s:
    // 75. The way on to Hidden still comes from the template.
    EXPECT_EQ(puppet->level, 75);
    EXPECT_EQ(original->GetComponent<Puppet>()->level, 0);
    RunFor(0.8);
    EXPECT_TRUE(IsIn("Hidden"));
}

TEST_F(AnimatorTest, RefusesFaultyContentWhenItIsLoaded) {
    const struct {
        std::string_view inState, message;
    } cases[] = {
        {R"(<Track path="Leg" active="true"/>)", "no object \"Leg\""},
        {R"(<Track Puppet.height="1"/>)", "height"},
        {R"(<Track Transform.position="0 1 2, 1 3 4"/>)", "2 numbers instead of 3"},
        {R"(<Track Puppet.level="1 0, 0 1"/>)", "order"},
        {R"(<Track Puppet.level="0, 1"/>)", "a time and a value"},
        {R"(<Event call="Dance"/>)", "Dance"},
        {R"(<Go to="B"/>)", "no state \"B\""},
        {R"(<Go to="A" when="In Left"/>)", "not a condition"},
    };
    for (const auto& [inState, message] : cases) {
        const std::string state = fmt::format("<State name=\"A\">{}</State>", inState);
        EXPECT_THAT([&] { Load(state); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string(message))));
    }
}

TEST_F(AnimatorTest, AClipPlayerPlaysOnceAndSamples) {
    Use(LoadObjects(R"xml(<Object name="A"><Puppet/><ClipPlayer><clip><AnimationClip name="Rise">
        <Track Puppet.level="0 0, 1 10"/><Event call="Note(end)"/></AnimationClip></clip></ClipPlayer></Object>)xml"));
    const Ref<ClipPlayer> player = puppet->Owner().GetComponent<ClipPlayer>();
    const AnimationClip& clip = *player->FindClip("Rise");
    player->Sample(clip, 0.5f);
    // The player goes on from the sampled place: 0.5 + 15 / 60 = 0.75 s, so the level is 7.5.
    Step(15);
    EXPECT_NEAR(puppet->level, 7.5f, 1e-3);
    RunFor(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->TimeOf(clip), 1);

    player->Sample(clip, 0.25f);
    Step();
    EXPECT_EQ(puppet->level, 2.5f);
    // Setting a place raises no events, so there is still just the one from playing through.
    EXPECT_THAT(puppet->notes, ElementsAre("end"));
}

} // namespace
