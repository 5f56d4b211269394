/*
 * Sets which players' controllers and which actions drive the event system's navigation input.
 * OnCreate stores the event system globally and the static functions reach it from there, so it
 * must have run first. The setters write straight to the input module and GetState reads it back,
 * so its result can be handed to SetControllingUsers later to restore the same users.
 */
#include "input/RemapMenuNavigationHandler.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Global.h"
#include "engine/ui/events/EventSystem.h"
#include "flow/session/GameSession.h"
#include "input/RemapInputHelper.h"

namespace Vornhalt {
namespace {

struct Navigation {
    Ref<Engine::EventSystem> eventSystem;
};

Engine::EventSystem& EventSystem() {
    return *Engine::Global<Navigation>().eventSystem;
}

std::vector<int> JoinedPlayerIds() {
    std::vector<int> ids;
    if (const auto& session = Tovrask::GameSession::Current())
        for (const auto& player : session->Players())
            ids.push_back(player->input.remapPlayer->Id());
    return ids;
}

} // namespace

ENGINE_REGISTER(RemapMenuNavigationHandler);

void RemapMenuNavigationHandler::EnableNavigation(bool enabled) {
    EventSystem().sendNavigationEvents = enabled;
}

void RemapMenuNavigationHandler::SetControllingUsers(ControlMode mode) {
    ControllingUsersState state;
    // All and SystemPlayer keep the player ids that are set now, while FirstPlayer and
    // JoinedPlayers replace them and shut out the system player. With ids 1 and 2 set,
    // SystemPlayer gives {false, true, {1, 2}}. None leaves the state empty, so nobody steers.
    if (mode == ControlMode::All || mode == ControlMode::SystemPlayer)
        state = {mode == ControlMode::All, true, GetState().RemapPlayerIds};
    else if (mode == ControlMode::FirstPlayer)
        state.RemapPlayerIds = {JoinedPlayerIds().at(0)};
    else if (mode == ControlMode::JoinedPlayers)
        state.RemapPlayerIds = JoinedPlayerIds();
    SetControllingUsers(state);
    UpdateFlippedPrimarySecondaryButtons();
}

void RemapMenuNavigationHandler::SetControllingUsers(const ControllingUsersState& state) {
    Engine::NavigationInput& inputModule = EventSystem().input;
    inputModule.useAllGamePlayers = state.UseAllRemapGamePlayers;
    inputModule.useSystemPlayer = state.UseRemapSystemPlayer;
    inputModule.playerIds = state.RemapPlayerIds;
}

RemapMenuNavigationHandler::ControllingUsersState RemapMenuNavigationHandler::GetState() {
    const Engine::NavigationInput& inputModule = EventSystem().input;
    return {inputModule.useAllGamePlayers, inputModule.useSystemPlayer, inputModule.playerIds};
}

void RemapMenuNavigationHandler::UpdateFlippedPrimarySecondaryButtons() {
    EventSystem().input.submitAction = RemapInputHelper::ActionIdOk;
    EventSystem().input.cancelAction = RemapInputHelper::ActionIdCancel;
}

void RemapMenuNavigationHandler::OnCreate() {
    // The event system must be stored first, since the next call reaches it through the global.
    Engine::Global<Navigation>().eventSystem = Owner().GetComponent<Engine::EventSystem>();
    UpdateFlippedPrimarySecondaryButtons();
}

} // namespace Vornhalt
