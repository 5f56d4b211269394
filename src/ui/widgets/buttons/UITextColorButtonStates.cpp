/*
 * Recolours a set of graphics as a button changes state. Validation collects the graphics by path,
 * `ButtonWithEvents` reports its states to `OnStateChange`, and a cross-fade starts if the
 * resulting colour differs from the last one. Enabling forgets that last colour and applies the
 * present one at once.
 */
#include "ui/widgets/buttons/UITextColorButtonStates.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "input/RemapInputHelper.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {

using Engine::SelectionState;

ENGINE_REGISTER(UITextColorButtonStates);

void UITextColorButtonStates::Describe(Engine::Fields& fields) {
    fields("textName", textName);
    fields("textNames", textNames);
    fields("imageNames", imageNames);
    fields("colors", colors);
    fields("UseDisabledAndHilited", UseDisabledAndHilited);
    fields("DisabledAndHilited", DisabledAndHilited);
}

void UITextColorButtonStates::OnStateChange(SelectionState newState, bool instant) {
    // By colour rather than by state, because a disabled button stays in its state as the selection comes and
    // goes.
    const Color color = GetColorFromState(newState);
    // An empty `shownColor` differs from any colour, so the first call after enabling gets
    // through.
    if (std::exchange(shownColor, color) != color)
        SetColor(color, instant);
}

void UITextColorButtonStates::OnValidation(const OperationResultHandler&) {
    button = GetElement<ButtonWithEvents>();
    // Assigns a new list before the others are appended, so validating again leaves no duplicates.
    graphics = {GetElement<Engine::Text>(textName)};
    for (const std::string& path : textNames)
        graphics.push_back(GetElement<Engine::Text>(path));
    for (const std::string& path : imageNames)
        graphics.push_back(GetElement<Engine::Image>(path));
}

void UITextColorButtonStates::OnEnable() {
    shownColor.reset();
    // Without an active button the graphics take the disabled look. It is instant, so nothing is
    // seen fading from an old colour.
    OnStateChange(button && button->IsActiveAndEnabled() ? button->State() : SelectionState::Disabled, true);
}

Color UITextColorButtonStates::GetColorFromState(SelectionState state) const {
    const bool isHilited =
        UseDisabledAndHilited && RemapInputHelper::GetCurrentSelectedObject().Get() == &Owner();
    // The special colour needs all three: the option on, the state disabled and this object
    // selected. Otherwise the block's colour for the state is used.
    return state == SelectionState::Disabled && isHilited ? DisabledAndHilited : colors.Of(state);
}

void UITextColorButtonStates::SetColor(Color color, bool instant) {
    for (const Ref<Engine::Graphic>& graphic : graphics)
        if (graphic)
            graphic->CrossFadeColor(color, instant ? 0 : colors.fadeDuration);
}

} // namespace Vornhalt
