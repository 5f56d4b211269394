/*
 * Runs the join panel: it assigns players to slots, moves slots and ships to their places, and
 * plays the ships' entrances and exits. Validation records the laid-out places as anchors.
 * AddPlayer and RemovePlayer update a slot's player and the stack of free slots, then go through
 * SetSlotState to UpdateSlotState, which arranges all slots again. A slot's number and its anchor
 * are separate: the number stays with the player while the anchor follows the player's index. Ship
 * rotation is pulled back to rest on each update, against which UpdatePlayerSteering tilts it.
 */
#include "ui/multiplayer/UIPlayerJoinMenu.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/lighting/Light.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "flow/session/GameSession.h"
#include "framework/components/AnimatorComponents.h"
#include "framework/math/Easing.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/ship/PlayerColors.h"
#include "input/RemapConsts.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UITransition.h"

#include <numbers>

namespace Vornhalt {
namespace {

// Unscaled seconds.
constexpr float moveTime = 0.75f;
// FadeBackdrop multiplies the elapsed time by 2, the inverse of this value, so the two have to
// change together.
constexpr float backdropFadeTime = 0.5f;
/// A slot nearer than this to its place does not move.
constexpr float closeEnough = 1;
/// How far the ship squashes half-way through a move.
constexpr float squash = 0.3f;

/// Runs `step` with the eased share of the way, 0 to 1, once an update on unscaled time; the last step has 1.
template <class Step>
Routine Tween(float duration, Step step) {
    for (float elapsed = 0;; elapsed += Engine::Time::UnscaledDelta()) {
        // Tested before the division, so a duration of 0 skips straight to the final step without
        // yielding.
        if (elapsed >= duration)
            break;
        step(InCommon::Easing::EaseInOutQuad(0, 1, elapsed / duration));
        co_yield Engine::nextStep;
    }
    step(1.f);
}

/// Moves a rectangle's place among its anchors, which keeps it where it belongs in either orientation.
Routine MoveTo(Ref<Engine::RectTransform> target, glm::vec3 to, float duration) {
    // Read when the routine runs, so a move that replaces another goes on from where that one
    // stopped. The parameters are taken by value because a suspended routine can outlive its
    // caller's arguments.
    const glm::vec3 from = target->AnchoredPosition3D();
    co_yield Tween(duration, [=](float e) { target->SetAnchoredPosition3D(glm::mix(from, to, e)); });
}

Engine::RectTransform& Place(Engine::SceneObject& object) {
    return Engine::RectTransform::Of(object);
}

Routine RotateTo(Ref<Engine::Transform> target, glm::quat to, float duration) {
    const glm::quat from = target->LocalRotation();
    co_yield Tween(duration, [=](float e) { target->SetLocalRotation(Engine::Slerp(from, to, e)); });
}

Routine Pulse(Ref<Engine::Transform> target, glm::vec3 scale, float duration) {
    co_yield Tween(duration, [=](float e) {
        // The sine is 0 at both ends and 1 half-way, so the scale goes from full size to 0.7 of it
        // and back. It is worked out from the given scale, not the present one, so interrupted
        // pulses do not add up.
        target->SetLocalScale(scale * (1 - squash * std::sin(std::numbers::pi_v<float> * e)));
    });
}

} // namespace

ENGINE_REGISTER(UIPlayerJoinMenu);

UIPlayerJoinMenu::UIPlayerJoinMenu() : SHIP_ORIGINAL_ROTATION(Engine::FromEuler({0, 180, 0})) {
    ResetFreeSlots();
}

void UIPlayerJoinMenu::AddPlayer(std::shared_ptr<PlayerSetting> player, State startState, bool instant) {
    // The caller has to make sure that a slot is free, because top and pop on an empty stack are
    // undefined.
    const int slot = freeSlotIndices.top();
    freeSlotIndices.pop();
    // Comes before SetSlotState, which counts the players and reads their indices to arrange the
    // slots.
    slots[slot]->SetPlayer(std::move(player));
    PlayMenuSound(AudioShortcut::SFX_MULTIPLAYER_SHIP_IN);
    // A trigger that has not been used up stays set, so the opposite one is cleared first;
    // otherwise the ship could leave again right after coming in.
    slotDatas[slot].shipAnimator->ResetTrigger(AnimatorHashTriggerOut);
    slotDatas[slot].shipAnimator->SetTrigger(AnimatorHashTriggerIn);
    SetSlotState(slot, startState, instant);
}

void UIPlayerJoinMenu::RemovePlayer(const PlayerSetting& player) {
    // The player is matched by address, and an unknown one changes nothing. The lookup has to come
    // first, because emptying the slot may destroy the player that the reference names.
    const int slot = GetSlotIndexFromPlayer(player);
    if (slot < 0)
        return;
    slots[slot]->SetPlayer(nullptr);
    // The slot freed last is on top of the stack and is the next to be given out.
    freeSlotIndices.push(slot);
    PlayMenuSound(AudioShortcut::SFX_MULTIPLAYER_SHIP_OUT);
    slotDatas[slot].shipAnimator->ResetTrigger(AnimatorHashTriggerIn);
    slotDatas[slot].shipAnimator->SetTrigger(AnimatorHashTriggerOut);
    SetSlotState(slot, State::WaitingToJoin, false);
}

void UIPlayerJoinMenu::SetSlotState(int slotIndex, State state, bool instant) {
    // An index out of range throws here, before anything has changed.
    SlotData& data = slotDatas.at(slotIndex);
    data.lastChangedStateAtFrame = Engine::Time::Frame();
    data.state = state;
    // Arranges all slots, not just this one, because a player who joins or leaves can shift the
    // places of the others.
    UpdateSlotState(instant);
}

bool UIPlayerJoinMenu::HasPlayerSetStateThisFrame(int slotIndex) const {
    return slotDatas.at(slotIndex).lastChangedStateAtFrame == Engine::Time::Frame();
}

bool UIPlayerJoinMenu::AreAllSlotsReady() const {
    // Empty slots are passed over, so the answer is also true when nobody has joined.
    for (int slot = 0; slot < slotCount; ++slot)
        if (slots[slot]->PlayerSetting() && slotDatas[slot].state != State::Ready)
            return false;
    return true;
}

int UIPlayerJoinMenu::GetSlotIndexFromPlayer(const PlayerSetting& player) const {
    for (int slot = 0; slot < slotCount; ++slot)
        if (slots[slot]->PlayerSetting().get() == &player)
            return slot;
    return -1;
}

void UIPlayerJoinMenu::UpdateUI(int slotIndex) {
    slots[slotIndex]->UpdateUIState(slotDatas[slotIndex].state);
}

void UIPlayerJoinMenu::ResetState() {
    // The free stack and the players in the slots have to agree, so both are reset together.
    ResetFreeSlots();
    for (const Ref<UIMPPlayerSlot>& slot : slots)
        slot->SetPlayer(nullptr);
    UIMPPlayerSlot::ResetClickGuard();
}

void UIPlayerJoinMenu::UpdatePlayerSteering(int slotIndex) {
    const std::shared_ptr<PlayerSetting>& player = slots[slotIndex]->PlayerSetting();
    if (!player)
        return;
    const Engine::InputPlayer& input = *player->input.remapPlayer;
    const glm::vec3 tilt{-SHIP_MAXIMUM_ROTATION * input.Axis(RemapConsts::Action::Gameplay_Move_Y),
                         -SHIP_MAXIMUM_ROTATION * input.Axis(RemapConsts::Action::Gameplay_Move_X), 0};
    Engine::Transform& ship = slotDatas[slotIndex].shipAvatar->Transform();
    // The tilt is multiplied on the right and so turns about the ship's own axes. Each call covers
    // a share of the remaining angle equal to the frame time, about 1/60 at 60 frames a second, so
    // the ship eases towards the tilt.
    ship.SetLocalRotation(Engine::Slerp(
        ship.LocalRotation(), SHIP_ORIGINAL_ROTATION * Engine::FromEuler(tilt), Engine::Time::Delta()));
}

void UIPlayerJoinMenu::TransitionIn(const Tovrask::GameSession& gameSession) {
    const int joined = std::ssize(gameSession.Players());
    for (int slot = 0; slot < slotCount; ++slot) {
        slotDatas[slot].labelTransition->In(0, false);
        // Goes by slot number: with two players, the ships of slots 0 and 1 come in, each with its
        // own sound. The labels of all slots come in regardless.
        if (slot < joined) {
            AnimatorExtensions::SetTriggerWhenActive(*slotDatas[slot].shipAnimator, AnimatorHashTriggerIn);
            PlayMenuSound(AudioShortcut::SFX_MULTIPLAYER_SHIP_IN);
        }
    }
    FadeBackdrop(true);
}

void UIPlayerJoinMenu::TransitionOut(const Tovrask::GameSession& gameSession) {
    const int joined = std::ssize(gameSession.Players());
    for (int slot = 0; slot < slotCount; ++slot) {
        slotDatas[slot].labelTransition->Out(0, false);
        if (slot < joined) {
            // An entrance still waiting to be used would otherwise bring the ship back after its
            // exit.
            slotDatas[slot].shipAnimator->ResetTrigger(AnimatorHashTriggerIn);
            slotDatas[slot].shipAnimator->SetTrigger(AnimatorHashTriggerOut);
            PlayMenuSound(AudioShortcut::SFX_MULTIPLAYER_SHIP_OUT);
        }
    }
    FadeBackdrop(false);
}

void UIPlayerJoinMenu::OnValidation(const OperationResultHandler&) {
    backDropGroup = GetElement<Engine::CanvasGroup>("*/BGs");
    for (int slot = 0; slot < slotCount; ++slot) {
        slots[slot] = GetElement<UIMPPlayerSlot>("*/Player{0}", slot);
        SlotData& data = slotDatas[slot];
        // Assigning the whole struct also puts the members not named here back to their defaults.
        data = {.shipAvatar = GetElement<UIElement>("*/ShipAvatar{0}", slot),
                .shipAnimator = GetElement<Engine::Animator>("*/ShipAvatar{0}", slot),
                .labelTransition = GetElement<UITransition>("*/Player{0}", slot)};
        if (slots[slot] && data.shipAvatar) {
            const Engine::Transform& ship = data.shipAvatar->Transform();
            // Has to be read while slots and ships still stand where the scene laid them out,
            // since later moves aim at these values.
            slotAnchors[slot] = {.slotPosition = Place(slots[slot]->Owner()).AnchoredPosition3D(),
                                 .shipPosition = Place(ship.Owner()).AnchoredPosition3D(),
                                 .shipScale = ship.LocalScale()};
        }
    }
}

void UIPlayerJoinMenu::OnUpdate() {
    for (const SlotData& data : slotDatas)
        if (data.shipAvatar) {
            Engine::Transform& ship = data.shipAvatar->Transform();
            // Also runs for ships that are being steered, so a tilt lasts only while
            // UpdatePlayerSteering keeps renewing it.
            ship.SetLocalRotation(
                Engine::Slerp(ship.LocalRotation(), SHIP_ORIGINAL_ROTATION, Engine::Time::Delta()));
        }
}

void UIPlayerJoinMenu::UpdateSlotState(bool instant) {
    const int joined =
        std::ranges::count_if(slots, [](const auto& slot) { return slot->PlayerSetting() != nullptr; });
    int nextFreeAnchor = joined;
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::shared_ptr<PlayerSetting>& player = slots[slot]->PlayerSetting();
        // Players take the anchor of their index, and empty slots share out those from the player
        // count upwards. With players 0 and 1 in slots 0 and 2, slot 1 gets anchor 2 and slot 3
        // gets anchor 3. The indices must be distinct and below the count, or two slots would land
        // on one anchor.
        const int anchor = player ? player->playerIndex : nextFreeAnchor++;
        MoveSlot(slot, slotAnchors[anchor], instant);
        // Has to follow MoveSlot, which may stop the slot's difficulty animation along with its
        // other routines; in DifficultySelection this starts it again.
        slots[slot]->UpdateUIState(slotDatas[slot].state);
        ShowLight(slot);
        ShowColor(slot);
    }
}

