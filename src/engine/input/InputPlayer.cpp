/*
 * Turns the controllers that a player holds into action states. `poles` has two slots per action
 * id, positive then negative. In each update `Step` clears them, `Read` merges every map that
 * applies, and `Settle` derives presses, releases and repeats from the merged result. Pad maps
 * come and go with their pad, while keyboard and mouse maps stay and are skipped when the player
 * may not read them.
 */
#include "engine/input/InputPlayer.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/input/InputMapping.h"

#include <algorithm>

namespace Engine {

InputPlayer::InputPlayer(int id, std::string name) : id(id), name(std::move(name)) {}

ActionState InputPlayer::Action(int actionId, Pole pole) const {
    // An unknown id lands outside the table: one above the highest is past its end, and a negative
    // one wraps to a huge index.
    const std::size_t index = IndexOf(actionId, pole);
    return index < poles.size() ? poles[index].state : ActionState{};
}

float InputPlayer::Axis(int actionId) const {
    return Action(actionId, Pole::Positive).value - Action(actionId, Pole::Negative).value;
}

bool InputPlayer::IsAnyActionHeld() const {
    return std::ranges::any_of(poles, [](const PoleState& pole) { return pole.state.held; });
}

bool InputPlayer::Has(const Controller& controller) const {
    return std::ranges::count(controllers, &controller, &Ref<Controller>::Get) > 0;
}

bool InputPlayer::HasKeyboard() const {
    return Has(Controllers::Current().Keyboard());
}

int InputPlayer::JoystickCount() const {
    return std::ranges::count(controllers, ControllerType::Joystick, &Controller::Type);
}

Ref<Controller> InputPlayer::LastActiveController(std::optional<ControllerType> type) const {
    Ref<Controller> last;
    // The comparison is strict and starts from 0, so a controller with time 0 is never chosen, and
    // of two with equal times the earlier in the list stays.
    for (const Ref<Controller> controller : controllers)
        if ((!type || controller->Type() == type) &&
            controller->LastActiveTime() > (last ? last->LastActiveTime() : 0))
            last = controller;
    return last;
}

void InputPlayer::AddController(Controller& controller) {
    // A controller that the player already has must stop here: going on would remove it and give a
    // pad its default maps again, losing what was rebound.
    if (Has(controller) || !controller.IsConnected())
        return;
    // Removing it everywhere first keeps each controller with one player at most.
    for (const Ref<InputPlayer> other : InputMapping::Current().AllPlayers())
        other->RemoveController(controller);
    controllers.push_back(controller);
    if (controller.Type() == ControllerType::Joystick)
        AddDefaultMaps(ControllerType::Joystick, controller.Id());
}

void InputPlayer::RemoveController(Controller& controller) {
    if (std::erase(controllers, Ref(controller)) == 0 || controller.Type() != ControllerType::Joystick)
        return;
    // Nobody else would know to stop it.
    controller.StopVibration();
    std::erase_if(maps, [&](const auto& map) {
        return map->controllerType == ControllerType::Joystick && map->controllerId == controller.Id();
    });
}

void InputPlayer::StopVibration() const {
    for (const Ref<Controller> controller : controllers)
        controller->StopVibration();
}

std::shared_ptr<ControllerMap> InputPlayer::FindMap(ControllerType type, int controllerId,
                                                    int category) const {
    const auto found = std::ranges::find_if(maps, [&](const auto& map) {
        return map->controllerType == type && map->controllerId == controllerId && map->category == category;
    });
    return found != maps.end() ? *found : nullptr;
}

void InputPlayer::AddMap(ControllerMap map, int controllerId) {
    map.controllerId = controllerId;
    // There is at most one map per type, controller and category. If none is found, the null
    // matches nothing in `maps`. Whoever still holds the replaced map can change it, but it is no
    // longer read.
    std::erase(maps, FindMap(map.controllerType, controllerId, map.category));
    maps.push_back(std::make_shared<ControllerMap>(std::move(map)));
}

void InputPlayer::AddDefaultMaps(ControllerType type, int controllerId) {
    for (const ControllerMap& map : InputMapping::Current().DefaultMaps())
        if (map.controllerType == type)
            AddMap(map, controllerId);
}

void InputPlayer::Step() {
    for (PoleState& pole : poles) {
        pole.state = {};
        pole.wasHeld = false;
    }
    for (const auto& map : maps)
        Read(*map);
    const double now = Global<Time::Clock>().unscaled;
    // Settling waits for all the maps, because several bindings can feed the same pole.
    for (PoleState& pole : poles)
        Settle(pole, now);
}

void InputPlayer::Read(const ControllerMap& map) {
    const Controller* controller = Controllers::Current().Find(map.controllerType, map.controllerId).Get();
    // The mouse is read through the keyboard's holder, even though it isn't among that player's
    // controllers.
    if (!controller || !(Has(*controller) || (map.controllerType == ControllerType::Mouse && HasKeyboard())))
        return;
    for (const Binding& binding : map.bindings) {
        const std::size_t index = IndexOf(binding.actionId, binding.pole);
        if (index >= poles.size())
            continue;
        const ButtonState element = controller->State(binding.element, binding.pole);
        PoleState& pole = poles[index];
        pole.state.value = std::max(pole.state.value, controller->Value(binding.element, binding.pole));
        pole.state.held |= element.held;
        // An element that goes up, or is held without having just gone down, was held before. So
        // with Space held, pressing Enter for the same action is no new press, and releasing one
        // of the two is no release. A key that is already down when it is bound counts as held
        // before, too.
        pole.wasHeld |= element.up || (element.held && !element.down);
    }
}

// With the default timing, a press at 10.0 s repeats at once, then from 10.35 s on every 0.125 s.
// A pole that was already held when its binding arrived has no `down`, so `nextRepeat` stays at
// `never` until it is released and pressed again.
void InputPlayer::Settle(PoleState& pole, double now) const {
    ActionState& state = pole.state;
    static_cast<ButtonState&>(state) = ButtonState::Between(pole.wasHeld, state.held);
    if (!state.held) {
        pole.nextRepeat = never;
    } else if (state.down) {
        state.repeating = true;
        pole.nextRepeat = now + repeat.delay;
    } else if (now >= pole.nextRepeat && repeat.rate > 0) {
        state.repeating = true;
        // Each update gives one repeat at most. After a long stall the next time is moved up to
        // `now`, so the missed repeats aren't all made up. The rate was checked above, so this
        // never divides by zero.
        pole.nextRepeat = std::max(pole.nextRepeat + 1.0 / repeat.rate, now);
    }
}

} // namespace Engine
