/*
 * Checks the functions through which the game asks for input: actions, note keys, directions,
 * rumble, rebinding and the text and comparison of controller maps. The fixture joins one player
 * and hands over all the controllers, so that simulated events reach that player and not the
 * system player. Most tests play some events, ask the helper at once and ask again after a step,
 * because a press, a hold and a release are told apart by the update in which they are seen.
 */
#include "input/RemapJoystickAssigner.h"
#include "support/InputTest.h"

namespace {

using namespace Testing;
using namespace Vornhalt;
using namespace Vornhalt::RemapInputHelper;
using namespace Vornhalt::RemapConsts::Action;
using Engine::ControllerType;
using Engine::Key;
using Engine::Pole;

class InputHelper : public InputTest {
protected:
    // Pads that a test plugs in later go to this player as well, since whoever holds all
    // controllers also receives new ones.
    InputHelper() { RemapJoystickAssigner::AssignAllControllers(player->input.remapPlayer); }

    std::vector<EntityType> HitNotes() const {
        // The types are tried in the order of the enum, so the expected lists must name them in
        // that order too.
        std::vector<EntityType> types = Engine::EnumValues<EntityType>();
        std::erase_if(types,
                      [this](EntityType type) { return !GetButtonPressedForEntityType(*player, type); });
        return types;
    }

