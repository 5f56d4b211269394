#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {

/// Scales the canvas on its object, so that what was laid out for one resolution suits any screen.
class CanvasScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Screen pixels to a unit of the canvas.
    float ScaleFor(glm::vec2 pixels) const;

    glm::vec2 referenceResolution{1920, 1080};
    /// At 0 the canvas is as wide as the reference and at 1 as high. At 0.5 it has the same area, so nothing
    /// changes size when the device is turned.
    float match = 0.5f;

private:
    void OnLoaded() override;
};

} // namespace Engine
