#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Vornhalt {

class UITransition;

/// A question with the answers Yes and No.
class UIConfirmDialog final : public PVBehaviour {
public:
    /// An empty text keeps the question that it has.
    void ShowDialog(std::string_view text, bool confirmIsSelected);
    /// Deactivates its object at once.
    void HideDialog();
    /// Leaves its object active.
    void OutInstantly();

    Ref<Engine::Button> yesButton;
    Ref<Engine::Button> noButton;
    Ref<UITransition> transition;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;

    Ref<Engine::Text> label;
    Ref<Engine::CanvasGroup> canvasGroup;
};

} // namespace Vornhalt
