/*
 * Attaches one of SDL's virtual joysticks and checks both directions of SdlPads: SDL events that
 * Translate turns into the engine's pad events, and rumble and light requests that end in the
 * joystick's own callbacks. SetUp attaches the pad and polls once for its plugged event; the tests
 * then change the joystick or call SdlPads and look at the outcome. Both callbacks overwrite the
 * same vector, so it holds the latest request alone.
 */
#include "engine/host/SdlPads.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

using namespace Engine;

/// One of SDL's virtual joysticks that passes for a DualShock 4.
class VirtualPad : public testing::Test {
protected:
    void SetUp() override {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.vendor_id = 0x054c;
        description.product_id = 0x09cc;
        // SDL passes this pointer to both callbacks as their first argument. They are plain
        // function pointers, so the lambdas cannot capture the fixture.
        description.userdata = &output;
        description.Rumble = [](void* output, Uint16 heavy, Uint16 light) {
            *static_cast<std::vector<int>*>(output) = {heavy, light};
            return 0;
        };
        description.SetLED = [](void* output, Uint8 red, Uint8 green, Uint8 blue) {
            *static_cast<std::vector<int>*>(output) = {red, green, blue};
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&description);
        ASSERT_GE(index, 0) << SDL_GetError();
        id = SDL_JoystickGetDeviceInstanceID(index);
        // Poll compares each event's pad with id, so id has to be set before this.
        plugged = Poll<PadPluggedEvent>();
        ASSERT_EQ(plugged.size(), 1u);
    }

    /// Pads that are really plugged into the machine are left out.
    template <class Wanted>
    std::vector<Wanted> Poll() {
        std::vector<Wanted> found;
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (const auto translated = pads.Translate(event))
                if (const auto* wanted = std::get_if<Wanted>(&*translated); wanted && wanted->pad == id)
                    found.push_back(*wanted);
        return found;
    }

    std::vector<int> output;
    SdlPads pads;
    std::vector<PadPluggedEvent> plugged;
    int index = -1;
    int id = -1;
};

TEST_F(VirtualPad, ReportsItsModelButtonsSticksAndLeaving) {
    EXPECT_EQ(plugged[0].info.model, PadModel::PlayStation);
    EXPECT_TRUE(plugged[0].info.canRumble && plugged[0].info.hasLight);
    // Drains what is still queued, so that the values below come from the changes made here.
    Poll<PadEvent>();

    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    // SDL's vertical axes grow downwards: the minimum is a stick pushed fully up, which the engine
    // reports as +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    std::map<PadElement, float> values;
    for (const PadEvent& event : Poll<PadEvent>())
        values[event.element] = event.value;
    for (const PadElement element : {PadElement::North, PadElement::LeftStickY, PadElement::RightTrigger})
        EXPECT_EQ(values[element], 1) << static_cast<int>(element);

    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(Poll<PadUnpluggedEvent>().size(), 1u);
}

TEST_F(VirtualPad, RumblesAndLightsUp) {
    pads.SetRumble(id, {1, 0.2f});
    // Full strength is 65535, and 0.2 * 65535 = 13107.
    EXPECT_THAT(output, testing::ElementsAre(65535, 13107));
    pads.SetLight(id, {1, 0, 0.2f, 1});
    // A light has 8 bits a channel: 0.2 * 255 = 51. The fourth component does not reach the
    // callback.
    EXPECT_THAT(output, testing::ElementsAre(255, 0, 51));
}

} // namespace
