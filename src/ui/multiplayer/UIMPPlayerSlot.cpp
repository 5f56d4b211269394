/*
 * Shows one player's slot as either a message or a difficulty, and lets a click on the slot step
 * the difficulty. Validation finds the parts, enabling hooks up the button, and UpdateUIState
 * chooses what is seen. A click changes the difficulty in the player's game session at once, while
 * the label and symbol follow later, when a routine sees the animator reach the awaited state. The
 * click guard is global and so common to all slots.
 */
#include "ui/multiplayer/UIMPPlayerSlot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/PlayerSetting.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/RemapInputHelper.h"
#include "ui/indicators/InputIconRotation.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/UIDifficultySymbol.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

#include <limits>

namespace Vornhalt {
namespace {

/// Shared by the four slots, so that one tap never counts on two of them.
struct SlotClickGuard {
    // The lowest value makes the gap to the first click huge, so that click passes.
    // ResetClickGuard returns to this.
    float lastClickedTime = std::numeric_limits<float>::lowest();
};

std::string Localized(std::string_view id) {
    return Globalizer::ToUpper(ApplicationSession::Current().GetString(id));
}

/// Where the glyph stands in the join hint.
constexpr std::string_view glyphPlace = "{0}";

} // namespace

ENGINE_REGISTER(UIMPPlayerSlot);

std::pair<std::string, std::string> UIMPPlayerSlot::AroundGlyph(std::string_view hint) {
    // "Press {0} to join" gives "Press" and "to join"; the spaces around the glyph are trimmed
    // off.
    const std::size_t place = hint.find(glyphPlace);
    if (place == std::string_view::npos)
        return {std::string(Engine::Trim(hint)), ""};
    return {std::string(Engine::Trim(hint.substr(0, place))),
            std::string(Engine::Trim(hint.substr(place + glyphPlace.size())))};
}

void UIMPPlayerSlot::ResetState() {
    playerSetting = nullptr;
    ResetClickGuard();
}

void UIMPPlayerSlot::ResetClickGuard() {
    Engine::Global<SlotClickGuard>() = {};
}

void UIMPPlayerSlot::UpdateUIState(State state) {
    currentState = state;
    difficulty->SetActive(state == State::DifficultySelection);
    message->SetActive(state != State::DifficultySelection);
    switch (state) {
    case State::WaitingToJoin: {
        // The text is put in upper case before it is split, which leaves the placeholder intact
        // because it has no letters.
        const auto [before, after] = AroundGlyph(Localized("menu.multiplayer.join"));
        messagePreText->SetString(before);
        messagePostText->SetString(after);
        inputIconRotation->Owner().SetActive(true);
        break;
    }
    case State::SongSelect:
    case State::Ready:
        // The whole message goes into the second text, and the glyph between the two is hidden.
        messagePreText->SetString("");
        messagePostText->SetString(
            Localized(state == State::SongSelect ? "menu.multiplayer.start" : "menu.multiplayer.ready"));
        inputIconRotation->Owner().SetActive(false);
        break;
    case State::DifficultySelection:
        StartDifficultyAnimation();
        break;
    }
}

void UIMPPlayerSlot::OnValidation(const OperationResultHandler&) {
    difficulty = FindTransform("*/MPDifficulty")->Owner();
    message = FindTransform("*/MPMessage")->Owner();
    difficultyAnimator = GetElement<Engine::Animator>("*/MPDifficulty");
    difficultySymbol = GetElement<UIDifficultySymbol>("*/DifficultyIcon");
    difficultyLabel = GetElement<Engine::Text>("*/DifficultySetting Label");
    messagePreText = GetElement<Engine::Text>("*/PreText");
    messagePostText = GetElement<Engine::Text>("*/PostText");
    inputIconRotation = GetElement<InputIconRotation>("*/IconHolder");
    incrementDifficultyButton = GetElement<ButtonWithEvents>("*/Background");
}

void UIMPPlayerSlot::OnEnable() {
    // Either reference can be unset here, so each is tested. The label is left alone while the
    // symbol stands at numDifficulties, which counts the difficulties and is not one of them.
    if (difficultySymbol && difficultySymbol->Current() != Difficulty::numDifficulties)
        ShowDifficultyName(difficultySymbol->Current());
    if (incrementDifficultyButton)
        SetupButton(*incrementDifficultyButton, &UIMPPlayerSlot::OnIncrementDifficultyWrap);
}

void UIMPPlayerSlot::OnDisable() {
    if (incrementDifficultyButton)
        incrementDifficultyButton->onClick.Clear();
}

void UIMPPlayerSlot::SetupButton(ButtonWithEvents& button, void (UIMPPlayerSlot::*action)()) {
    constexpr float shortestGap = 0.1f;
    button.navigation.mode = Engine::Navigation::Mode::None;
    // Enabling the slot again would otherwise add a second handler. This also drops listeners that
    // others have put on the button.
    button.onClick.Clear();
    // The button is captured by reference, so the handler must not outlive it; OnDisable clears
    // it.
    button.onClick.Add(this, [this, action, &button] {
        float& lastClickedTime = Engine::Global<SlotClickGuard>().lastClickedTime;
        const float now = Engine::Time::Real();
        // A rejected click does not move the time on. Of clicks at 5.00, 5.06 and 5.12 seconds,
        // the second is dropped and the third counts, being 0.12 after the first.
        if (now - lastClickedTime < shortestGap)
            return;
        lastClickedTime = now;
        (this->*action)();
        // Clears the selection just when it is still on this button, so that one made elsewhere by
        // the action stays.
        if (RemapInputHelper::GetCurrentSelectedObject().Get() == &button.Owner())
            RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    });
}

void UIMPPlayerSlot::OnIncrementDifficultyWrap() {
    // A free slot has nobody whose difficulty could change.
    if (!playerSetting)
        return;
    PlayerGameSession& played = *playerSetting->playerGameSession;
    // Beginner has the highest value, so adding one would step past the last difficulty; it goes
    // round to Easy instead.
    played.Difficulty = played.Difficulty == Difficulty::Beginner
                            ? Difficulty::Easy
                            : Difficulty(static_cast<int>(played.Difficulty) + 1);
    StartDifficultyAnimation();
}

void UIMPPlayerSlot::StartDifficultyAnimation() {
    // Two routines must not wait on the same animator. One that is stopped early has not touched
    // the symbol, so the next still starts from the difficulty on show.
    currentAnimation.Stop();
    if (playerSetting)
        currentAnimation = StartRoutine(DifficultyRoutine(playerSetting->playerGameSession->Difficulty));
}

Routine UIMPPlayerSlot::DifficultyRoutine(Difficulty newDifficulty) {
    const Difficulty shown = difficultySymbol->Current();
    if (newDifficulty == shown)
        co_return;
    // Beginner comes first in the list, though last in value.
    int direction =
        newDifficulty == Difficulty::Beginner ? 1 : static_cast<int>(shown) - static_cast<int>(newDifficulty);
    // Beginner to Easy differs by 3 in value but is one step on in the list, so it becomes -1, the
    // same as Easy to Medium.
    if (std::abs(direction) > 1)
        direction = direction > 0 ? -1 : 1;
    difficultyAnimator->SetBool(AnimatorHashBoolLeft, direction == -1);
    difficultyAnimator->SetTrigger(AnimatorHashTriggerSwitch);
    // Leaves the state in which the previous switch ended, which may be the awaited one.
    difficultyAnimator->Update(0);
    const int awaited = direction == -1 ? AnimatorHashStateDiffRight : AnimatorHashStateDiffLeft;
    // Looks again at each step until the animator is in the awaited state; until then the old name
    // and symbol stay.
    while (difficultyAnimator->CurrentState().nameHash != awaited)
        co_yield Engine::nextStep;
    ShowDifficultyName(newDifficulty);
    difficultySymbol->SetDifficulty(newDifficulty);
}

void UIMPPlayerSlot::ShowDifficultyName(Difficulty shown) {
    difficultyLabel->SetString(Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(shown)));
}

} // namespace Vornhalt
