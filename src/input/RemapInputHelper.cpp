/*
 * Answers questions about input on top of the input mapping, either for one joined player through
 * its `remapPlayer` or, in the functions whose names end in `All`, across input players.
 * `JoinedAs` leads back from an input player to the joined player by searching the session.
 * `SetupRemap` has to run before anybody can join. Nothing is cached: each call reads the current
 * state of the mapping, the session or the event system.
 */
#include "input/RemapInputHelper.h"

#include "engine/content/Assets.h"
#include "engine/input/InputMapping.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/events/EventSystem.h"
#include "flow/session/GameSession.h"
#include "input/ControlTypeHelper.h"

#include <algorithm>

namespace Vornhalt::RemapInputHelper {
namespace {

using Engine::ActionState;
using Engine::InputMapping;
using Engine::InputPlayer;
using Engine::Pole;
using namespace RemapConsts::Action;

static_assert(RemapConsts::Player::System == InputMapping::systemPlayerId);
// Each joined player needs an input player of their own; with a larger `MAX_PLAYERS`, the last to
// join would make `GetFirstFreeRemapPlayer` throw.
static_assert(Tovrask::GameSession::MAX_PLAYERS == InputMapping::gamePlayerCount);

std::span<const Ref<InputPlayer>> Players(bool includeSystemPlayer) {
    return includeSystemPlayer ? InputMapping::Current().AllPlayers() : InputMapping::Current().GamePlayers();
}

// The member pointer chooses the state to test, so down, held, up and repeating share one search.
bool AnyPlayer(bool includeSystemPlayer, int actionId, Pole pole, bool ActionState::*flag) {
    return std::ranges::any_of(Players(includeSystemPlayer),
                               [&](Ref<InputPlayer> player) { return player->Action(actionId, pole).*flag; });
}

int RepeatingDirection(std::span<const Ref<InputPlayer>> players, int actionId) {
    // Positive is tried on all players before negative, so if two players push opposite ways the
    // result is 1; they do not cancel out.
    for (const Pole pole : {Pole::Positive, Pole::Negative})
        for (const Ref<InputPlayer> player : players)
            if (player->Action(actionId, pole).repeating)
                return pole == Pole::Positive ? 1 : -1;
    return 0;
}

std::shared_ptr<PlayerSetting> JoinedAs(Ref<InputPlayer> remapPlayer) {
    // Without a session nobody counts as joined, and every input player is free.
    if (const auto& session = Tovrask::GameSession::Current())
        for (const auto& player : session->Players())
            if (player->input.remapPlayer == remapPlayer)
                return player;
    return nullptr;
}

} // namespace

Ref<Engine::SceneObject> SetupRemap(Ref<Engine::Transform> parent) {
    const auto manager =
        Engine::Assets::Load<Engine::SceneObject>(Engine::Resources::PathOf("Remap Input Manager"));
    return Engine::Instantiate(manager, parent);
}

bool SupportsKeyboard() {
    return Engine::Controllers::Current().Keyboard().IsConnected();
}

Ref<InputPlayer> GetFirstFreeRemapPlayer() {
    // Free means that no player in the session refers to it; the `isPlaying` mark is not
    // consulted. A new player must therefore be in the session before the next one is made, or
    // both get the same input player.
    for (const Ref<InputPlayer> player : InputMapping::Current().GamePlayers())
        if (!JoinedAs(player))
            return player;
    // An empty list of players ends here too, so the message tells a mapping that is not ready
    // from one that is fully taken.
    throw std::out_of_range(InputMapping::Current().IsReady() ? "Every input player is taken"
                                                              : "Nobody can join before SetupRemap");
}

// Null means that no game player holds the controller. If one does but has not joined, this
// throws, so callers must be ready for both outcomes.
std::shared_ptr<PlayerSetting> GetPlayerForController(const Engine::Controller& controller) {
    for (const Ref<InputPlayer> holder : InputMapping::Current().GamePlayers()) {
        if (!holder->Has(controller))
            continue;
        if (std::shared_ptr<PlayerSetting> player = JoinedAs(holder))
            return player;
        throw std::logic_error("Could not find Player");
    }
    return nullptr;
}

std::shared_ptr<PlayerSetting> GetLastActivePlayer() {
    const Ref<Engine::Controller> controller = ControlTypeHelper::GetLastUsedControllerAll();
    // The keyboard stands in when no controller has been used yet, so its holder is given then,
    // and the call throws if that holder has not joined.
    return controller ? GetPlayerForController(*controller) : nullptr;
}

bool AnyInput(const PlayerSetting& player) {
    return player.input.remapPlayer->IsAnyActionHeld();
}

bool GetButtonPressedForEntityType(const PlayerSetting& player, EntityType entityType) {
    const InputPlayer& buttons = *player.input.remapPlayer;
    const auto isEitherDown = [&](int first, int second) {
        return buttons.Action(first).down || buttons.Action(second).down;
    };
    // A pickup and its field share a case, so either of the two buttons serves both. Types without
    // a button of their own fall through to false.
    switch (entityType) {
    case EntityType::PickupLeft:
    case EntityType::FieldLeft:
        return isEitherDown(Gameplay_Pickup_Left, Gameplay_Field_Left);
    case EntityType::PickupRight:
    case EntityType::FieldRight:
        return isEitherDown(Gameplay_Pickup_Right, Gameplay_Field_Right);
    case EntityType::PickupDown:
    case EntityType::FieldMiddle:
        return isEitherDown(Gameplay_Pickup_Down, Gameplay_Field_Middle);
    case EntityType::PickupUp:
    case EntityType::FieldFarRight:
        return isEitherDown(Gameplay_Pickup_Up, Gameplay_Field_Far_Right);
    case EntityType::PickupTurnLeft:
        // Turns have no button action; each reads one pole of the movement axis as if it were a
        // button.
        return buttons.Action(Gameplay_Move_X, Pole::Negative).down;
    case EntityType::PickupTurnRight:
        return buttons.Action(Gameplay_Move_X, Pole::Positive).down;
    case EntityType::PickupStrum:
    case EntityType::PickupStrumHold:
        return isEitherDown(Gameplay_Strum_Primary, Gameplay_Strum_Secondary);
    case EntityType::PickupStrumHoldFiller:
        // Asks for held, unlike the strums above, so a button kept down since the head of the hold
        // still counts.
        return buttons.Action(Gameplay_Strum_Primary).held || buttons.Action(Gameplay_Strum_Secondary).held;
    default:
        return false;
    }
}

glm::vec2 GetDirectionGameplay(const PlayerSetting& player, bool inverseY) {
    const InputPlayer& axes = *player.input.remapPlayer;
    // Only Y is flipped, 0.5 becoming -0.5. The user's inversion setting is not read here; the
    // caller passes it in.
    return {axes.Axis(Gameplay_Move_X), axes.Axis(Gameplay_Move_Y) * (inverseY ? -1 : 1)};
}

int GetHorizontalDirectionUI(const PlayerSetting& player) {
    // The address and the length 1 make a span over the player's own reference, so one player and
    // all players go through the same search.
    return RepeatingDirection({&player.input.remapPlayer, 1}, UI_Move_X_UI);
}

int GetVerticalDirectionUI(const PlayerSetting& player) {
    return RepeatingDirection({&player.input.remapPlayer, 1}, UI_Move_Y_UI);
}

bool AnyInputAll(bool includeSystemPlayer) {
    return std::ranges::any_of(Players(includeSystemPlayer), &InputPlayer::IsAnyActionHeld);
}

bool GetButtonDownAll(int actionId, bool includeSystemPlayer) {
    // Only the positive pole is asked, so an axis pushed the negative way does not count.
    // `GetButtonRepeatingAll` lets the caller choose the pole.
    return AnyPlayer(includeSystemPlayer, actionId, Pole::Positive, &ActionState::down);
}

bool GetButtonAll(int actionId, bool includeSystemPlayer) {
    return AnyPlayer(includeSystemPlayer, actionId, Pole::Positive, &ActionState::held);
}

bool GetButtonUpAll(int actionId, bool includeSystemPlayer) {
    return AnyPlayer(includeSystemPlayer, actionId, Pole::Positive, &ActionState::up);
}

bool GetButtonRepeatingAll(int actionId, Pole pole, bool includeSystemPlayer) {
    return AnyPlayer(includeSystemPlayer, actionId, pole, &ActionState::repeating);
}

int GetHorizontalDirectionUIAll() {
    // Includes the system player, so menus can be steered by a controller that it holds.
    return RepeatingDirection(InputMapping::Current().AllPlayers(), UI_Move_X_UI);
}

int GetVerticalDirectionUIAll() {
    return RepeatingDirection(InputMapping::Current().AllPlayers(), UI_Move_Y_UI);
}

Ref<Engine::SceneObject> GetCurrentSelectedObject() {
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    return eventSystem ? eventSystem->Selected() : nullptr;
}

void SetCurrentSelectedSceneObject(Ref<Engine::SceneObject> selectedObject) {
    // Without an event system the selection is dropped silently, just as
    // `GetCurrentSelectedObject` then gives null.
    if (const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current())
        eventSystem->SetSelected(selectedObject);
}

} // namespace Vornhalt::RemapInputHelper
