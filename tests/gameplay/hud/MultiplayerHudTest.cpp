/*
 * Exercises the battle panel from its template: icons of items held, used and suffered, and the
 * shield holder. Held items pass one at a time through the MultiplayerPickup holder, while icons
 * of effects suffered sit directly under the panel. The panel takes requests only once it has
 * started, so the tests step one frame before the first request, except for the one that checks
 * this very rule.
 */
#include "engine/render/camera/Camera.h"
#include "framework/time/GameTime.h"
#include "gameplay/hud/HUDMultiplayer.h"
#include "gameplay/hud/widgets/HUDIcon.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using Type = BattleHandler::AfflictionType;

/// The battle panel from its template, on its own.
class MultiplayerHud : public Testing::EngineTest {
public:
    /// Those on show directly under the holder, or under the panel itself without one.
    std::vector<Ref<HUDIcon>> ShownIcons(std::string_view holder = {}) const {
        const Engine::Transform& parent =
            holder.empty() ? panel->Transform() : *panel->Transform().Find(holder);
        std::vector<Ref<HUDIcon>> shown;
        // The search goes through all levels below, so the parent is compared as well. Without
        // that, an icon in the pickup holder would also be counted as one of the panel's own.
        for (const Ref<HUDIcon>& icon : parent.Owner().GetComponentsInChildren<HUDIcon>())
            if (icon->Transform().Parent().Get() == &parent)
                shown.push_back(icon);
        return shown;
    }
    bool IsShown(std::string_view path) const { return panel->Transform().Find(path)->Owner().IsActive(); }

    Ref<HUDMultiplayer> panel =
        LoadObjects(R"(<Object template="hud/Multiplayer"/>)")->GetComponentInChildren<HUDMultiplayer>();
};

TEST_F(MultiplayerHud, HeldItemsArriveOneAfterAnother) {
    Step();
    for (const Type type : {Type::Shield, Type::DoublePoints, Type::AutoPilot})
        panel->ShowInventoryPickupIcon(type);
    std::vector<std::string> shown;
    // Notes a name whenever the icon on show changes, and requires at most one icon at any step.
    // The step limit ends the loop if the queue gets stuck.
    for (int step = 0; step < 200 && shown.size() < 3; ++step) {
        Step();
        const auto icons = ShownIcons("MultiplayerPickup");
        ASSERT_LE(icons.size(), 1u);
        if (!icons.empty() && (shown.empty() || shown.back() != icons.front()->Owner().Name()))
            shown.push_back(icons.front()->Owner().Name());
    }
    EXPECT_EQ(shown.size(), 3u);
    // The last icon must leave too, even though no further item pushes it out.
    RunFor(2);
    EXPECT_TRUE(ShownIcons("MultiplayerPickup").empty());
}

TEST_F(MultiplayerHud, AHeldItemWithoutAnIconLetsTheOthersThrough) {
    const auto root =
        LoadObjects(R"(<Object template="hud/Multiplayer"><HUDMultiplayer DistortIcon=""/></Object>)");
    const Ref<HUDMultiplayer> partial = root->GetComponent<HUDMultiplayer>();
    const Engine::Transform& holder = *partial->Transform().Find("MultiplayerPickup");
    Step();
    // The item without an icon stands first and again between the other two, so a queue that
    // waited for it at either place would not show both names.
    for (const Type type : {Type::DistortedGlass, Type::Shield, Type::DistortedGlass, Type::AutoPilot})
        partial->ShowInventoryPickupIcon(type);
    std::vector<std::string> shown;
    for (int step = 0; step < 300 && shown.size() < 2; ++step) {
        Step();
        for (const Ref<HUDIcon>& icon : holder.Owner().GetComponentsInChildren<HUDIcon>())
            if (shown.empty() || shown.back() != icon->Owner().Name())
                shown.push_back(icon->Owner().Name());
    }
    // Names are matched by their beginnings only.
    EXPECT_THAT(shown, testing::ElementsAre(testing::StartsWith("ShieldIconTemplate"),
                                            testing::StartsWith("AutoPilotIconTemplate")));
}

TEST_F(MultiplayerHud, AUsedItemSetsOffFromTheShipAsItFliesOn) {
    const Ref<Engine::Camera> camera = Add<Engine::Camera>("Camera");
    GameTime::Instance().StartGameTime();
    Step();
    panel->ShowInventoryPickupIcon(Type::Shield);
    Step();
    // The reference is kept from before the use, because the same icon is followed on its flight.
    const Ref<HUDIcon> icon = ShownIcons("MultiplayerPickup").at(0);
    const glm::vec3 aim{0.5f, 0.5f, 10};
    const double start = GameTime::Instance().Time();
    panel->ShowAttackUse(aim, camera);
    // Moved after the flight has begun, so an icon that kept the starting point it had then would
    // be left behind.
    panel->Transform().SetPosition({100, 0, 0});
    // Short of the end of its fading, which completes it.
    RunFor(0.15);

    // The flight takes 1.5 seconds, so after 0.15 the icon is about a tenth of the way, measured
    // from where the panel is now. With the old starting point it would be some 90 units off, far
    // outside the tolerance of 2.
    const float t = static_cast<float>(GameTime::Instance().Time() - start) / 1.5f;
    const glm::vec3 from = panel->GetInventoryIconPosition();
    const glm::vec3 expected = glm::mix(from, camera->ViewportToWorldPoint(aim), t);
    EXPECT_LT(glm::distance(icon->Transform().Position(), expected), 2.f);
}

TEST_F(MultiplayerHud, ShowsNothingBeforeItHasStarted) {
    // Both requests come before the first step. They are dropped rather than kept for later, so
    // nothing shows once the panel has started.
    panel->ShowInventoryPickupIcon(Type::Shield);
    panel->ShowAfflictionEffect(1, {}, Type::Shield, 2, {0.5f, 0.5f, 1}, nullptr);
    Step();
    EXPECT_TRUE(ShownIcons("MultiplayerPickup").empty());
    EXPECT_TRUE(ShownIcons().empty());
    EXPECT_FALSE(IsShown("ShieldHolder"));
}

TEST_F(MultiplayerHud, OneShieldIsShownHoweverOftenItIsSufferedAndEndsWithItsEffect) {
    Step();
    // The same shield from the same player is suffered twice. The second must not add an icon
    // beside the first.
    for (int time = 0; time < 2; ++time)
        panel->ShowAfflictionEffect(1, {}, Type::Shield, 2, {0.5f, 0.5f, 1}, nullptr);
    Step();
    EXPECT_EQ(ShownIcons().size(), 1u);
    EXPECT_TRUE(IsShown("ShieldHolder"));
    // The holder goes dark at once, while the icon is given up to a second to leave.
    panel->EndEffectAttack(Type::Shield, 2);
    EXPECT_FALSE(IsShown("ShieldHolder"));
    RunFor(1);
    EXPECT_TRUE(ShownIcons().empty());
}

} // namespace
} // namespace Vornhalt
