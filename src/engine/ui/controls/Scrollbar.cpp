/*
 * Turns a value and a size from 0 to 1 into the anchors of a handle, and pointer positions back
 * into a value. The value spans only the part of the track that the handle leaves free, so the
 * handle starts at value * (1 - size), and dragging inverts that.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/content/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

ENGINE_REGISTER(Scrollbar);

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    const auto place = [this] {
        // While it is not running, nothing is placed; `OnEnable` catches up.
        if (IsActiveAndEnabled())
            PlaceHandle();
    };
    fields("handle", handle);
    fields("horizontal", isHorizontal);
    fields("value", value, place);
    fields("size", size, place);
}

void Scrollbar::SetValue(float newValue) {
    // NaN keeps the present value.
    newValue = std::isnan(newValue) ? value : Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue)
        return;
    PlaceHandle();
    onValueChanged(value);
}

void Scrollbar::SetSize(float newSize) {
    // Written so that NaN fails the comparison and becomes 1.
    newSize = newSize < 1 ? std::max(newSize, 0.f) : 1;
    if (std::exchange(size, newSize) != newSize)
        PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> along = AlongTrack(event.position);
    if (!along || event.button != MouseButton::Left)
        return;
    grip = *along - HandleStart();
    // A press beside the handle takes it by its middle. With size 0.2 and value 0.5, the handle
    // covers 0.4 to 0.6; a press at 0.9 gets a grip of 0.1 and the value (0.9 - 0.1) / 0.8 = 1.
    if (grip < 0 || grip > size)
        grip = size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track can't slide, and 1 - size would divide by 0.
    if (const std::optional<float> along = AlongTrack(event.position); along && size < 1 && IsInteractable())
        SetValue((*along - grip) / (1 - size));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!handle)
        return;
    const int axis = isHorizontal ? 0 : 1;
    glm::vec2 min(0);
    glm::vec2 max(1);
    min[axis] = HandleStart();
    max[axis] = HandleStart() + size;
    handle->SetAnchors(min, max);
}

std::optional<float> Scrollbar::AlongTrack(glm::vec2 screenPoint) const {
    const Ref<Engine::RectTransform> track = handle ? handle->Parent() : nullptr;
    const std::optional<glm::vec2> point = track ? Canvas::ScreenToLocal(*track, screenPoint) : std::nullopt;
    if (!point)
        return std::nullopt;
    return ((*point - track->LocalRect().Min()) / track->Size())[isHorizontal ? 0 : 1];
}

} // namespace Engine
