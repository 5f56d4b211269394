/*
 * Checks who holds which controller while players join and leave and pads come and go. The fixture
 * joins two players, so that the system player and two others are at hand, and controllers change
 * hands through RemapJoystickAssigner. A new pad goes to the system player unless it is known to
 * belong to someone or one player holds them all.
 */
#include "input/RemapJoystickAssigner.h"
#include "support/InputTest.h"

namespace {

using namespace Vornhalt;
using Assigner = RemapJoystickAssigner;

class ControllerAssignment : public Testing::InputTest {
protected:
    // The order matters: `first` joins before `second` and so gets the lower input player, and the
    // references below are read from both.
    std::shared_ptr<PlayerSetting> first = session->Join(), second = session->Join();
    Ref<Engine::InputPlayer> system = mapping.SystemPlayer(), one = first->input.remapPlayer,
                             two = second->input.remapPlayer;
};

TEST_F(ControllerAssignment, WhoeverJoinsTakesTheFirstFreeInputPlayer) {
    session->Leave(first);
    EXPECT_FALSE(one->isPlaying);
    EXPECT_EQ(session->Join()->input.remapPlayer, one);
    EXPECT_EQ(session->Join()->input.remapPlayer->Id(), 2);
    EXPECT_TRUE(one->isPlaying);
}

TEST_F(ControllerAssignment, APadThatComesBackReturnsToItsPlayer) {
    const Pad pad = Plug({.name = "Blue"});
    EXPECT_TRUE(system->Has(*pad.controller));
    // The tap makes this the controller used last, which is the one that the next call hands over.
    Tap(pad);
    Assigner::AssignLastUsedController(two);
    EXPECT_EQ(RemapInputHelper::GetLastActivePlayer(), second);

    // An empty value would mean that the handler was not called. When it runs, the player must
    // already be without the pad.
    std::optional<bool> wasConnected;
    Assigner::OnControllerDisconnected() = [&](Engine::Controller&) {
        wasConnected = second->input.IsConnected();
    };
    host.Pads().Unplug(pad.number);
    EXPECT_TRUE(system->Has(*Plug({.name = "Red"}).controller));
    EXPECT_EQ(wasConnected, false);
    Plug({.name = "Blue"});
    EXPECT_TRUE(second->input.IsConnected());

    session->Leave(second);
    EXPECT_THAT([] { RemapInputHelper::GetLastActivePlayer(); },
                testing::ThrowsMessage<std::logic_error>("Could not find Player"));
}

TEST_F(ControllerAssignment, OnePlayerCanHoldThemAllAndHandThemOn) {
    Plug();
    Assigner::AssignAllControllers(one);
    Plug();
    // The second pad is plugged in after the assignment and still goes to the same player.
    EXPECT_EQ(one->HeldControllers().size(), 3u);
    Assigner::AssignAllControllers(two);
    EXPECT_FALSE(first->input.IsConnected() || Assigner::HasAllControllersAssigned(one));
    EXPECT_EQ(two->HeldControllers().size(), 3u);
    Assigner::RemoveAllControllers(two);
    Plug();
    EXPECT_EQ(system->HeldControllers().size(), 4u);
    // Being held by the system player does not count as an assignment, so this does not throw.
    EXPECT_NO_THROW(Assigner::AssignController(one, controllers.Keyboard()));
}

TEST_F(ControllerAssignment, TheMouseStandsForTheKeyboardWhichHasOneOwner) {
    Assigner::AssignController(one, controllers.Mouse());
    EXPECT_TRUE(first->input.IsUsingKeyboard());
    EXPECT_FALSE(one->Has(controllers.Mouse()));
    EXPECT_THAT([&] { Assigner::AssignController(two, controllers.Mouse()); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::EndsWith("Controller 0 already assigned to Player0.")));
}

} // namespace
