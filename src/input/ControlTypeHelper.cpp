/*
 * Maps controllers to glyph families through a fixed table of hardware ids, and finds the
 * controller used last by comparing activity times. `ListedTypeOf` gives an empty result for a
 * model that is not in the table, which `GetControlType` turns into `Unknown` and the searches by
 * type pass over. No state is kept here: the functions work on what they are given and on the
 * current input mapping and controllers.
 */
#include "input/ControlTypeHelper.h"

#include "engine/input/InputMapping.h"

#include <algorithm>

namespace Vornhalt::ControlTypeHelper {
namespace {

using Engine::Controller;
using Engine::ControllerType;

struct KnownHardware {
    std::string_view id;
    ControlType controlType;
};

// The order matters to the reverse lookup: `XBOX` has two rows, and
// `GetFirstHardwareIdFromControlType` gives the id of the first.
constexpr KnownHardware controlTypeDictionary[] = {
    {"cd9718bf-a87a-44bc-8716-60a0def28a9f", ControlType::Playstation},
    {"19002688-7406-4f4a-8340-8d25335406c8", ControlType::XBOX},
    {"d74a350e-fe8b-4e9e-bbcd-efff16d34115", ControlType::XBOX},
    {"1fbdd13b-0795-4173-8a95-a2a75de9d204", ControlType::SwitchHandheldConsole},
    {"521b808c-0248-4526-bc10-f1d16ee76bf1", ControlType::SwitchJoyConDual},
    {"3eb01142-da0e-4a86-8ae8-a15c2b1f2a04", ControlType::SwitchJoyConLeft},
    {"605dc720-1b38-473d-a459-67d5857aa6ea", ControlType::SwitchJoyConRight},
    {"7bf3154b-9db8-4d52-950f-cd0eed8a5819", ControlType::SwitchPro},
};

std::optional<ControlType> ListedTypeOf(const Controller& controller) {
    const auto known = std::ranges::find(controlTypeDictionary, controller.HardwareId(), &KnownHardware::id);
    return known != std::end(controlTypeDictionary) ? std::optional(known->controlType) : std::nullopt;
}

} // namespace

Ref<Controller> FallbackController(ControllerList) {
    return Engine::Controllers::Current().Keyboard();
}

ControlType GetControlType(Ref<Controller> controller) {
    // The null test must come first, since everything after it dereferences the controller.
    if (!controller || controller->Type() == ControllerType::Custom)
        return ControlType::Unknown;
    if (controller->Type() == ControllerType::Joystick)
        return ListedTypeOf(*controller).value_or(ControlType::Unknown);
    return ControlType::Keyboard;
}

std::string_view GetFirstHardwareIdFromControlType(ControlType controlType) {
    // Types are compared for equality, so a mask of several types finds no row, even if each of
    // them has one.
    const auto known = std::ranges::find(controlTypeDictionary, controlType, &KnownHardware::controlType);
    return known != std::end(controlTypeDictionary) ? known->id : Controller::noHardwareId;
}

Ref<Controller> GetLastUsedController(ControllerList controllers) {
    Ref<Controller> last = FallbackController(controllers);
    // With a start at 0 and a strict comparison, a controller whose time is still 0 cannot
    // displace the keyboard, and of two with equal times the earlier in the list wins.
    float lastTime = 0;
    for (const Ref<Controller> controller : controllers) {
        if (controller->Type() != ControllerType::Mouse && controller->IsConnected() &&
            controller->LastActiveTime() > lastTime) {
            last = controller;
            lastTime = controller->LastActiveTime();
        }
    }
    return last;
}

Ref<Controller> GetLastUsedController(const Engine::InputPlayer& player) {
    return GetLastUsedController(player.HeldControllers());
}

Ref<Controller> GetLastUsedControllerAll() {
    return Engine::InputMapping::Current().IsReady()
               ? GetLastUsedController(Engine::Controllers::Current().All())
               : nullptr;
}

ControlType GetLastUsedControlType(const Engine::InputPlayer& player) {
    return GetControlType(GetLastUsedController(player));
}

ControlType GetLastUsedControlTypeAll() {
    const Ref<Controller> last = GetLastUsedControllerAll();
    // Before the mapping is ready there is no controller. `GetControlType` would call that
    // `Unknown`, so the fallback is given here instead.
    return last ? GetControlType(last) : FallbackControlType;
}

Ref<Controller> GetFirstControllerOfControlType(ControllerList controllers,
                                                std::span<const ControlType> wantedControlTypes) {
    // The order of the controllers decides, not that of the wanted types: the first controller
    // that fits any of them is taken.
    for (const Ref<Controller> controller : controllers)
        if (const auto type = ListedTypeOf(*controller);
            type && std::ranges::count(wantedControlTypes, *type) > 0)
            return controller;
    return nullptr;
}

std::shared_ptr<Engine::ControllerMap> GetMap(const Engine::InputPlayer& player, ControlType controlType,
                                              int category) {
    for (const auto& map : player.Maps()) {
        const Ref<Controller> controller =
            Engine::Controllers::Current().Find(map->controllerType, map->controllerId);
        // An empty optional equals no control type, so the map of an unlisted pad is passed over
        // even when `Unknown` is asked for.
        if (map->category == category && controller && ListedTypeOf(*controller) == controlType)
            return map;
    }
    return nullptr;
}

} // namespace Vornhalt::ControlTypeHelper
