#include "ui/widgets/values/UIButtonSlider.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"

namespace Vornhalt {

ENGINE_REGISTER(UIButtonSlider);

void UIButtonSlider::Describe(Engine::Fields& fields) {
    UIInteractableButton::Describe(fields);
    fields("isVertical", isVertical);
    fields("invertDirection", invertDirection);
    fields("textFormat", textFormat);
    fields("stringId", stringId);
    fields("incrementValue", incrementValue);
    fields("inputIsVertical", inputIsVertical);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
}

void UIButtonSlider::OnPopulation() {
    model.OnFloatUpdate.Add(this, &UIButtonSlider::OnModelChanged);
}

void UIButtonSlider::ButtonUpdate() {
    const int direction = inputIsVertical ? RemapInputHelper::GetVerticalDirectionUIAll()
                                          : RemapInputHelper::GetHorizontalDirectionUIAll();
    if (direction == 0)
        return;
    const float stepped = value + incrementValue * direction;
    SetValue(std::abs(stepped) < incrementValue ? 0 : stepped);
}

void UIButtonSlider::SetValue(float newValue) {
    SetValue(std::abs(value - incrementValue * newValue) < incrementValue ? 0 : newValue, minValue, maxValue);
}

void UIButtonSlider::SetValue(float newValue, float min, float max) {
    minValue = min;
    maxValue = max;
    model.SetFloat(Engine::Clamp(newValue, min, max));
}

void UIButtonSlider::OnModelChanged(float newValue) {
    value = newValue;
    UpdateHandle();
}

void UIButtonSlider::UpdateText() {
    if (!textComponent)
        return;
    if (!localizedTextFormat)
        localizedTextFormat =
            Engine::ReplaceAll(textFormat, "{stringId}",
                               stringId.empty() ? "" : ApplicationSession::Current().GetString(stringId));
    textComponent->SetString(Engine::Format(*localizedTextFormat, value));
}

} // namespace Vornhalt
