/*
 * Loads small object trees from XML, steps the engine and checks what the helper components leave
 * behind. Several of these components do one job and then remove themselves or their object, so
 * the tests look both at the effect and at what is gone. The results appear during a step, which
 * is why references to objects that will move or vanish are fetched before it. The last test
 * checks the reading of settings assets, without any stepping.
 */
#include "engine/content/Assets.h"
#include "framework/components/AnimatorComponents.h"
#include "framework/components/LifetimeComponents.h"
#include "framework/settings/Profiles.h"
#include "support/EngineTest.h"

#include <set>

namespace Vornhalt {
namespace {

class UtilityComponents : public Testing::EngineTest {
protected:
    UtilityComponents() {
        // Flip toggles between the two states, and the behaviour on "On" draws the RandomAnimation
        // integer, 0 or 1 for an amount of 2.
        WriteContent("Switch.xml", R"(
            <AnimatorController>
              <State name="Off"><Go to="On" when="Flip"/></State>
              <State name="On">
                <behaviours><RandomAnimation amountOfAnimations="2"/></behaviours>
                <Go to="Off" when="Flip"/>
              </State>
            </AnimatorController>)");
    }
};

TEST_F(UtilityComponents, TriggerWaitsForAnInactiveAnimator) {
    const auto root = LoadObjects(R"(
        <Object><AnimatorSetTriggerOnce animators="Late" trigger="Flip"/>
          <Object name="Late" active="false"><Animator controller="Switch"/></Object>
        </Object>)");
    // Late is inactive, so a search without Include would pass it over.
    const auto animator = root->GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
    Step(3);
    // The component is gone while the animator still sleeps, yet the trigger has to arrive once
    // the animator wakes.
    EXPECT_FALSE(root->GetComponent<AnimatorSetTriggerOnce>());
    animator->Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(animator->CurrentState().nameHash, Engine::NameHash("On"));
    EXPECT_FALSE(animator->Owner().GetComponent<OnActivatedAnimator>());
}

TEST_F(UtilityComponents, ChangeOfStateCallsBackOnceAndMayBeListenedToAgainFromThere) {
    const auto animator =
        LoadObjects(R"(<Object><Animator controller="Switch"/></Object>)")->GetComponent<Engine::Animator>();
    std::string trace;
    AnimatorExtensions::ListenToChangeState(*animator, [&] {
        trace += "first";
        // Registering from inside the callback must neither disturb the call in progress nor be
        // lost when the first listener is dropped.
        AnimatorExtensions::ListenToChangeState(*animator, [&] { trace += "second"; });
    });
    // Steps without a change of state must not call the listener.
    Step(3);
    EXPECT_EQ(trace, "");

    std::set<int> drawn;
    // Every second flip leads back to Off, so 40 flips enter On 20 times, enough to expect both
    // numbers.
    for (int i = 0; i < 40; ++i) {
        animator->SetTrigger("Flip");
        Step(2);
        drawn.insert(animator->GetInteger("RandomAnimation"));
    }
    // One entry each, although 40 changes took place: a listener is used up by the change it
    // reports.
    EXPECT_EQ(trace, "firstsecond");
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1));
}

TEST_F(UtilityComponents, ObjectGoesAtItsSecondEnablingAfterTheStart) {
    const auto remover = Add<RemoveOnNextEnable>();
    // Switching off and on again without a step between them gives the component one more
    // enabling.
    const auto blink = [&] {
        remover->Owner().SetActive(false);
        remover->Owner().SetActive(true);
    };
    Step();
    blink();
    blink();
    Step();
    // Two enablings between the first and the second step leave the object alive. The assertion
    // stops the test here if it is gone, since the next blink goes through the reference.
    ASSERT_TRUE(remover);
    blink();
    Step();
    EXPECT_FALSE(remover);
}

TEST_F(UtilityComponents, PlacesUnmirroredCopiesAndShedsChildren) {
    WriteContent("Rock.xml", R"(<Object name="Rock"/>)");
    // The first list names no template, so its place yields nothing. With the RemoveInRuntime
    // child destroyed and Free moved away, the rock is the one child left.
    const auto root = LoadObjects(R"(
        <Object position="10 0 0">
          <TemplateOptimizer><templates>
            <List><Places><Place/></Places></List>
            <List Template="@Rock"><Places><Place localPos="1 2 3" scale="-2 1 1"/></Places></List>
          </templates></TemplateOptimizer>
          <Object><RemoveInRuntime/></Object>
          <Object name="Free"><MoveToRootAtStart/></Object>
        </Object>)");
    // Free must be looked up before the step, because afterwards it is no longer below root.
    const Ref<Engine::Transform> freed = root->Transform().Find("Free");
    Step();
    ASSERT_EQ(root->Transform().ChildCount(), 1);
    // The parent's 10 plus the local 1 gives x = 11. The next check shows the mirrored scale -2
    // turned into 2.
    EXPECT_EQ(root->Transform().Child(0).Position(), glm::vec3(11, 2, 3));
    EXPECT_EQ(root->Transform().Child(0).LocalScale(), glm::vec3(2, 1, 1));
    // Free has no parent now, so its local position equals the world position it had under root.
    EXPECT_EQ(freed->LocalPosition(), glm::vec3(10, 0, 0));
}

TEST_F(UtilityComponents, PositionFollowsTheScreensShapeUpToTheLimit) {
    const auto object = LoadObjects(R"(
        <Object><PositionBasedOnCameraAspect position="0 0 0, 10 0 0" aspect="1, 1.5" aspectLimit="2"/></Object>)");
    // The line through (1, 0) and (1.5, 10) rises by 20 for each unit of aspect. Aspect 1.25 gives
    // 5, 0.5 extrapolates down to -10, and 3 is cut to the limit 2, which gives 20.
    for (const auto& [width, x] : {std::pair{1250, 5}, {500, -10}, {3000, 20}}) {
        host.screen.size = {width, 1000};
        Step();
        EXPECT_FLOAT_EQ(object->Transform().Position().x, x) << width;
    }
}

TEST_F(UtilityComponents, SettingsProfilesReadWhatIsWrittenAndDefaultTheRest) {
    using namespace Drevik::Settings;
    WriteContent("test/Spark.xml", R"(<Object name="Spark"/>)");
    WriteContent("test/profiles.xml", R"(<Assets>
        <GameProfile name="Game" loadTimeBackward="5"/>
        <PickupProfile name="Pickups" warmUpAmount="7">
          <types><Item sceneObject="test/Spark" identity="Hold"/><Item/></types>
        </PickupProfile></Assets>)");
    // The part after # picks one named asset out of the several in the file.
    const auto game = Engine::Assets::Load<GameProfile>("test/profiles#Game");
    EXPECT_TRUE(game->isTranslatingCamera);
    // The XML leaves this out, so 30 is the default of the profile, as is the true above.
    EXPECT_EQ(game->loadTimeForward, 30);
    EXPECT_EQ(game->loadTimeBackward, 5);
    const auto pickups = Engine::Assets::Load<PickupProfile>("test/profiles#Pickups");
    EXPECT_EQ(pickups->warmUpAmount, 7);
    ASSERT_EQ(pickups->types.size(), 2u);
    EXPECT_EQ(pickups->types[0].sceneObject->Name(), "Spark");
    EXPECT_EQ(pickups->types[0].identity, PoolPickupIdentity::Hold);
    // An empty Item still takes its place in the list, with a null object and the identity None.
    EXPECT_FALSE(pickups->types[1].sceneObject);
    EXPECT_EQ(pickups->types[1].identity, PoolPickupIdentity::None);
}

} // namespace
} // namespace Vornhalt
