/*
 * Builds the default maps and the players from the authored actions, and steps the players in each
 * update. `Start` does all the setup, once: it groups the bindings into one map per controller
 * type and category, then creates players who copy those maps. The lookups search linearly and
 * give null or an unset reference when nothing matches.
 */
#include "engine/input/InputMapping.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

InputMapping& InputMapping::Current() {
    return Global<InputMapping>();
}

Ref<InputPlayer> InputMapping::Player(int id) const {
    const auto found = std::ranges::find(players, id, &InputPlayer::Id);
    return found != players.end() ? *found : nullptr;
}

const InputAction* InputMapping::FindAction(int id) const {
    const auto found = std::ranges::find(actions, id, &InputAction::id);
    return found != actions.end() ? &*found : nullptr;
}

const InputAction* InputMapping::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &InputAction::name);
    return found != actions.end() ? &*found : nullptr;
}

const ControllerMap* InputMapping::DefaultMap(ControllerType type, int category) const {
    const auto found = std::ranges::find_if(defaultMaps, [&](const ControllerMap& map) {
        return map.controllerType == type && map.category == category;
    });
    return found != defaultMaps.end() ? &*found : nullptr;
}

void InputMapping::Start(std::vector<InputAction> authoredActions, ButtonRepeat repeat) {
    if (IsReady())
        throw std::logic_error("There is an input manager already");
    actions = std::move(authoredActions);
    for (const InputAction& action : actions) {
        // The default maps must be complete before the first `AddPlayer`, which copies them into
        // the player.
        BindByDefault(action, Pole::Positive, ControllerType::Keyboard, action.keys);
        BindByDefault(action, Pole::Negative, ControllerType::Keyboard, action.negativeKeys);
        BindByDefault(action, Pole::Positive, ControllerType::Joystick, action.pad);
        BindByDefault(action, Pole::Negative, ControllerType::Joystick, action.negativePad);
        BindByDefault(action, Pole::Positive, ControllerType::Mouse, action.mouse);
    }
    // The system player has to be first, since `GamePlayers` skips exactly one entry. `IsReady`
    // turns true here, but `onReady` waits until all the players exist and the keyboard has its
    // holder.
    AddPlayer(systemPlayerId, "System", repeat);
    for (int id = 0; id < gamePlayerCount; ++id)
        AddPlayer(id, fmt::format("Player{}", id), repeat);
    SystemPlayer()->AddController(Controllers::Current().Keyboard());
    onReady();
}

void InputMapping::Step() {
    for (InputPlayer& player : playerStorage)
        player.Step();
}

template <class Element>
void InputMapping::BindByDefault(const InputAction& action, Pole pole, ControllerType type,
                                 const std::vector<Element>& elements) {
    for (const Element element : elements) {
        // A map is made only when there is an element to put in it, so a category with nothing
        // bound on a type has none.
        if (!DefaultMap(type, action.category))
            defaultMaps.push_back({.controllerType = type, .category = action.category});
        // `DefaultMap` gives a pointer to const; its distance from the start of the vector is the
        // index of the map to change.
        ControllerMap& map = defaultMaps[DefaultMap(type, action.category) - defaultMaps.data()];
        map.bindings.push_back({action.id, pole, static_cast<int>(element)});
    }
}

void InputMapping::AddPlayer(int id, std::string name, ButtonRepeat repeat) {
    // The deque keeps earlier players in place as it grows, so the references in `players` stay
    // valid.
    InputPlayer& player = playerStorage.emplace_back(id, std::move(name));
    player.repeat = repeat;
    // The maximum of an empty list is undefined, hence the check. With 7 as the highest id the
    // size is `IndexOf(8, Positive)`, or 16: slots 0 to 15 for ids 0 to 7.
    if (!actions.empty())
        player.poles.resize(
            InputPlayer::IndexOf(std::ranges::max(actions, {}, &InputAction::id).id + 1, Pole::Positive));
    // Each player gets these, whoever holds the keyboard; the maps of a pad come with the pad in
    // `AddController`.
    player.AddDefaultMaps(ControllerType::Keyboard, 0);
    player.AddDefaultMaps(ControllerType::Mouse, 0);
    players.push_back(player);
}

} // namespace Engine
