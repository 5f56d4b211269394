#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

class UITextColorButtonStates;

/// The menus' button. It shows the selection even while it is disabled, can flash, and has its texts coloured
/// by a `UITextColorButtonStates` beside it.
class ButtonWithEvents : public Engine::Button {
public:
    /// Leaves the selected colour and the fade duration as they are in `colorBlock`.
    static Engine::ColorBlock LerpBlock(Engine::ColorBlock colorBlock, const Engine::ColorBlock& toColor,
                                        float t);

    void Describe(Engine::Fields& fields) override;

    /// On an inactive object it waits for the button's start.
    void SetInteractable(bool value);
    /// Blends its colours that far, from 0 to 1, towards others.
    void SetFlashColor(const Engine::ColorBlock& toColor, float amount);

    /// As authored, and the same with the disabled colour that the selection calls for.
    const Engine::ColorBlock& OriginalColors() const { return originalColors; }
    const Engine::ColorBlock& CurrentColorBlock() const { return currentColorBlock; }

    /// Shows these, and comes back to them from now on.
    void SetOriginalColors(const Engine::ColorBlock& newColors) {
        SetColors(currentColorBlock = originalColors = newColors);
    }

    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    void ShowState(Engine::SelectionState state, bool isInstant) override;
    void DoSetInteractable(bool value) { Selectable::SetInteractable(value); }
    void SetDisabledColor(Color color);

    Color DisabledAndSelected = Color::red;

    Ref<UITextColorButtonStates> colorButtonStatesThingy;
    Engine::ColorBlock currentColorBlock;
    Engine::ColorBlock originalColors;
    bool preInteractable = true;
};

/// The button of a row that holds a value widget.
class InteractableButtonWithEvents : public ButtonWithEvents {};

class SliderButtonWithEvents final : public InteractableButtonWithEvents {
public:
    void UpdateValue(float newValue) { value = newValue; }

    float value = 0;
};

} // namespace Vornhalt
