/*
 * Turns hits and positions into hover, press, click and drag events. `Press` picks the handlers
 * once, and `MoveTo` and `Release` keep to them wherever the pointer goes. Starting a drag gives
 * up the click. `Hover` works from its own list, apart from the press.
 */
#include "engine/ui/events/Pointer.h"

#include "engine/host/Application.h"
#include "engine/ui/events/Dispatch.h"

namespace Engine {
namespace {

/// How many pixels a finger may slip before a tap becomes a drag.
float DragThreshold() {
    // At 200 dots per inch this gives 14 pixels; below about 143 the floor of 10 applies.
    constexpr float inches = 0.07f;
    constexpr float leastPixels = 10;
    return std::max(leastPixels, inches * Screen::DotsPerInch());
}

} // namespace

void Pointer::Hover(Ref<SceneObject> hit, glm::vec2 position) {
    const PointerEvent hover{.position = position};
    std::erase_if(hovered, [&](const Ref<SceneObject>& object) {
        const bool isLeft = !object || !hit || !hit->Transform().IsChildOf(object->Transform());
        if (isLeft)
            SendEvent(object, &HoverHandler::OnPointerExit, hover);
        return isLeft;
    });
    for (Ref<Transform> place = hit ? &hit->Transform() : nullptr; place;) {
        // The parent is read before the event goes out, so a handler that reparents its object
        // does not divert this walk.
        const Ref<SceneObject> object = place->Owner();
        place = place->Parent();
        if (std::ranges::count(hovered, object) == 0) {
            hovered.push_back(object);
            SendEvent(object, &HoverHandler::OnPointerEnter, hover);
        }
    }
}

void Pointer::Press(Ref<SceneObject> hit, glm::vec2 position) {
    event = {.button = event.button, .position = position, .pressPosition = position};
    isPressed = true;
    pressed = FindHandler<PressHandler>(hit);
    clickable = FindHandler<ClickHandler>(hit);
    draggable = event.button == MouseButton::Left ? FindHandler<DragHandler>(hit) : nullptr;
    SendEvent(pressed, &PressHandler::OnPointerDown, event);
}

void Pointer::MoveTo(glm::vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    if (!draggable || event.delta == glm::vec2(0))
        return;
    // Measured from the press, not from the last move, so slow slips add up. The move that starts
    // the drag also sends the first `OnDrag`.
    if (!isDragging && glm::distance(position, event.pressPosition) >= DragThreshold())
        BeginDrag();
    if (isDragging)
        SendEvent(draggable, &DragHandler::OnDrag, event);
}

void Pointer::Release(Ref<SceneObject> hit) {
    isPressed = false;
    SendEvent(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    // Handlers are compared, not hits: pressing a button's label and releasing on its icon still
    // clicks.
    if (FindHandler<ClickHandler>(hit) == clickable)
        SendEvent(clickable, &ClickHandler::OnPointerClick, event);
    if (std::exchange(isDragging, false))
        SendEvent(draggable, &DragHandler::OnEndDrag, event);
    clickable = nullptr;
    draggable = nullptr;
}

void Pointer::BeginDrag() {
    isDragging = true;
    clickable = nullptr;
    // An object that is both pressed and dragged gets its up event in `Release` instead.
    if (pressed != draggable)
        SendEvent(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    SendEvent(draggable, &DragHandler::OnBeginDrag, event);
}

} // namespace Engine
