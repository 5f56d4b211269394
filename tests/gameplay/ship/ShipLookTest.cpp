/*
 * Checks what a player can see of a ship: the boost gauge, the fires of the streak tier, the glow
 * below the hull and the timing marks. ShipLook loads a bare mount from its template and calls the
 * change handlers itself, so a test decides each value the ship receives. TimingIndicator starts a
 * whole chart instead and reads the marks off the player as the clock moves on. The loose
 * PlayerColors test needs neither, as it only maps a colour to an index.
 */
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "flow/session/GlobalSettings.h"
#include "gameplay/ship/PlayerColors.h"
#include "gameplay/ship/ShipIndicatorEffect.h"
#include "gameplay/ship/ShipMount.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "gameplay/ship/ShipVariant.h"
#include "support/PlayerTest.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Names = std::vector<std::string>;

class ShipLook : public Testing::EngineTest {
public:
    ShipLook() { mount->TransformInto(ShipMount::ShipType::List); }

    /// Those of the current shape's decorations that can be seen.
    Names Shown(Names names) const {
        // The names are looked up below the current ship, so after TransformInto the same names
        // stand for another shape's decorations. One under an inactive parent counts as hidden.
        // The order of the argument is kept, which is what ElementsAre relies on.
        std::erase_if(names, [&](const std::string& name) {
            return !mount->CurrentShip()->Transform().FindDescendant(name)->Owner().IsActiveInHierarchy();
        });
        return names;
    }

    Ref<ShipMount> mount = LoadObjects(R"(<Object template="player/ShipMount"/>)")->GetComponent<ShipMount>();
    const Names tiers{"Fire1", "Fire2", "Fire3", "Fire4", "LevelUp"};
    const Names gauge{"FirstCell", "LastCellCover", "BoostReady"};
};

TEST_F(ShipLook, ShowsTheBoostMeterByQuarters) {
    // One mount goes through all the rows, so each also checks that the cells of the row before
    // were switched off. The cover over the last cell stays up to 0.74 and is gone at 0.75, and
    // the final step from 1 to 0 empties a full gauge.
    const std::pair<float, Names> cases[] = {
        {0.2f, {}},
        {0.25f, {"FirstCell"}},
        {0.5f, {"LastCellCover", "BoostReady"}},
        {0.74f, {"LastCellCover", "BoostReady"}},
        {0.75f, {"BoostReady"}},
        {1, {"BoostReady"}},
        {0, {}},
    };
    for (const auto& [meter, shown] : cases) {
        mount->BoostValueChanged(meter, meter >= 0.5f);
        EXPECT_THAT(Shown(gauge), ElementsAreArray(shown)) << meter;
    }
}

TEST_F(ShipLook, CelebratesOnlyARiseOfTier) {
    // Tiers count from zero, so tier 2 lights Fire3. LevelUp comes with the rise and must be
    // absent after the fall to tier 1, which leaves Fire2 alone.
    mount->OnStreakTierChange(2, {}, true);
    EXPECT_THAT(Shown(tiers), ElementsAre("Fire3", "LevelUp"));
    RunFor(1);
    mount->OnStreakTierChange(1, {}, false);
    EXPECT_THAT(Shown(tiers), ElementsAre("Fire2"));
}

TEST_F(ShipLook, CarriesOverToAShapeThatIsShownForTheFirstTime) {
    // Tier and meter are given while List is shown and are not repeated after the change of shape.
    // Freefly has to take them over from the mount.
    mount->OnStreakTierChange(2, {}, true);
    mount->BoostValueChanged(0.6f, true);
    mount->TransformInto(ShipMount::ShipType::Freefly);
    ShipPickupStreakSettings& settings = *mount->CurrentShip()->streakSettings;
    settings.IsInFreeFly(true);
    // Wakes count from zero as the fires do: tier 1 shows Wake2. They follow the free flight flag
    // and vanish when it is cleared below.
    settings.SetFreeflyTier(1);
    Step(2);

    EXPECT_FALSE(mount->ShipList->Owner().IsActive());
    EXPECT_THAT(Shown(tiers), ElementsAre("Fire3"));
    EXPECT_THAT(Shown(gauge), ElementsAre("LastCellCover", "BoostReady"));
    EXPECT_THAT(Shown({"Wake2", "Wake3"}), ElementsAre("Wake2"));
    settings.IsInFreeFly(false);
    EXPECT_THAT(Shown({"Wake2", "Wake3"}), ElementsAre());
}

