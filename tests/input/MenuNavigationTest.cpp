/*
 * Checks whose input may work the menus and how a selected element can change the repeat rate.
 * MenuControl loads an event system with the navigation handler. The tests then select an object
 * and either tap pads to see which submits arrive or read the rate from the system player.
 */
#include "engine/ui/events/Handlers.h"
#include "input/RemapJoystickAssigner.h"
#include "input/RemapMenuNavigationHandler.h"
#include "input/RemapRepeatOverride.h"
#include "support/InputTest.h"

namespace {

using namespace Vornhalt;
using Navigation = RemapMenuNavigationHandler;

struct SubmitCounter final : Engine::Component, Engine::SubmitHandler {
    void OnSubmit() override { ++count; }
    int count = 0;
};

class MenuControl : public Testing::InputTest {
protected:
    MenuControl() { LoadObjects("<Object><EventSystem/><RemapMenuNavigationHandler/></Object>"); }
};

TEST_F(MenuControl, EachModeLetsItsOwnPlayersSubmit) {
    // The first pad stays with the system player and the other two go to the players who join
    // here, in that order.
    const Pad pads[] = {Plug(), Plug(), Plug()};
    for (const Pad& pad : {pads[1], pads[2]})
        RemapJoystickAssigner::AssignController(session->Join()->input.remapPlayer, pad.controller);
    const auto counter = Add<SubmitCounter>();
    RemapInputHelper::SetCurrentSelectedSceneObject(counter->Owner());
    const auto submitsOfSystemFirstAndSecond = [&] {
        std::string counts;
        for (const Pad& pad : pads) {
            Tap(pad);
            // Reading the count also clears it, so each digit belongs to one pad: "011" means that
            // both joined players submitted and the system player did not.
            counts += std::to_string(std::exchange(counter->count, 0));
        }
        return counts;
    };

    using enum Navigation::ControlMode;
    for (const auto& [mode, submits] : {std::pair{All, "111"},
                                        {None, "000"},
                                        {SystemPlayer, "100"},
                                        {JoinedPlayers, "011"},
                                        {FirstPlayer, "010"}}) {
        Navigation::SetControllingUsers(mode);
        EXPECT_EQ(submitsOfSystemFirstAndSecond(), submits);
    }
    // The state is saved while FirstPlayer is set, so restoring it after None must give "010"
    // again. Switching navigation off then silences that pad as well.
    const Navigation::ControllingUsersState saved = Navigation::GetState();
    Navigation::SetControllingUsers(None);
    Navigation::SetControllingUsers(saved);
    EXPECT_EQ(submitsOfSystemFirstAndSecond(), "010");
    Navigation::EnableNavigation(false);
    EXPECT_EQ(submitsOfSystemFirstAndSecond(), "000");
}

TEST_F(MenuControl, ARepeatOverrideLastsUntilItsElementIsLeftOrDisabled) {
    const auto slider = Add<RemapRepeatOverride>(), other = Add<RemapRepeatOverride>();
    const auto rate = [&] { return mapping.SystemPlayer()->repeat.rate; };
    const float usualRate = rate();
    RemapInputHelper::SetCurrentSelectedSceneObject(slider->Owner());
    // Leaving the slider must not undo the rate that the newly selected element sets. Once that
    // one is disabled, the rate returns to the value read before either was selected.
    RemapInputHelper::SetCurrentSelectedSceneObject(other->Owner());
    EXPECT_EQ(rate(), 20);
    other->SetEnabled(false);
    EXPECT_EQ(rate(), usualRate);
}

} // namespace
