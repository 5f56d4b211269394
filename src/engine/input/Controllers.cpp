/*
 * Remembers the keyboard, the mouse and every pad that has been plugged in, and lists those
 * connected now. A pad that leaves is never erased from `known`, a deque that grows only at its
 * end, so references to its controllers stay valid. Host events change the controllers; `Step`
 * then advances the connected ones, and `AnnounceKeys` reads the keyboard state that results.
 */
#include "engine/input/Controllers.h"

#include "engine/core/Global.h"
#include "engine/input/InputMapping.h"

#include <algorithm>

namespace Engine {

Controllers::Controllers() {
    connected = {
        known.emplace_back(ControllerType::Keyboard, 0, PadInfo{.name = "Keyboard", .canRumble = false}),
        known.emplace_back(ControllerType::Mouse, 0, PadInfo{.name = "Mouse", .canRumble = false})};
    lastActive = Keyboard();
}

Controllers& Controllers::Current() {
    return Global<Controllers>();
}

Ref<Controller> Controllers::Find(ControllerType type, int id) {
    const auto found = std::ranges::find_if(
        known, [&](const Controller& controller) { return controller.type == type && controller.id == id; });
    return found != known.end() ? &*found : nullptr;
}

void Controllers::Plug(int hostPad, const PadInfo& info) {
    const auto returning = std::ranges::find_if(known, [&](const Controller& pad) {
        return !pad.IsConnected() && pad.info.model == info.model && pad.info.name == info.name &&
               pad.info.serial == info.serial;
    });
    // Ids count all pads known so far, present or not: with pads 0 and 1 known, a new one gets 2
    // even while 0 is unplugged. A returning pad keeps its controller and id.
    const int nextId = std::ranges::count(known, ControllerType::Joystick, &Controller::type);
    Controller& pad =
        returning != known.end() ? *returning : known.emplace_back(ControllerType::Joystick, nextId, info);
    pad.hostPad = hostPad;
    connected.push_back(pad);
    onConnected(pad);
}

void Controllers::Unplug(int hostPad) {
    Controller* pad = FindPad(hostPad);
    if (!pad)
        return;
    onDisconnecting(*pad);
    // Every player is asked, but `RemoveController` does nothing for one who doesn't hold the pad.
    for (const Ref<InputPlayer> player : InputMapping::Current().AllPlayers())
        player->RemoveController(*pad);
    std::erase(connected, Ref(pad));
    pad->hostPad.reset();
    pad->rumble = {};
    std::ranges::fill(pad->elements, Controller::Element{});
    onDisconnected(*pad);
}

void Controllers::Report(const PadEvent& event) {
    if (Controller* pad = FindPad(event.pad))
        pad->Report(static_cast<int>(event.element), event.value);
}

void Controllers::Step() {
    // When several are active in one update, the last in the list wins.
    for (const Ref<Controller> controller : connected)
        if (controller->Step())
            lastActive = controller;
}

void Controllers::AnnounceKeys() {
    if (!onKeyDown.HasListeners())
        return;
    for (int key = 0; key < keyCount; ++key)
        if (Keyboard().State(key).down)
            onKeyDown(static_cast<Key>(key));
}

Controller* Controllers::FindPad(int hostPad) {
    // `Unplug` resets `hostPad`, so a number that the host uses again can't find the pad that had
    // it before.
    const auto found = std::ranges::find(known, std::optional(hostPad), &Controller::hostPad);
    return found != known.end() ? &*found : nullptr;
}

} // namespace Engine
