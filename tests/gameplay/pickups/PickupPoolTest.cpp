/*
 * Checks which pickup the pool hands out for a request, and how pickups look and move. The rules
 * of choice are tested on small object trees written inline, the looks on the game's own
 * templates, which UseTheGamesTemplates puts into the pool. Setup has to come before the warm-up
 * and the requests, since it supplies the templates. Looks are judged by the names of the enabled
 * renderers, after the same calls on a pickup that a song would make: spawned, failed, activated.
 */
#include "gameplay/pickups/PickupPool.h"

#include "engine/content/Assets.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/texture/Sprite.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/pickups/looks/PickupStates.h"
#include "gameplay/pickups/looks/TimedMotion.h"
#include "gameplay/spawning/SpawnMode.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vornhalt {
namespace {

using enum EntityType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PickupPoolTest : public Testing::EngineTest {
public:
    void UseTheGamesTemplates() {
        pool.Setup(Engine::Assets::Load<EntityDatabase>("pickups/EntityDatabase")->Pickups,
                   container->Transform());
    }

    /// The names of the objects whose meshes and sprites are drawn, but for the glows.
    static std::vector<std::string> Shown(Ref<Pickup> pickup) {
        // The names keep the order of the search, and ElementsAre compares in order, so swapping
        // two parts of a template fails a test even if the same parts are drawn.
        std::vector<std::string> names;
        for (const auto& renderer : pickup->Owner().GetComponentsInChildren<Engine::Renderer>())
            if (renderer->IsEnabled() && renderer->Name() != "Halo" && renderer->Name() != "Pickup Effects")
                names.push_back(renderer->Name());
        return names;
    }

    PickupPool pool;
    // The parent handed to Setup. Warmed-up pickups become its children, so its child count tells
    // how many were made.
    Ref<Engine::SceneObject> container = Engine::SceneObject::Create("Container");
};

TEST_F(PickupPoolTest, FindsVariantsByFractionModeAndTouchAndReissuesThemClean) {
    // The left pickups leave out entityType and are still found as PickupLeft. Of those three, two
    // are for Bounce and differ in controlType alone, so a request by mode and one by mode and
    // control can give different answers.
    const auto templates = LoadObjects(R"(<Object>
        <Object name="Right"><Pickup entityType="PickupRight" PoolWarmupCount="3"/></Object>
        <Object name="Pad"><Pickup mode="Bounce" PoolWarmupCount="0"/></Object>
        <Object name="ListTouch"><Pickup controlType="Touch" PoolWarmupCount="0"/></Object>
        <Object name="BounceTouch"><Pickup mode="Bounce" controlType="XBOX|Touch" PoolWarmupCount="0"/></Object>
      </Object>)");
    pool.Setup(templates->GetComponentsInChildren<Pickup>(), container->Transform());
    pool.WarmupAll(2);
    // The argument of WarmupAll multiplies each template's own count: 3 x 2 = 6 for "Right", and 0
    // x 2 = 0 for the other three.
    EXPECT_EQ(container->Transform().ChildCount(), 6);

    // The fraction picks among the three left variants in template order: 0.34, just over a third,
    // gives the second. Values outside 0 to 1 are held at the ends and do not wrap, so -1 gives
    // the first and 6 the last.
    for (const auto& [fraction, name] :
         {std::pair{-1.f, "Pad"}, {0.f, "Pad"}, {0.34f, "ListTouch"}, {6.f, "BounceTouch"}})
        EXPECT_THAT(pool.GetOrCreatePickup(PickupLeft, fraction)->Name(), testing::StartsWith(name));
    EXPECT_THAT(pool.GetOrCreatePickup(PickupLeft, ModeType::Bounce)->Name(), HasSubstr("Pad"));
    EXPECT_THAT(pool.GetOrCreatePickup(PickupLeft, ControlType::Playstation)->Name(), HasSubstr("ListTouch"));
    EXPECT_THAT(pool.GetOrCreatePickup(PickupRight, ControlType::Touch)->Name(), HasSubstr("Right"));
    const Ref<Pickup> used = pool.GetOrCreatePickup(PickupLeft, ModeType::Bounce, ControlType::Playstation);
    EXPECT_THAT(used->Name(), HasSubstr("BounceTouch"));

    // Both flags are set before the return, so that a reissue which kept the old state would show.
    used->isPickedUp = used->isScored = true;
    pool.ReturnToPool(used);
    // Fraction 1 asks for the last variant, "BounceTouch", the kind just returned. The very same
    // object has to come back instead of a new one.
    EXPECT_EQ(pool.GetOrCreatePickup(PickupLeft, 1.f), used);
    EXPECT_FALSE(used->isPickedUp || used->isScored);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), IsEmpty());

    // Three ways to find no match. A known type without that mode and a type without templates
    // both give an empty reference, each with its own message. An air pickup falls back to a left
    // one, so the result can be used, but an error is logged as well.
    EXPECT_FALSE(pool.GetOrCreatePickup(PickupRight, ModeType::Freefly, ControlType::Touch));
    EXPECT_FALSE(pool.GetOrCreatePickup(Beatline, ModeType::List, ControlType::Touch));
    EXPECT_EQ(pool.GetOrCreatePickup(PickupAir, 0.f)->entityType, PickupLeft);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                ElementsAre("Pickup not found! PickupRight Freefly", "key missing for type Beatline",
                            HasSubstr("PickupAir")));
}

