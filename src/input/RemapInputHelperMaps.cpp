/*
 * Looks up, assigns, compares, logs and rebinds the maps that tie actions to keys and pad buttons.
 * Gameplay lookups read the map in the profile and UI lookups the system player's live map; both
 * end in GetKeyCode. Rebinding runs through one global Remapping, whose key capture reports back
 * by events: StartListeningForInputMapping arms it with a map and two callbacks, and a mapped or
 * canceled event uses up one of them.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/InputMapping.h"
#include "engine/input/KeyCapture.h"
#include "framework/application/ApplicationSession.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"

#include <algorithm>
#include <utility>

namespace Vornhalt::RemapInputHelper {
namespace {

using Engine::Binding;
using Engine::ControllerMap;
using Engine::ControllerType;
using Engine::InputMapping;
using Engine::InputPlayer;
using Engine::Key;
using Engine::Pole;

/// Escape is never bound. It backs out of the request instead, as it backs out of a menu.
bool OnInputMapperElementAllowed(Key key) {
    return key != Key::Escape;
}

/// The one request for a key that can be open.
struct Remapping {
    // The handlers are wired once and capture this, so the object must stay at its address. Escape
    // is both refused as a key and taken as the cancel key, so pressing it ends in onMapFailed and
    // not in a binding.
    Remapping() {
        keyboardInputMapper.isKeyRefused = [](Key key) { return !OnInputMapperElementAllowed(key); };
        keyboardInputMapper.isCancelKey = [](Key key) { return key == Key::Escape; };
        keyboardInputMapper.onMapped.Add([this](const Binding& binding) { OnInputMapped(binding); });
        keyboardInputMapper.onCanceled.Add(
            [this](const Binding& binding) { OnInputListeningCanceled(binding); });
    }

    // Each request's callback is called once at most.
    void OnInputMapped(const Binding& binding) { std::exchange(onMapSuccess, {})(binding); }
    // std::exchange empties the member before the call, so a callback that opens a new request
    // does not have its fresh callback wiped on return.
    void OnInputListeningCanceled(const Binding& binding) { std::exchange(onMapFailed, {})(binding); }

    Engine::KeyCapture keyboardInputMapper;
    MappingCallback onMapSuccess;
    MappingCallback onMapFailed;
};

/// What a rebinding changes: the key or button of a binding.
bool IsSameElement(const Binding& a, const Binding& b) {
    // Action and pole are not compared, so two bindings with the same key for different actions
    // count as the same.
    return a.element == b.element;
}

std::string DescribeBinding(const ControllerMap& map, std::size_t index, const ControllerMap* otherMap) {
    const Binding& binding = map.bindings[index];
    const Engine::InputAction* action = InputMapping::Current().FindAction(binding.actionId);
    const std::string actionName = action ? action->name : Engine::ToText(binding.actionId);
    if (!otherMap)
        return Engine::Format("{0,-15}\t{1}", actionName, map.ElementName(binding.element));

    // Bindings are paired by position, not by action. With 3 bindings in the other map, index 3
    // has no partner: it counts as different, is shown in red and reads [EMPTY].
    const Binding* other = index < otherMap->bindings.size() ? &otherMap->bindings[index] : nullptr;
    const bool differs = !other || !IsSameElement(*other, binding);
    const std::string otherName = other ? otherMap->ElementName(other->element) : "";
    return Engine::Format("{0}{1,-15}\t{2,-15}\t{3}{4}", differs ? "<color=red>" : "", actionName,
                          map.ElementName(binding.element), otherName.empty() ? "[EMPTY]" : otherName,
                          differs ? "</color>" : "");
}

} // namespace

const Binding* GetFirstElementMapWithAction(const ControllerMap& map, int actionId, Pole pole) {
    return map.Find(actionId, pole);
}

Key GetKeyCode(int actionId, Pole pole, const ControllerMap& map) {
    // The element is read as a Key, which only holds for a keyboard map; in a pad's map it is a
    // button.
    const Binding* binding = GetFirstElementMapWithAction(map, actionId, pole);
    return binding ? static_cast<Key>(binding->element) : Key::None;
}

Key GetKeyCodeGameplay(int actionId, Pole pole) {
    return GetKeyCode(actionId, pole, ApplicationSession::OnlineUserData().gameplayKeyboardMap);
}

Key GetKeyCodeUI(int actionId, Pole pole) {
    const auto map = GetSystemKeyboardMap(RemapConsts::Category::UI);
    return map ? GetKeyCode(actionId, pole, *map) : Key::None;
}

std::string GetKeyString(Key keyCode) {
    const std::pair<Key, const char*> arrows[] = {
        {Key::UpArrow, "↑"}, {Key::DownArrow, "↓"}, {Key::RightArrow, "→"}, {Key::LeftArrow, "←"}};
    for (const auto& [key, arrow] : arrows)
        if (key == keyCode)
            return arrow;
    return Engine::EnumName(keyCode);
}

std::shared_ptr<ControllerMap> GetSystemKeyboardMap(int mapCategory) {
    return InputMapping::Current().SystemPlayer()->FindMap(ControllerType::Keyboard, 0, mapCategory);
}

ControllerMap GetDefaultKeyboardMapInstanceGameplay() {
    constexpr int category = RemapConsts::Category::Gameplay;
    const ControllerMap* authored = InputMapping::Current().DefaultMap(ControllerType::Keyboard, category);
    // The caller gets its own copy, so changing it leaves the authored map alone. The empty
    // fallback still carries the category.
    return authored ? *authored : ControllerMap{.category = category};
}

ControllerType ControlTypeToControllerType(ControlType controlType) {
    // A control type without a hardware id counts as the keyboard.
    const bool isPad =
        ControlTypeHelper::GetFirstHardwareIdFromControlType(controlType) != Engine::Controller::noHardwareId;
    return isPad ? ControllerType::Joystick : ControllerType::Keyboard;
}

std::optional<ControllerMap> GetDefaultControllerMap(const InputPlayer&, ControlType controlType,
                                                     int mapCategoryId, int layoutId) {
    const ControllerMap* authored =
        InputMapping::Current().DefaultMap(ControlTypeToControllerType(controlType), mapCategoryId);
    return authored && layoutId == 0 ? std::optional(*authored) : std::nullopt;
}

void AssignControllerMap(InputPlayer& player, ControllerType controllerType, const ControllerMap& map) {
    // Both checks come before the first AddMap, so a call with the wrong type leaves the player's
    // maps as they were.
    if (controllerType != ControllerType::Keyboard && controllerType != ControllerType::Joystick)
        throw std::logic_error(Engine::Format(
            "Currently we do not support assigning controller maps to ControllerType: {0} yet.",
            controllerType));
    if (map.controllerType != controllerType)
        throw std::invalid_argument(
            Engine::Format("A {0} map does not fit a {1}", map.controllerType, controllerType));

    // The map may be one of those that it replaces.
    const ControllerMap copy = map;
    if (controllerType == ControllerType::Keyboard)
        return player.AddMap(copy);
    // Each pad gets the map under its own id; a player who holds no pad gets nothing, without an
    // error.
    for (const Ref<Engine::Controller> controller : player.HeldControllers())
        if (controller->Type() == ControllerType::Joystick)
            player.AddMap(copy, controller->Id());
}

void AssignControllerMapToAllPlayers(ControllerType controllerType, ControllerMap map) {
    // The map was taken by value, so it outlasts the replacing of maps in this loop even if it
    // came from one of the players.
    for (const Ref<InputPlayer> player : InputMapping::Current().AllPlayers())
        AssignControllerMap(*player, controllerType, map);
}

bool CompareControllerMaps(const ControllerMap& mapA, const ControllerMap& mapB) {
    // Order matters and the lengths must agree: keys A, B against B, A differ, while two empty
    // maps are equal.
    return std::ranges::equal(mapA.bindings, mapB.bindings, IsSameElement);
}

void LogControllerMaps(std::string_view mapName, const ControllerMap& map, std::string_view otherMapName,
                       const ControllerMap* otherMap) {
    std::string text =
        Engine::Format("{0,-15}\t{1,-15}\n", Engine::ToUpper(mapName), Engine::ToUpper(otherMapName));
    // Rows follow this map only. If it has 3 bindings and the other has 5, the last two of the
    // other are not listed.
    for (std::size_t index = 0; index < map.bindings.size(); ++index)
        text += DescribeBinding(map, index, otherMap) + "\n";
    Engine::Log::Info(text);
}

void StartListeningForInputMapping(int actionId, Pole pole, std::shared_ptr<ControllerMap> controllerMap,
                                   MappingCallback onMapSuccess, MappingCallback onMapFailed) {
    Remapping& remapping = Engine::Global<Remapping>();
    // The callbacks are stored after Start, so an event that Start raised for an earlier request
    // would reach that request's callbacks, not the new ones.
    remapping.keyboardInputMapper.Start(std::move(controllerMap), actionId, pole);
    remapping.onMapSuccess = std::move(onMapSuccess);
    remapping.onMapFailed = std::move(onMapFailed);
}

void StopListeningForInputMapping() {
    Engine::Global<Remapping>().keyboardInputMapper.Stop();
}

} // namespace Vornhalt::RemapInputHelper
