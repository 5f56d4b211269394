#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Vornhalt {

/// Places its object by the screen's shape, on the line through two authored samples.
class PositionBasedOnCameraAspect final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;
    void Place(float ratio);

    /// Two world positions, and the width over height that each is for.
    std::vector<glm::vec3> position;
    std::vector<float> aspect;
    /// Whether a screen wider than `aspectLimit` counts as just that wide.
    bool UseAspectLimit = true;
    float aspectLimit = 16.f / 9;
    float placedByAspect = 0;
};

} // namespace Vornhalt
