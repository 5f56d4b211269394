#pragma once

#include "engine/scene/Transform.h"

namespace Vornhalt {

/// Turns its object on the spot about an axis of the world.
class MenuObjectRotation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    glm::vec3 axis{0};
    /// Degrees a second.
    float speed = 0;
};

} // namespace Vornhalt
