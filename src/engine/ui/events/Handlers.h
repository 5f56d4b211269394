#pragma once

#include "engine/host/HostEvent.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A finger, or a button of the mouse.
struct PointerEvent {
    MouseButton button = MouseButton::Left; ///< A finger counts as the left one.
    glm::vec2 position{0};                  ///< In screen pixels, as are the next two.
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
    glm::vec2 wheel{0};
};

// A running component gets an event by implementing its interface. Pointer events go to the nearest object
// with such a handler, from the one that is hit upwards; the others go to the selected object.

/// Unlike the other pointer events, these reach the object that is hit and all its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then, and also when a drag elsewhere takes the pointer over.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    /// Pressed and released on this object, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

class SelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() {}
};

enum class MoveDirection { Left, Up, Right, Down };

class MoveHandler {
public:
    virtual void OnMove(MoveDirection direction) = 0;
};

class SubmitHandler {
public:
    virtual void OnSubmit() = 0;
};

class CancelHandler {
public:
    virtual void OnCancel() = 0;
};

} // namespace Engine