TEST_F(PickupPoolTest, TheGameHasATemplateForAllThatIsGenerated) {
    UseTheGamesTemplates();
    pool.WarmupAll(1);
    for (const EntityType type :
         {PickupStrum, PickupStrumHold, PickupStrumHoldFiller, PickupStrumEnd, Beatline})
        for (const ModeType mode : {ModeType::List, ModeType::Bounce})
            EXPECT_TRUE(pool.GetOrCreatePickup(type, mode, ControlType::Touch));
    // A request can be answered with another type, as PickupAir is in the test above, so a result
    // that is not empty proves too little here and the type itself is compared.
    for (const EntityType type :
         {PickupLeft, PickupRight, PickupDown, PickupUp, PickupTurnLeft, PickupTurnRight, PickupAir,
          PickupJump, FieldLeft, FieldMiddle, FieldRight, FieldFarRight})
        EXPECT_EQ(pool.GetOrCreatePickup(type, ControlType::Touch)->entityType, type);
    // The IDs are passed as the fraction, so each has to land on the variant of its name. Changing
    // the Hole templates or the IDs can break this match. The names are compared whole, as
    // "HoleEnd" is also the start of "HoleEndSpace".
    for (const auto& [fraction, name] : {std::pair{SpawnMode::HoleEndID, "HoleEnd"},
                                         {SpawnMode::HoleEndSpaceID, "HoleEndSpace"},
                                         {SpawnMode::HoleStartSpaceID, "HoleStartSpace"},
                                         {SpawnMode::RoadEndID, "RoadEnd"},
                                         {SpawnMode::RoadEndSpaceID, "RoadEndSpace"}})
        EXPECT_EQ(pool.GetOrCreatePickup(EntityType::Hole, fraction)->Name(), name);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), IsEmpty());
    EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 0);
}

TEST_F(PickupPoolTest, AStarNoteShowsItsStarInsteadOfItsBodyUntilItIsJudged) {
    UseTheGamesTemplates();
    const Ref<Pickup> note = pool.GetOrCreatePickup(PickupDown, ControlType::Touch);
    const auto look = note->Owner().GetComponent<AbstractPickupStates>();
    // Star and level-up are set before OnSpawned and have to survive it.
    note->ShowStarPickup(true);
    note->SetIsLevelUp(true);
    note->OnSpawned();
    EXPECT_THAT(Shown(note), ElementsAre("Level Up Text", "Star"));
    note->OnStarPickupFailed();
    EXPECT_THAT(Shown(note), ElementsAre("Level Up Text", "Base Mesh"));
    // The star is put back first, so that PickupFailed has to remove it and show the failed mesh
    // in place of the plain one.
    note->ShowStarPickup(true);
    note->PickupFailed();
    EXPECT_THAT(Shown(note), ElementsAre("Level Up Text", "Base Mesh Failed"));
    look->SetState(AbstractPickupStates::State::Activate);
    EXPECT_THAT(Shown(note), IsEmpty());

    // A level beyond the highest multiplier keeps the sprite of that one, and the sprite is set
    // even while nothing is shown.
    look->SetLevel(5, false);
    EXPECT_EQ(note->Owner().GetComponentInChildren<Engine::SpriteRenderer>()->sprite->Name(), "Times4");
}

TEST_F(PickupPoolTest, ATurnShowsTheGuideOfItsSectionAndAnOutlineFromTheSecondTier) {
    UseTheGamesTemplates();
    const Ref<Pickup> turn = pool.GetOrCreatePickup(PickupTurnLeft, 0.f);
    // OnSpawned chooses the guide by the section's mode, so the mode is set first. Spawning the
    // same object again for a List section has to take the Bounce guide away.
    turn->pos.modeType = ModeType::Bounce;
    turn->OnSpawned();
    EXPECT_THAT(Shown(turn), ElementsAre("Base Mesh", "Turn Bounce Ghost"));
    turn->pos.modeType = ModeType::List;
    turn->OnSpawned();
    turn->UpdateLevel(2);
    EXPECT_THAT(Shown(turn), ElementsAre("Base Mesh", "Level Ground Outline", "Turn Toblerone Ghost"));
    turn->Owner().GetComponent<AbstractPickupStates>()->SetState(AbstractPickupStates::State::Activate);
    EXPECT_THAT(Shown(turn), ElementsAre("Turn Toblerone Activated"));
    // Failing after activation has to clear the activated guide too, and leave the failed mesh
    // alone.
    turn->PickupFailed();
    EXPECT_THAT(Shown(turn), ElementsAre("Base Mesh Failed"));
}

TEST_F(PickupPoolTest, TimedPartsMoveByTheBeatsThatAreLeft) {
    const auto object = LoadObjects(R"(<Object>
        <Pickup/><TimedRotation movingParts="Part"/><TimedPosition movingParts="Part" In="0 0 0" Out="0 4 0"/>
        <Object name="Part"/>
      </Object>)");
    // The note's time is what the motions count down to.
    object->GetComponent<Pickup>()->pos.time = 10;
    Step();
    const Engine::Transform& part = object->Transform().Child(0);
    // The height is 4 times the ease of half the beats left, wrapped.
    for (const auto& [now, angle, height] :
         {std::tuple{10., 0, 0.f}, {9.75, 180, 0.625f}, {8.625, 270, 1.265625f}}) {
        // With 0.5 seconds to a beat, 9.75 leaves 0.25 s or half a beat: half a turn is 180
        // degrees, and the smoothstep of 0.25 is 0.15625, times 4 is 0.625. At 8.625 there are
        // 2.75 beats left: the angle wraps to 0.75 of a turn, 270 degrees, and half the beats,
        // 1.375, wraps to 0.375, whose ease of 0.31640625 gives 1.265625.
        for (const auto& motion : object->GetComponents<TimedMotion>())
            motion->UpdateGame(now, 0.5f);
        EXPECT_NEAR(part.LocalEulerAngles().z, angle, 0.01) << now;
        EXPECT_NEAR(part.LocalPosition().y, height, 0.001) << now;
    }
}

} // namespace
} // namespace Vornhalt
