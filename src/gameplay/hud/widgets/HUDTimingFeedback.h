#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

#include <optional>

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Vornhalt {

class HUDFollowPlayer;

/// The text that tells how well one lane's latest note was hit.
class HUDTimingFeedback : public PVBehaviour {
public:
    /// In seconds of game time.
    static constexpr double DURATION = 1.2;

    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const;
    void SetVisible(bool isVisible);
    void SetFeedbackText(std::string_view message, bool isFail);

    /// Starts its animation over. The action replaces any earlier one, and runs once its time is up.
    void Show(Action onComplete);
    /// Makes its time be up in the next update.
    void ForceHide() { forceHide = true; }
    void SetTrigger(int hash);

    Ref<HUDFollowPlayer> followPlayer;

protected:
    void OnValidation(const OperationResultHandler& handler) override;

private:
    void OnAwake() override { SetVisible(false); }
    void OnUpdate() override;

    Color FailColor = Color::red;

    Ref<Engine::Text> textFeedback;
    Ref<Engine::Animator> animator;
    Ref<Engine::CanvasGroup> canvasGroup;
    Action OnComplete;
    std::optional<double> endTime;
    bool forceHide = false;
};

} // namespace Vornhalt
