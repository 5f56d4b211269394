#pragma once

#include "input/ControlType.h"
#include "ui/views/View.h"

namespace Engine {
class Animator;
class RectTransform;
class Text;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
}

namespace Vornhalt {

class ButtonWithEvents;
class CalibrationToolHandler;
class InputIndicatorItemDefinition;
class Pickup;
class TimedScrollingUVs;
class UIElement;
class UIIndicatorList;

/// The screen on which the player taps along with a metronome. Its animations out leave its object on.
class ViewCalibrationTool final : public View {
public:
    void Describe(Engine::Fields& fields) override;

    using View::TransitionIn;
    using View::TransitionOut;
    void TransitionIn() override;
    void TransitionOut() override;
    /// Goes out by way of the animation that says that the measuring is done.
    void TransitionToComplete();
    bool IsAnimating() const;

    /// Shows the glyph of the hint's action, and a note to tap.
    void SetControlType(ControlType controlType, const InputIndicatorItemDefinition& definition);
    void TriggerTickInAnimation();

    Ref<CalibrationToolHandler> calibrationToolHandler;
    Ref<Modules::AudioModules::AudioItem> CalibrationAudio;
    Ref<Engine::Transform> originPoint;
    /// The ends of the tick's way.
    Ref<Engine::RectTransform> spawnPosition;
    Ref<Engine::RectTransform> despawnPosition;
    Ref<UIElement> activeTick;
    Ref<UIElement> videoInstructionsContent;
    Ref<UIElement> inputInstructionsContent;
    /// Counts the taps.
    Ref<Engine::Text> countdownTimer;
    Ref<TimedScrollingUVs> scrollingPlane;
    Ref<Engine::Animator> coasterAnimator;
    Ref<Engine::Animator> pressToStartAnimator;
    Ref<UIIndicatorList> inputIndicators;
    /// Holds the note.
    Ref<Engine::SceneObject> pickup2Model;
    /// Goes back without measuring.
    Ref<ButtonWithEvents> closeButton;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void ReplacePickup(ControlType controlType);

    Ref<UITransition> uiTransition;
    Ref<Engine::Animator> viewAnimator;
    Ref<Pickup> pickup;
};

} // namespace Vornhalt
