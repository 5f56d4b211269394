/*
 * Extends the engine's button with selection colours, flashing and a stored interactable flag.
 * `originalColors` is what it returns to, and `currentColorBlock` is the same with the disabled
 * colour swapped while selected. Flashes are computed from `currentColorBlock` and never written
 * to it, so the next flash or selection change starts from unflashed colours. State changes are
 * passed on to the text colouring component, if there is one.
 */
#include "ui/widgets/buttons/ButtonWithEvents.h"

#include "engine/content/Fields.h"
#include "ui/widgets/buttons/UITextColorButtonStates.h"

namespace Vornhalt {

using Engine::ColorBlock;

ENGINE_REGISTER(ButtonWithEvents);
ENGINE_REGISTER(InteractableButtonWithEvents);
ENGINE_REGISTER(SliderButtonWithEvents);

// Works on its own copy of the first block. From multiplier 1 to 2 with `t` 0.25 the result has
// 1.25.
ColorBlock ButtonWithEvents::LerpBlock(ColorBlock colorBlock, const ColorBlock& toColor, float t) {
    for (const auto color :
         {&ColorBlock::normal, &ColorBlock::disabled, &ColorBlock::highlighted, &ColorBlock::pressed})
        colorBlock.*color = Engine::Lerp(colorBlock.*color, toColor.*color, t);
    colorBlock.multiplier = Engine::Lerp(colorBlock.multiplier, toColor.multiplier, t);
    return colorBlock;
}

void ButtonWithEvents::Describe(Engine::Fields& fields) {
    Button::Describe(fields);
    fields("DisabledAndSelected", DisabledAndSelected);
    fields("preInteractable", preInteractable);
}

void ButtonWithEvents::SetInteractable(bool value) {
    // Kept even when it can't be applied yet, as `OnStart` reads it.
    preInteractable = value;
    if (Owner().IsActiveInHierarchy())
        DoSetInteractable(value);
}

void ButtonWithEvents::SetFlashColor(const ColorBlock& toColor, float amount) {
    // Blends from the stored block, not from what is shown, so calls do not add up and an amount
    // of 0 ends the flash.
    SetColors(LerpBlock(currentColorBlock, toColor, amount));
}

void ButtonWithEvents::OnSelect() {
    Button::OnSelect();
    // Done whether or not the button is disabled, so the colour is ready if it becomes disabled
    // while selected.
    SetDisabledColor(DisabledAndSelected);
}

void ButtonWithEvents::OnDeselect() {
    Button::OnDeselect();
    SetDisabledColor(originalColors.disabled);
}

void ButtonWithEvents::OnLoaded() {
    Button::OnLoaded();
    // Not at creation: a row is coloured while it is being filled, which may be before its list is shown.
    currentColorBlock = originalColors = Colors();
}

void ButtonWithEvents::OnCreate() {
    Button::OnCreate();
    colorButtonStatesThingy = Owner().GetComponent<UITextColorButtonStates>();
}

void ButtonWithEvents::OnStart() {
    Button::OnStart();
    DoSetInteractable(preInteractable);
}

void ButtonWithEvents::ShowState(Engine::SelectionState state, bool isInstant) {
    Button::ShowState(state, isInstant);
    // Null when no such component is beside the button, or before `OnCreate` has looked for it.
    if (colorButtonStatesThingy)
        colorButtonStatesThingy->OnStateChange(state, isInstant);
}

void ButtonWithEvents::SetDisabledColor(Color color) {
    currentColorBlock.disabled = color;
    // Shows the whole stored block, which also replaces a flash in progress.
    SetColors(currentColorBlock);
}

} // namespace Vornhalt