    std::shared_ptr<PlayerSetting> player = session->Join();
};

TEST_F(InputHelper, TheGamesActionIdsAreThoseOfTheInputManager) {
    namespace Category = RemapConsts::Category;
    // The game refers to actions by constant ids, while names and categories come from the input
    // mapping. An id that drifts from its action shows up here as a wrong name or category.
    const struct {
        int id;
        const char* name;
        int category;
    } cases[] = {
        {UI_Ok, "UI_Ok", Category::UI},
        {UI_Cancel, "UI_Cancel", Category::UI},
        {UI_Options, "UI_Options", Category::UI},
        {UI_Move_X_UI, "UI_Move_X_UI", Category::UI},
        {UI_Move_Y_UI, "UI_Move_Y_UI", Category::UI},
        {UI_Toggle, "UI_Toggle", Category::UI},
        {UI_Replay, "UI_Replay", Category::UI},
        {Gameplay_Boost, "Gameplay_Boost", Category::Gameplay},
        {Gameplay_Strum_Primary, "Gameplay_Strum_Primary", Category::Gameplay},
        {Gameplay_Strum_Secondary, "Gameplay_Strum_Secondary", Category::Gameplay},
        {Gameplay_Pickup_Down, "Gameplay_Pickup_Down", Category::Gameplay},
        {Gameplay_Pickup_Right, "Gameplay_Pickup_Right", Category::Gameplay},
        {Gameplay_Pickup_Left, "Gameplay_Pickup_Left", Category::Gameplay},
        {Gameplay_Pickup_Up, "Gameplay_Pickup_Up", Category::Gameplay},
        {Gameplay_Move_X, "Gameplay_Move_X", Category::Gameplay},
        {Gameplay_Move_Y, "Gameplay_Move_Y", Category::Gameplay},
        {Gameplay_Field_Left, "Gameplay_Field_Left", Category::Gameplay},
        {Gameplay_Field_Middle, "Gameplay_Field_Middle", Category::Gameplay},
        {Gameplay_Field_Right, "Gameplay_Field_Right", Category::Gameplay},
        {Gameplay_Field_Far_Right, "Gameplay_Field_Far_Right", Category::Gameplay},
        {Debug_Level_Progress_Axis, "Debug_Level_Progress_Axis", Category::Debug},
        {Debug_Watch_Cutscene, "Debug_Watch_Cutscene", Category::Debug},
        {Debug_Join_All, "Debug_Join_All", Category::Debug},
        {Debug_Toggle_Debug_Menu, "Debug_Toggle_Debug_Menu", Category::Debug},
    };
    for (const auto& [id, name, category] : cases) {
        const Engine::InputAction* action = mapping.FindAction(id);
        // An assertion and not an expectation, because the pointer is followed on the next line.
        ASSERT_TRUE(action) << name;
        EXPECT_EQ(action->name, name);
        EXPECT_EQ(action->category, category) << name;
    }
}

TEST_F(InputHelper, TheDefaultKeysHitTheirNotesAndOnlyAFillerTakesAHeldOne) {
    using enum EntityType;
    // `pressed` is what the key hits in the update of the press, `held` what it still hits one
    // step later. Space strikes all three strum types at first and afterwards only the filler, and
    // rows without a `held` list must hit nothing by then.
    const struct {
        Key key;
        std::vector<EntityType> pressed, held;
    } cases[] = {
        {Key::A, {PickupLeft, FieldLeft}},
        {Key::J, {PickupLeft, FieldLeft}},
        {Key::S, {PickupDown, FieldMiddle}},
        {Key::K, {PickupDown, FieldMiddle}},
        {Key::D, {PickupRight, FieldRight}},
        {Key::L, {PickupRight, FieldRight}},
        {Key::F, {PickupUp, FieldFarRight}},
        {Key::I, {PickupUp, FieldFarRight}},
        {Key::LeftArrow, {PickupTurnLeft}},
        {Key::RightArrow, {PickupTurnRight}},
        {Key::UpArrow, {}},
        {Key::Space, {PickupStrum, PickupStrumHold, PickupStrumHoldFiller}, {PickupStrumHoldFiller}}};
    for (const auto& [key, pressed, held] : cases) {
        Play(*this, Press(key));
        EXPECT_EQ(HitNotes(), pressed) << GetKeyString(key);
        Step();
        EXPECT_EQ(HitNotes(), held) << GetKeyString(key);
        // The key is let go before the next row, or it would still count as held there.
        Play(*this, Release(key));
    }
}

TEST_F(InputHelper, TheOtherDefaultsAreThoseThatAPlayerWouldGuess) {
    using Engine::PadElement;
    const int pad = Plug().number;
    const struct {
        int action;
        Key key;
        PadElement button;
    } cases[] = {{UI_Ok, Key::Enter, PadElement::South},
                 {UI_Cancel, Key::Escape, PadElement::East},
                 {UI_Options, Key::Escape, PadElement::Start},
                 {UI_Toggle, Key::Tab, PadElement::North},
                 {UI_Replay, Key::R, PadElement::West},
                 {Gameplay_Boost, Key::LeftShift, PadElement::RightShoulder}};
    for (const auto& [action, key, button] : cases) {
        // Press and release arrive together. The press must still be reported, and the release one
        // step later.
        Play(*this, Press(key), Release(key));
        // With false the system player is left out, so the press has to come from the joined
        // player.
        EXPECT_TRUE(GetButtonDownAll(action, false)) << action;
        Step();
        EXPECT_TRUE(GetButtonUpAll(action) && !GetButtonAll(action)) << action;
        Play(*this, Engine::PadEvent{pad, button, 1}, Engine::PadEvent{pad, button, 0});
        EXPECT_TRUE(GetButtonDownAll(action)) << action;
        Step();
    }
    Play(*this, Engine::MouseButtonEvent{Engine::MouseButton::Right, true});
    EXPECT_TRUE(GetButtonDownAll(Gameplay_Boost, false));
}

TEST_F(InputHelper, DirectionsPreferThePositivePoleAndTheSystemPlayerCanBeLeftOut) {
    // All three keys stay down for the rest of the test. Left and right together do not cancel out
    // but give 1.
    Play(*this, Press(Key::LeftArrow), Press(Key::RightArrow), Press(Key::DownArrow));
    EXPECT_EQ(GetHorizontalDirectionUI(*player), 1);
    EXPECT_EQ(GetVerticalDirectionUIAll(), -1);
    EXPECT_EQ(GetDirectionGameplay(*player, true), glm::vec2(0, 1));
    // This hands the controllers back to the system player. The keys are still down, so
    // AnyInputAll finds them there, and finds nothing once that player is left out.
    RemapJoystickAssigner::RemoveAllControllers();
    Step();
    EXPECT_EQ(GetVerticalDirectionUIAll(), 0);
    EXPECT_TRUE(AnyInputAll());
    EXPECT_FALSE(AnyInputAll(false) || AnyInput(*player));
}

TEST_F(InputHelper, OnlyThePadUsedLastRumblesAndOnlyALightBarLightsUp) {
    const Pad plain = Plug(), lit = Plug({.hasLight = true});
    // One motor is read from each pad: the first of the plain one and the second of the other.
    const auto rumblesAt = [&](float vibration) {
        SetVibration(*player, vibration);
        return std::pair(host.Pads().OutputOf(plain.number).rumble[0],
                         host.Pads().OutputOf(lit.number).rumble[1]);
    };
    EXPECT_EQ(rumblesAt(0.3f), std::pair(0.3f, 0.3f));
    // Before any pad has been used both rumble. After this tap only the lit one does, and the key
    // pressed next must not change that, as a keyboard is no pad.
    Tap(lit);
    Play(*this, Press(Key::A));
    EXPECT_EQ(rumblesAt(0.5f), std::pair(0.0f, 0.5f));
    EXPECT_EQ(rumblesAt(0), std::pair(0.0f, 0.0f));

    ResetPlayerColor(*player);
    EXPECT_EQ(host.Pads().OutputOf(lit.number).light, Color::white);
    // A pad without a light gets no colour at all, not even white.
    EXPECT_FALSE(host.Pads().OutputOf(plain.number).light);
}

TEST_F(InputHelper, ARebindingIsNoticedAnswersOnlyTheLatestRequestAndCanBeReset) {
    // This is the system player's own map. Rebinding writes to it, so it comes to differ from the
    // default while the joined player keeps the old keys until the map is assigned below.
    const auto live = GetSystemKeyboardMap(RemapConsts::Category::Gameplay);
    std::string calls;
    const auto listen = [&](std::string name) {
        StartListeningForInputMapping(
            Gameplay_Strum_Primary, Pole::Positive, live, [&, name](auto&) { calls += name + " mapped;"; },
            [&, name](auto&) { calls += name + " failed;"; });
    };
    // The second request replaces the first, which never gets an answer. Escape then ends the
    // second as failed, so the two keys after it map nothing.
    listen("first");
    listen("second");
    for (const Key key : {Key::Escape, Key::UpArrow, Key::X})
        Play(*this, Press(key));
    listen("third");
    Play(*this, Press(Key::Q));
    EXPECT_EQ(calls, "second failed;third mapped;");
    EXPECT_FALSE(CompareControllerMaps(*live, GetDefaultKeyboardMapInstanceGameplay()));
    // The key reported for the action is still Space, although the live map now has Q.
    EXPECT_EQ(GetKeyCodeGameplay(Gameplay_Strum_Primary, Pole::Positive), Key::Space);

    // Q has been down since it was mapped. Once the player has the new map it counts as a held
    // strum, which only the filler accepts, and with the default map it means nothing again.
    AssignControllerMapToAllPlayers(ControllerType::Keyboard, *live);
    Step();
    EXPECT_THAT(HitNotes(), testing::ElementsAre(EntityType::PickupStrumHoldFiller));
    AssignControllerMapToAllPlayers(ControllerType::Keyboard, GetDefaultKeyboardMapInstanceGameplay());
    Step();
    EXPECT_THAT(HitNotes(), testing::IsEmpty());
    // Maps for the mouse are refused with an exception.
    EXPECT_THAT([&] { AssignControllerMapToAllPlayers(ControllerType::Mouse, *live); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith("ControllerType: Mouse yet.")));
}

TEST_F(InputHelper, KeysAndMapsAreSpelledOut) {
    EXPECT_EQ(GetKeyString(GetKeyCodeUI(UI_Move_X_UI, Pole::Negative)), "\u2190");
    // Gameplay_Boost has no key in the UI map, and a missing key is spelled "None".
    EXPECT_EQ(GetKeyString(GetKeyCodeUI(Gameplay_Boost, Pole::Positive)), "None");

    // The keys are given by number, and the output below shows 4 as A and 5 as B.
    const Engine::ControllerMap mine{
        .bindings = {{UI_Ok, Pole::Positive, 4}, {UI_Cancel, Pole::Positive, 5}}};
    const Engine::ControllerMap shorter{.bindings = {mine.bindings[0]}};
    // Titles are put in capitals and columns padded to 15 characters. A row that differs is
    // wrapped in red, with [EMPTY] where the other map has no binding.
    LogControllerMaps("mine", mine, "other", &shorter);
    EXPECT_EQ(TakeLog(Engine::Log::Level::Info).back(),
              "MINE           \tOTHER          \n"
              "UI_Ok          \tA              \tA\n"
              "<color=red>UI_Cancel      \tB              \t[EMPTY]</color>\n");
    // With a single map the title line keeps its blank second column, but the rows have none.
    LogControllerMaps("mine", shorter);
    EXPECT_EQ(TakeLog(Engine::Log::Level::Info).back(), "MINE           \t               \n"
                                                        "UI_Ok          \tA\n");
}

TEST_F(InputHelper, MapsCompareByTheirKeysPlaceByPlace) {
    using Engine::ControllerMap;
    // Only the key at each place is compared. Other actions and poles with keys 4 and 5 are still
    // equal, while the same bindings in the opposite order are not. The shorter map agrees as far
    // as it goes, so the lengths have to be compared as well.
    const ControllerMap mine{.bindings = {{UI_Ok, Pole::Positive, 4}, {UI_Cancel, Pole::Positive, 5}}};
    const struct {
        ControllerMap other;
        bool isEqual;
    } cases[] = {
        {mine, true},
        {{.bindings = {{UI_Toggle, Pole::Negative, 4}, {UI_Replay, Pole::Positive, 5}}}, true},
        {{.bindings = {{UI_Ok, Pole::Positive, 4}, {UI_Cancel, Pole::Positive, 6}}}, false},
        {{.bindings = {{UI_Cancel, Pole::Positive, 5}, {UI_Ok, Pole::Positive, 4}}}, false},
        {{.bindings = {mine.bindings[0]}}, false},
    };
    for (const auto& [other, isEqual] : cases)
        EXPECT_EQ(CompareControllerMaps(mine, other), isEqual) << other.ToXml();
}

} // namespace
