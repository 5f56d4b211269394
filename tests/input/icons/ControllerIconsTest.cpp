/*
 * Builds a small set of icon maps as content files and checks which sprite is shown for an action,
 * a key or a control type. The fixture writes the sprites, the maps and the collection that lists
 * them before a test asks for an icon. Simulated pads are then plugged in and tapped to change the
 * control type in use. Sprites are compared by name, with the error sprite standing for a miss,
 * and the log tells the misses apart.
 */
#include "engine/content/Assets.h"
#include "engine/render/texture/Sprite.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapJoystickAssigner.h"
#include "input/icons/ControlTypeSprites.h"
#include "input/icons/ControllerIconMapCollection.h"
#include "support/InputTest.h"

namespace {

using namespace Testing;
using namespace Vornhalt;
using namespace Vornhalt::RemapConsts::Action;
using Engine::PadModel;
using Engine::Pole;
using testing::ElementsAre;
using testing::HasSubstr;

class ControllerIcons : public InputTest {
protected:
    ControllerIcons() {
        std::string sprites;
        for (const char* name : {"shift", "tab", "left", "triangle", "y"})
            sprites += fmt::format(R"(<Sprite name="{}"><texture><Texture/></texture></Sprite>)", name);
        // The gaps are deliberate. The entry for R has no icon, LeftArrow answers for one pole
        // only, and no map covers the Joy-Cons. "Twice" describes one element both by name and by
        // number, which loading must refuse.
        WriteContent("g.xml", "<Assets>" + sprites + R"(
            <ControllerIconMap name="Keys" controlType="Keyboard"><inputIconArray>
                <Icon elementName="LeftShift" icon="#shift"/><Icon elementName="Tab" icon="#tab"/><Icon elementName="R"/>
                <Icon elementName="LeftArrow" axisContribution="Negative" icon="#left"/>
            </inputIconArray></ControllerIconMap>
            <ControllerIconMap name="Ps" controlType="Playstation"><inputIconArray><Icon elementId="3" icon="#triangle"/></inputIconArray></ControllerIconMap>
            <ControllerIconMap name="Letters" controlType="XBOX|SwitchPro"><inputIconArray><Icon elementName="North" icon="#y"/></inputIconArray></ControllerIconMap>
            <ControllerIconMap name="Twice" controlType="XBOX"><inputIconArray><Icon elementName="North"/><Icon elementId="3"/></inputIconArray></ControllerIconMap>
            <ControlTypeSpriteCollection name="Note"><Sprites><Entry controlType="XBOX|SwitchPro" sprite="#y"/></Sprites></ControlTypeSpriteCollection>
        </Assets>)");
        // "Twice" is left out of the collection, so its error appears only in the test that loads
        // it by itself.
        WriteContent("resources/ControllerIconMapCollection.xml",
                     R"(<ControllerIconMapCollection controllerMapsArray="g#Keys, g#Ps, g#Letters"/>)");
    }

    static std::string NameOf(Ref<Engine::Sprite> sprite) {
        // The error sprite is recognised by identity before its name is read, so a miss reads the
        // same whatever that sprite is called.
        return sprite == ControllerIconMap::ErrorSprite() ? "error" : sprite->Name();
    }

    std::string Icon(int category, int action, Pole pole = Pole::Positive) const {
        return NameOf(
            ControllerIconMapCollection::Instance().GetIcon(mapping.Player(0), category, action, pole));
    }

    static std::vector<std::string> AllIcons(int action) {
        std::vector<std::string> names;
        // Order and repeats are kept as they come, so that the tests can check both.
        for (const auto sprite : ControllerIconMapCollection::Instance().GetAllIcons(action, Pole::Positive))
            names.push_back(NameOf(sprite));
        return names;
    }

    // Something must have been logged at the Info level before this call, since back() on an empty
    // vector is undefined.
    std::string LastNote() { return TakeLog(Engine::Log::Level::Info).back(); }
};

TEST_F(ControllerIcons, TheTypeInUseIsThatOfTheConnectedPadOrKeyboardTouchedLast) {
    using enum ControlType;
    const struct {
        PadModel model;
        ControlType type;
    } cases[] = {{PadModel::PlayStation, Playstation},
                 {PadModel::Xbox360, XBOX},
                 {PadModel::XboxOne, XBOX},
                 {PadModel::JoyConLeft, SwitchJoyConLeft},
                 {PadModel::JoyConRight, SwitchJoyConRight},
                 {PadModel::JoyConPair, SwitchJoyConDual},
                 {PadModel::SwitchPro, SwitchPro},
                 {PadModel::Generic, Unknown}};
    for (const auto& [model, type] : cases) {
        const Pad pad = Plug({model});
        // Plugging a pad in is not using it: the type stays Keyboard until a button is tapped.
        EXPECT_EQ(ControlTypeHelper::GetLastUsedControlTypeAll(), Keyboard);
        Tap(pad);
        // Moving the mouse after the tap must not hand the type back to the keyboard.
        Play(*this, Engine::MouseMoveEvent{{5, 5}});
        EXPECT_EQ(ControlTypeHelper::GetLastUsedControlTypeAll(), type);
        EXPECT_EQ(ControlTypeHelper::GetMap(*mapping.SystemPlayer(), type, 1) != nullptr, type != Unknown);
        // Without this the pad would still be connected and in use when the next case expects
        // Keyboard.
        host.Pads().Unplug(pad.number);
    }
}

TEST_F(ControllerIcons, AnActionShowsItsKeyOrElseThePadsDefaultButton) {
    // Puts the keys behind the mouse's map, as the main menu does.
    RemapInputHelper::AssignControllerMapToAllPlayers(
        Engine::ControllerType::Keyboard, RemapInputHelper::GetDefaultKeyboardMapInstanceGameplay());
    EXPECT_EQ(Icon(2, Gameplay_Boost), "shift");
    EXPECT_EQ(Icon(2, Gameplay_Move_X, Pole::Negative), "left");
    // The pad is tapped but never assigned to the player, so the glyph comes from the default
    // button for the action, through the map shared by XBOX and SwitchPro.
    Tap(Plug({PadModel::SwitchPro}));
    EXPECT_EQ(Icon(1, UI_Toggle), "y");
}

TEST_F(ControllerIcons, AKeyBoundToEitherWayOfAnAxisShowsItsOneGlyph) {
    const auto keys = Engine::Assets::Load<ControllerIconMap>("g#Keys");
    // The entry for LeftShift names no axis contribution and so answers for either pole. The one
    // for LeftArrow is marked Negative, and asking it for Positive is a miss.
    EXPECT_EQ(NameOf(keys->GetIcon(static_cast<int>(Engine::Key::LeftShift), Pole::Negative)), "shift");
    EXPECT_EQ(NameOf(keys->GetIcon(static_cast<int>(Engine::Key::LeftArrow), Pole::Negative)), "left");
    EXPECT_EQ(NameOf(keys->GetIcon(static_cast<int>(Engine::Key::LeftArrow), Pole::Positive)), "error");
}

TEST_F(ControllerIcons, EveryMissSaysWhy) {
    const struct {
        // Three different misses: the entry for R is found but has no icon, the next key has no
        // entry in the map, and the last action has no binding at all.
        int action;
        const char* reason;
    } cases[] = {
        {UI_Replay, "[Keyboard] Entry matching element ID '21/Positive' was found, but contains no Sprite"},
        {UI_Cancel, "[Keyboard] Could not find entry matching element ID '41/Positive'"},
        {Debug_Join_All, "Can't find element map for action '50/Positive'. 'Player0' controllers: []"}};
    for (const auto& [action, reason] : cases) {
        EXPECT_EQ(Icon(1, action), "error");
        EXPECT_THAT(LastNote(), HasSubstr(reason));
    }
    // A list without any icon still holds the error sprite, so the caller does not get an empty
    // list.
    EXPECT_THAT(AllIcons(Debug_Join_All), ElementsAre("error"));
    Tap(Plug({PadModel::JoyConLeft}));
    EXPECT_EQ(Icon(1, UI_Toggle), "error");
    EXPECT_THAT(LastNote(), HasSubstr("[SwitchJoyConLeft] No icon map"));
    EXPECT_THROW(Engine::Assets::Load<ControllerIconMap>("g#Twice"), Engine::ContentError);
}

TEST_F(ControllerIcons, AllIconsComeOnceInTheOrderOfTheControllersOrElseFromTheDefaults) {
    for (const PadModel model : {PadModel::XboxOne, PadModel::PlayStation, PadModel::Xbox360})
        Plug({model});
    // Three pads give two glyphs, because both Xbox models lead to the same "y" and it is listed
    // once, at the place of the first.
    EXPECT_THAT(AllIcons(UI_Toggle), ElementsAre("tab", "y", "triangle"));
    RemapJoystickAssigner::AssignAllControllers(mapping.Player(0));
    mapping.SystemPlayer()->AddMap({.category = 1});
    // With the pads assigned to the player and a category 1 map added to the system player, the
    // pad glyphs are gone and only the key remains.
    EXPECT_THAT(AllIcons(UI_Toggle), ElementsAre("tab"));
    EXPECT_THAT(LastNote(), HasSubstr("Adding element icon for UI category"));
}

TEST_F(ControllerIcons, ASpriteCollectionMatchesByMask) {
    const auto note = Engine::Assets::Load<ControlTypeSpriteCollection>("g#Note");
    // The entry's mask is XBOX|SwitchPro, so one of its types is enough to match; Touch shares
    // nothing with it.
    EXPECT_EQ(NameOf(note->GetSprite(ControlType::SwitchPro)), "y");
    EXPECT_EQ(NameOf(note->GetSprite(ControlType::Touch)), "error");
}

} // namespace