void UIPlayerJoinMenu::MoveSlot(int slotIndex, const SlotAnchor& anchor, bool instant) {
    UIMPPlayerSlot& slot = *slots[slotIndex];
    // Just the slot's own position is compared. A slot still on its way is usually farther off, so
    // another state change restarts its move from where it is, with the full time.
    if (glm::distance(Place(slot.Owner()).AnchoredPosition3D(), anchor.slotPosition) <= closeEnough)
        return;
    const float duration = instant ? 0 : moveTime;
    const Ref<Engine::Transform> ship = slotDatas[slotIndex].shipAvatar->Transform();
    // Ends an earlier move first, as two would pull the same transforms to different places.
    slot.StopAllRoutines();
    slot.StartRoutine(MoveTo(Ref(Place(slot.Owner())), anchor.slotPosition, duration));
    slot.StartRoutine(MoveTo(Ref(Place(ship->Owner())), anchor.shipPosition, duration));
    slot.StartRoutine(RotateTo(ship, SHIP_ORIGINAL_ROTATION, duration));
    if (!instant)
        slot.StartRoutine(Pulse(ship, anchor.shipScale, duration));
}

void UIPlayerJoinMenu::ShowLight(int slotIndex) {
    const SlotData& data = slotDatas[slotIndex];
    // The search takes in inactive children, and a ship without a light is left as it is.
    if (const Ref<Engine::Light> light =
            data.shipAvatar->Owner().GetComponentInChildren<Engine::Light>(Engine::Inactive::Include))
        light->SetEnabled(data.state != State::WaitingToJoin);
}

