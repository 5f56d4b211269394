/*
 * Sends left clicks and submits through `Click`, which makes the authored call before the
 * listeners; a submit also flashes the pressed tint.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/Time.h"

namespace Engine {

ENGINE_REGISTER(Button);

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", authoredCall);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    authoredCall();
    onClick();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        Click();
}

void Button::OnSubmit() {
    Click();
    // Asked again, because what the click called may have disabled the button.
    if (IsActiveAndEnabled() && IsInteractable())
        StartRoutine(Blink());
}

Routine Button::Blink() {
    ShowState(SelectionState::Pressed, false);
    co_yield WaitForUnscaledSeconds(Colors().fadeDuration);
    RefreshState();
}

} // namespace Engine
