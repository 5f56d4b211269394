#include "ui/widgets/values/UIButtonToggle.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/MenuSound.h"

namespace Vornhalt {
namespace {

constexpr int AnimatorHashBoolLeft = Engine::NameHash("Left");
constexpr int AnimatorHashTriggerSwitch = Engine::NameHash("Switch");

/// A click to the left of this, in the widget's own space, goes back.
constexpr float clickSplit = 233;

} // namespace

ENGINE_REGISTER(UIButtonToggle);
ENGINE_REGISTER(UIButtonToggleMultiple);

void UIChoiceButton::Describe(Engine::Fields& fields) {
    UIInteractableButton::Describe(fields);
    fields("toUpper", toUpper);
}

void UIChoiceButton::ButtonUpdate() {
    const int direction = RemapInputHelper::GetHorizontalDirectionUIAll();
    if (direction == 0)
        return;
    animateLeft = direction < 0;
    Advance(direction);
    PlayMenuSound(AudioShortcut::SFX_MENU_TOGGLE_BUTTON);
}

void UIChoiceButton::ShowChoice(std::string_view choice) {
    if (std::exchange(initialDataSet, true) && toggleAnimator) {
        toggleAnimator->SetBool(AnimatorHashBoolLeft, animateLeft);
        toggleAnimator->SetTrigger(AnimatorHashTriggerSwitch);
    }
    textComponent->SetString(toUpper ? Globalizer::ToUpper(choice) : std::string(choice));
}

void UIChoiceButton::OnValidation(const OperationResultHandler&) {
    toggleAnimator = GetElement<Engine::Animator>("*/Toggle Group");
}

void UIButtonToggle::Describe(Engine::Fields& fields) {
    UIChoiceButton::Describe(fields);
    fields("localizedOnId", localizedOnId);
    fields("localizedOffId", localizedOffId);
}

void UIButtonToggle::OnPopulation() {
    model.OnBoolUpdate.Add(this, &UIButtonToggle::SetValue);
}

void UIButtonToggle::SetValue(bool newValue) {
    value = newValue;
    UpdateText();
}

void UIButtonToggle::UpdateText() {
    const std::string text = ApplicationSession::Current().GetString(value ? localizedOnId : localizedOffId);
    ShowChoice(!text.empty() ? text : value ? "On" : "Off");
}

void UIButtonToggleMultiple::OnPopulation() {
    model.OnDoubleUpdate.Add(this, &UIButtonToggleMultiple::OnModelChanged);
}

void UIButtonToggleMultiple::Advance(int direction) {
    const int count = std::ssize(data);
    if (count > 0)
        model.SetDouble((Engine::ToInt(value) % count + direction + count) % count);
}

void UIButtonToggleMultiple::OnClicked(std::optional<float> x) {
    const bool goesBack = x && *x < clickSplit;
    animateLeft = !goesBack;
    Advance(goesBack ? -1 : 1);
    PlayMenuSound(AudioShortcut::SFX_MENU_TOGGLE_BUTTON);
}

void UIButtonToggleMultiple::OnModelChanged(double index) {
    value = index;
    UpdateText();
}

void UIButtonToggleMultiple::UpdateText() {
    const int index = Engine::ToInt(value);
    ShowChoice(index >= 0 && index < std::ssize(data) ? data[index] : "-");
}

} // namespace Vornhalt
