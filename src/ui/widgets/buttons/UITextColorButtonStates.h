#pragma once

#include "engine/ui/controls/ColorBlock.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Graphic;
}

namespace Vornhalt {

class ButtonWithEvents;

/// Tints the texts and images of the `ButtonWithEvents` beside it by that button's state.
class UITextColorButtonStates final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStateChange(Engine::SelectionState newState, bool instant);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    Color GetColorFromState(Engine::SelectionState state) const;
    void SetColor(Color color, bool instant);

    std::string textName = "*/Text";
    std::vector<std::string> textNames;
    std::vector<std::string> imageNames;
    Engine::ColorBlock colors;
    /// Whether a disabled button that is selected gets a colour of its own.
    bool UseDisabledAndHilited = false;
    Color DisabledAndHilited = Color::black;

    Ref<ButtonWithEvents> button;
    std::vector<Ref<Engine::Graphic>> graphics;
    std::optional<Color> shownColor;
};

} // namespace Vornhalt
