#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class LineRenderer;
}

namespace Vornhalt {

/// Lets the line beside it stream away behind its object, as if that were moving.
class TrailMovement final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void AddPoint(glm::vec3 position);
    void RemovePoint();

    float lifetime = 5;
    float minimumVertexDistance = 0.1f;
    /// What the object seems to move at.
    glm::vec3 velocity{0};

    /// Its first position is the object's, and the others run from the newest to the oldest.
    Ref<Engine::LineRenderer> line;
    /// Of those others.
    std::vector<float> spawnTimes;
};

} // namespace Vornhalt
