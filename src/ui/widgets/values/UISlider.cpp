/*
 * Clamps a value to its range, writes it as text and places the handle in proportion between the
 * two arrows.
 */
#include "ui/widgets/values/UISlider.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Vornhalt {

ENGINE_REGISTER(UISlider);

void UISlider::Describe(Engine::Fields& fields) {
    fields("isVertical", isVertical);
    fields("invertDirection", invertDirection);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("textFormat", textFormat);
}

void UISlider::SetValue(float newValue, float min, float max) {
    // The range is kept, so later calls with a value alone use it too.
    minValue = min;
    maxValue = max;
    value = Engine::Clamp(newValue, min, max);
    if (text)
        text->SetString(Engine::Format(textFormat, value));

    const int axis = isVertical ? 1 : 0;
    const float share = Engine::InverseLerp(min, max, value);
    glm::vec3 position = handle->Transform().LocalPosition();
    // Only the chosen axis moves. With arrows at 50 and -50 and a range of 0 to 10, the value 2 is
    // a share of 0.2; inverted it is 0.8, which puts the handle at -30.
    position[axis] =
        Engine::Lerp(arrow1->Transform().LocalPosition()[axis], arrow2->Transform().LocalPosition()[axis],
                     invertDirection ? 1 - share : share);
    handle->Transform().SetLocalPosition(position);
}

void UISlider::OnValidation(const OperationResultHandler&) {
    arrow1 = GetElement<Engine::RectTransform>("*/Arrow1");
    arrow2 = GetElement<Engine::RectTransform>("*/Arrow2");
    handle = GetElement<Engine::RectTransform>("*/Handle");
    // The text is optional, and stays blank until the first SetValue.
    text = GetOptionalElement<Engine::Text>("*/Text");
    if (text)
        text->SetString("");
}

} // namespace Vornhalt
