/*
 * Draws a slider's share as the horizontal scale of a filler element and turns a click into a step
 * towards the pointer.
 */
#include "ui/widgets/values/UIFillSlider.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Vornhalt {

ENGINE_REGISTER(UIFillSlider);

void UIFillSlider::Describe(Engine::Fields& fields) {
    UIButtonSlider::Describe(fields);
    fields("fillerPadding", fillerPadding);
}

void UIFillSlider::OnValidation(const OperationResultHandler& handler) {
    leftAnchor = GetElement<Engine::RectTransform>("*/LeftAnchor");
    rightAnchor = GetElement<Engine::RectTransform>("*/RightAnchor");
    filler = GetElement<Engine::RectTransform>("*/Filler");
    UIButtonSlider::OnValidation(handler);
}

void UIFillSlider::UpdateHandle() {
    UIButtonSlider::UpdateHandle();
    if (!filler)
        return;
    const bool isEmpty = Share() == 0;
    const glm::vec3 scale = filler->Transform().LocalScale();
    // Only x carries the share; y and z keep the scale they have. At a share of 0 the filler is
    // switched off as well.
    filler->Transform().SetLocalScale({isEmpty ? 0 : DrawnShare(), scale.y, scale.z});
    filler->Owner().SetActive(!isEmpty);
}

void UIFillSlider::OnClicked(std::optional<float> x) {
    const float width = Engine::RectTransform::Of(Owner()).Size().x;
    // Half the width moves x from a centred origin to the left edge. With width 200, scale 1 and a
    // fill of 0.6 the edge is at 120: x = 10 gives 110, inside the fill, and x = 30 gives 130,
    // beyond it.
    if (x)
        Step(*x + width / 2 < width * Transform().LocalScale().x * filler->Transform().LocalScale().x);
}

} // namespace Vornhalt
