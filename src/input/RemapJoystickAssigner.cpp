/*
 * Works with two records: who holds a controller now, which the input players know, and whom it is
 * registered to, which the global Assignments keeps. AssignController sets both. Registrations
 * survive a disconnect, so a controller that connects again goes back to its player; one without a
 * registration goes to the system player, unless one player has been given all. Removing
 * controllers moves them to the system player and drops the registrations.
 */
#include "input/RemapJoystickAssigner.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/input/InputMapping.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"

#include <unordered_map>

namespace Vornhalt {
namespace {

using Engine::Controller;
using Engine::Controllers;
using Engine::ControllerType;
using Engine::InputMapping;
using Engine::InputPlayer;

struct Assignments {
    Callback<void(Controller&)> onControllerDisconnected;
    Ref<InputPlayer> userWithAllControllersAssigned;
    std::unordered_map<Ref<Controller>, Ref<InputPlayer>> assignedControllers;
};

Assignments& State() {
    return Engine::Global<Assignments>();
}

bool IsAssignable(const Controller& controller) {
    return controller.Type() != ControllerType::Mouse &&
           (controller.Type() != ControllerType::Keyboard || RemapInputHelper::SupportsKeyboard());
}

template <class Filter>
void GiveToSystemPlayer(Filter isGiven) {
    // This changes holders only; registrations are left to the callers.
    for (const Ref<Controller> controller : Controllers::Current().All())
        if (IsAssignable(*controller) && isGiven(*controller))
            InputMapping::Current().SystemPlayer()->AddController(*controller);
}

} // namespace

ENGINE_REGISTER(RemapJoystickAssigner);

Callback<void(Controller&)>& RemapJoystickAssigner::OnControllerDisconnected() {
    return State().onControllerDisconnected;
}

void RemapJoystickAssigner::AssignController(Ref<InputPlayer> player, Ref<Controller> controller) {
    // The mouse is swapped for the keyboard before IsAssignable, which would turn it away. Where
    // the keyboard is not supported, the swapped controller is then refused.
    if (controller->Type() == ControllerType::Mouse) {
        if (player->HasKeyboard())
            return;
        controller = Controllers::Current().Keyboard();
    }
    if (!IsAssignable(*controller))
        return;
    player->AddController(*controller);
    RegisterController(player, controller);
}

void RemapJoystickAssigner::AssignLastUsedController(Ref<InputPlayer> player) {
    if (const Ref<Controller> controller = ControlTypeHelper::GetLastUsedControllerAll())
        AssignController(player, controller);
    else
        Engine::Log::Warning("Somehow we got here without using a controller. Huh.");
}

void RemapJoystickAssigner::AssignAllControllers(Ref<InputPlayer> player) {
    if (HasAllControllersAssigned(player))
        return;
    // Another player's registrations must go first, or AssignController would throw on those
    // controllers. RemoveAllControllers also clears the user, so the new one is stored after it.
    if (State().userWithAllControllersAssigned)
        RemoveAllControllers();
    State().userWithAllControllersAssigned = player;
    for (const Ref<Controller> controller : Controllers::Current().All())
        if (IsAssignable(*controller))
            AssignController(player, controller);
}

bool RemapJoystickAssigner::HasAllControllersAssigned(Ref<InputPlayer> player) {
    // Without the null test, a null player would match while nobody has all controllers.
    return player && player == State().userWithAllControllersAssigned;
}

void RemapJoystickAssigner::RegisterController(Ref<InputPlayer> player, Ref<Controller> controller) {
    // try_emplace keeps an existing entry. If a pad is registered to player 1 and comes in for
    // player 2, owner is player 1 and the call throws; a repeat for player 1 passes.
    const Ref<InputPlayer> owner = State().assignedControllers.try_emplace(controller, player).first->second;
    if (owner != player)
        throw std::logic_error(Engine::Format(
            "Trying to assign a controller to multiple players. We currently only support assigning "
            "controller to one player at a time. Controller {0} already assigned to {1}.",
            controller->Id(), owner ? owner->Name() : "NULL"));
}

void RemapJoystickAssigner::RemoveAllControllers() {
    GiveToSystemPlayer([](const Controller&) { return true; });
    State().assignedControllers.clear();
    State().userWithAllControllersAssigned = nullptr;
}

void RemapJoystickAssigner::RemoveAllControllers(Ref<InputPlayer> player) {
    GiveToSystemPlayer([&](const Controller& controller) { return player->Has(controller); });
    // This also drops the registrations of pads that are unplugged at the moment, so they no
    // longer come back to this player.
    std::erase_if(State().assignedControllers, [&](const auto& entry) { return entry.second == player; });
    if (HasAllControllersAssigned(player))
        State().userWithAllControllersAssigned = nullptr;
}

void RemapJoystickAssigner::OnCreate() {
    Controllers& controllers = Controllers::Current();
    controllers.onConnected.Add(this, &RemapJoystickAssigner::OnControllerConnected);
    controllers.onDisconnecting.Add(this, &RemapJoystickAssigner::OnControllerPreDisconnected);
    controllers.onDisconnected.Add(this,
                                   [](Controller& controller) { OnControllerDisconnected()(controller); });
    // If the mapping is already up, onReady may have passed, so the handing out runs at once.
    if (InputMapping::Current().IsReady())
        OnRemapInitialized();
    else
        InputMapping::Current().onReady.Add(this, &RemapJoystickAssigner::OnRemapInitialized);
}

void RemapJoystickAssigner::OnRemapInitialized() {
    // Players who joined before this component was created keep what they hold.
    GiveToSystemPlayer([](const Controller& controller) {
        return std::ranges::none_of(InputMapping::Current().AllPlayers(),
                                    [&](Ref<InputPlayer> player) { return player->Has(controller); });
    });
}

void RemapJoystickAssigner::OnControllerConnected(Controller& controller) {
    // A controller that connects before the mapping is ready is left for OnRemapInitialized to
    // hand out.
    if (!IsAssignable(controller) || !InputMapping::Current().IsReady())
        return;
    Engine::Log::Info("Connected '{}'", controller.Name());
    const Assignments& state = State();
    if (state.userWithAllControllersAssigned)
        return AssignController(state.userWithAllControllersAssigned, controller);
    const auto registered = state.assignedControllers.find(controller);
    const Ref<InputPlayer> owner = registered != state.assignedControllers.end()
                                       ? registered->second
                                       : InputMapping::Current().SystemPlayer();
    // The controller is held but not newly registered, so one that goes to the system player can
    // still be assigned to anybody.
    owner->AddController(controller);
}

void RemapJoystickAssigner::OnControllerPreDisconnected(Controller& controller) {
    // The registration stays, which is what lets OnControllerConnected find the owner later.
    Engine::Log::Info("Pre Disconnected '{}'", controller.Name());
}

} // namespace Vornhalt