void UIPlayerJoinMenu::ShowColor(int slotIndex) {
    for (const Ref<SetPlayerColor>& part :
         slotDatas[slotIndex].shipAvatar->Owner().GetComponentsInChildren<SetPlayerColor>(
             Engine::Inactive::Include))
        part->SetColor(PlayerSetting::colors[slotIndex]);
}

void UIPlayerJoinMenu::ResetFreeSlots() {
    // The top of the stack is the back of the deque, so slots are given out as 0, 1, 2, 3.
    freeSlotIndices = std::stack<int>(std::deque<int>{3, 2, 1, 0});
}

void UIPlayerJoinMenu::FadeBackdrop(bool isIn) {
    const Ref<Engine::CanvasGroup> backdrop = backDropGroup;
    const float start = Engine::Time::Now();
    DelayedAction::NoCorutine().Add({this, [backdrop, start, isIn] {
                                         if (!backdrop)
                                             return false;
                                         // Runs from 0 to 1 in half a second, starting at the end
                                         // value for the direction and not at the present alpha.
                                         // The alpha is set before the time is tested, so the last
                                         // call, at or past the half second, clamps it to exactly
                                         // 1 or 0.
                                         const float t = 2 * (Engine::Time::Now() - start);
                                         backdrop->alpha = std::clamp(isIn ? t : 1 - t, 0.f, 1.f);
                                         return Engine::Time::Now() - start < backdropFadeTime;
                                     }});
}

} // namespace Vornhalt
