#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box in which cameras may stand, for occlusion that a tool works out ahead of play. The pipeline culls
/// by each camera's view alone and reads none of them.
class OcclusionArea final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The box in the world, about the object's position, unturned and unscaled.
    Bounds WorldBounds() const;

    glm::vec3 center{0};
    glm::vec3 size{1};
};

} // namespace Engine
