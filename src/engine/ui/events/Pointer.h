#pragma once

#include "engine/ui/events/Handlers.h"

namespace Engine {

/// Follows one finger or mouse button, and tells the objects under it what it does.
class Pointer {
public:
    explicit Pointer(MouseButton button = MouseButton::Left) : event{.button = button} {}

    /// Makes the object, which may be unset, the one that the pointer is over.
    void Hover(Ref<SceneObject> hit, glm::vec2 position);
    void Press(Ref<SceneObject> hit, glm::vec2 position);
    /// While it is pressed.
    void MoveTo(glm::vec2 position);
    /// Over no object, this is never a click.
    void Release(Ref<SceneObject> hit);

    bool IsPressed() const { return isPressed; }

private:
    void BeginDrag();

    PointerEvent event;
    /// The object that it is over, and that object's ancestors.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    Ref<SceneObject> draggable;
    bool isPressed = false;
    bool isDragging = false;
};

} // namespace Engine
