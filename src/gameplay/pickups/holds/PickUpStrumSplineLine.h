#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Mesh;
}

namespace Vornhalt {

class Pickup;

/// The tail of a hold: keeps the mesh beside it a flat ribbon that follows the track from the hold's head
/// for as long as the note lasts.
class PickUpStrumSplineLine final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    /// Late, because the ribbon is laid out from where the head has been put in this update.
    void OnLateUpdate() override;

    /// The middle of the ribbon at that distance along the track, in this object's space. Where there is no
    /// track it is at the head.
    glm::vec3 CalculatePoint(float zPos) const;
    void MakeMesh(float startZ, float length);

    float meshWidth = 1;
    Ref<Pickup> parent;
    Ref<Engine::Mesh> mesh;
};

} // namespace Vornhalt