TEST_F(ShipLook, LeavesItsGlowBehindInAJump) {
    mount->TransformInto(ShipMount::ShipType::Doduvar);
    Step();
    const Ref<Engine::Transform> glow = mount->ShipDoduvar->Transform().Find("GroundGlow");
    // The resting height is read before the mount rises. Lifting the mount by 1 then lowers the
    // glow by 0.5 within the ship, so it follows only half of the jump, and its alpha is 0.5 at
    // that height.
    const float rest = glow->LocalPosition().y;
    mount->Transform().SetLocalPosition({0, 1, 0});
    Step();
    EXPECT_FLOAT_EQ(glow->LocalPosition().y, rest - 0.5f);
    EXPECT_EQ(glow->Owner().GetComponent<Engine::Renderer>()->SharedMaterial()->GetColor("_TintColor").a,
              0.5f);
}

TEST(PlayerColors, ChooseTheirOwnMaterialOrElseTheBrightest) {
    EXPECT_EQ(PlayerColorMaterialSwitcher::GetIndex(Color::red), 1);
    EXPECT_EQ(PlayerColorMaterialSwitcher::GetIndex(Color::green), 2);
    EXPECT_EQ(PlayerColorMaterialSwitcher::GetIndex({0, 1, 1, 1}), 3);
}

class TimingIndicator : public Testing::PlayerTest {
public:
    /// How far to the right each mark lies that can be seen.
    std::vector<float> Marks() const {
        std::vector<float> places;
        // Only the first four children are marks. One that is active but shrunk to half its width
        // or less counts as unseen.
        for (const Ref<Engine::Transform>& mark : player->timingIndicator->Transform().Children().first(4))
            if (mark->Owner().IsActive() && mark->LocalScale().x > 0.5f)
                places.push_back(mark->LocalPosition().x);
        return places;
    }
};

TEST_F(TimingIndicator, HasTheLanesOfEachSection) {
    Start({"List, Freefly 2, Bounce 4, Freefly 6, List 6.5"});
    // Each stop lies well inside a section: 1.5 in List, 3.5 in Freefly, 5.5 in Bounce and 8 in
    // the second List. Neighbouring marks are 3.5 apart and centred on 0, so four lanes begin at
    // -5.25 and three at -3.5.
    RunUpTo(1.5);
    EXPECT_THAT(Marks(), ElementsAre(-3.5f, 0, 3.5f));
    RunUpTo(3.5);
    EXPECT_THAT(Marks(), ElementsAre());
    RunUpTo(5.5);
    EXPECT_THAT(Marks(), ElementsAre(-5.25f, -1.75f, 1.75f, 5.25f));
    RunUpTo(8);
    EXPECT_THAT(Marks(), ElementsAre(-3.5f, 0, 3.5f));
}

TEST_F(TimingIndicator, StillPlacesTapsWhileTheOptionsHideIt) {
    Start({"List, Bounce 1", BounceNote(3, 3)});
    // This refers to the live settings, so each write is followed by Refresh to let the indicator
    // take it up, and the value is true again when the test ends.
    bool& isWanted = Tovrask::GlobalSettings::Live().displayTimingIndicator;
    isWanted = false;
    player->timingIndicator->Refresh();
    RunUpTo(3);
    EXPECT_THAT(Marks(), ElementsAre());
    FingerDown({1200, 150});
    EXPECT_EQ(Score().TotalGoodEvents, 1);

    isWanted = true;
    player->timingIndicator->Refresh();
    RunFor(0.5);
    EXPECT_EQ(Marks().size(), 4u);
}

TEST_F(TimingIndicator, ReusesABurstOnceItIsOver) {
    Start({.notes = ListNote(2, 0) + ListNote(3, 2)});
    for (const auto& [lane, seconds] : {std::pair{0, 2.0}, std::pair{2, 3.0}}) {
        RunUpTo(seconds);
        FingerDown(Mark(lane));
        FingerUp();
    }
    // Inactive objects are included so that a burst which has ended is counted too. A count of one
    // means that the second hit took the first one's object and moved it from lane 0 to lane 2, at
    // 3.5.
    const auto bursts = player->timingIndicator->Owner().GetComponentsInChildren<ShipIndicatorEffect>(
        Engine::Inactive::Include);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->Transform().LocalPosition(), glm::vec3(3.5f, 0.1f, 0));
}

} // namespace
} // namespace Vornhalt
