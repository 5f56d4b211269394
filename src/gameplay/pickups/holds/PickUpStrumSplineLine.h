#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/track/LevelManager.h"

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

    /// What the ribbon was laid out from last: the same lays it out the same, so it is left as it is while
    /// its hold lies still on a track that has not moved.
    struct Layout {
        float startZ = 0;
        float length = 0;
        float width = 0;
        glm::vec2 place{0};
        float roll = 0;
        const Level::LevelManager* track = nullptr;
        Level::TrackVersion version;
        glm::mat4 toWorld{0};

        bool operator==(const Layout&) const = default;
    };

    float meshWidth = 1;
    Ref<Pickup> parent;
    Ref<Engine::Mesh> mesh;
    Layout laidOut;
};

} // namespace Vornhalt
