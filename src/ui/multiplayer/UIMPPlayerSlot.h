#pragma once

#include "engine/core/NameHash.h"
#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/Difficulty.h"

#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Vornhalt {

class ButtonWithEvents;
class InputIconRotation;
class PlayerSetting;
class UIDifficultySymbol;

/// One player's place in the join panel: a prompt to join, the chosen difficulty, or that the player is
/// ready.
class UIMPPlayerSlot final : public PVBehaviour {
public:
    enum class State { WaitingToJoin, SongSelect, DifficultySelection, Ready };

    static constexpr int AnimatorHashTriggerSwitch = Engine::NameHash("Switch");
    static constexpr int AnimatorHashBoolLeft = Engine::NameHash("Left");
    static constexpr int AnimatorHashStateDiffLeft = Engine::NameHash("Difficulty Switch Left 0");
    static constexpr int AnimatorHashStateDiffRight = Engine::NameHash("Difficulty Switch Right 0");

    /// The join hint's text before and after its glyph, whose place is "{0}"; without one, the glyph follows.
    static std::pair<std::string, std::string> AroundGlyph(std::string_view hint);

    /// None while the slot is free.
    const std::shared_ptr<Vornhalt::PlayerSetting>& PlayerSetting() const { return playerSetting; }
    void SetPlayer(std::shared_ptr<Vornhalt::PlayerSetting> player) { playerSetting = std::move(player); }
    /// Frees the slot, and lets the next click on any slot through.
    void ResetState();
    /// Lets the next click on any slot through.
    static void ResetClickGuard();

    State CurrentState() const { return currentState; }
    /// Shows the prompt, or the player's difficulty, of the state.
    void UpdateUIState(State state);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes at most one click a tenth of a second, counting all slots.
    void SetupButton(ButtonWithEvents& button, void (UIMPPlayerSlot::*action)());
    /// Easy, Medium, Hard, Beginner and round again.
    void OnIncrementDifficultyWrap();
    void StartDifficultyAnimation();
    /// Switches the label once its animation has come to the middle.
    Routine DifficultyRoutine(Difficulty newDifficulty);
    void ShowDifficultyName(Difficulty shown);

    std::shared_ptr<Vornhalt::PlayerSetting> playerSetting;
    Ref<Engine::SceneObject> difficulty;
    Ref<Engine::SceneObject> message;
    Ref<Engine::Animator> difficultyAnimator;
    Ref<UIDifficultySymbol> difficultySymbol;
    Ref<Engine::Text> difficultyLabel;
    Ref<Engine::Text> messagePreText;
    Ref<Engine::Text> messagePostText;
    /// The glyph to press for joining.
    Ref<InputIconRotation> inputIconRotation;
    Ref<ButtonWithEvents> incrementDifficultyButton;
    State currentState = State::WaitingToJoin;
    Engine::RoutineHandle currentAnimation;
};

} // namespace Vornhalt
