#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A handle that slides along its parent's rectangle.
class Scrollbar final : public Selectable, public DragHandler {
public:
    Scrollbar() { navigation.mode = Navigation::Mode::None; }

    void Describe(Fields& fields) override;

    /// From 0 at the bottom or left to 1 at the top or right.
    float Value() const { return value; }
    void SetValue(float newValue);
    /// The share of the track that the handle takes.
    float Size() const { return size; }
    void SetSize(float newSize);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    void OnEnable() override;
    void PlaceHandle();
    /// From 0 to 1 over the length of the track.
    std::optional<float> AlongTrack(glm::vec2 screenPoint) const;
    float HandleStart() const { return value * (1 - size); }

    Ref<Engine::RectTransform> handle;
    bool isHorizontal = false;
    float value = 1;
    float size = 0.2f;
    float grip = 0; ///< How far past the handle's start the pointer holds it.
};

} // namespace Engine
