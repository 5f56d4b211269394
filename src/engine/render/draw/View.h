#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Layers.h"

#include <array>

namespace Engine {

class Camera;

/// The point of view from which one picture is being drawn.
struct View {
    /// Null for the overlay.
    const Camera* camera = nullptr;
    glm::vec3 position{0};
    glm::quat rotation = noRotation;
    glm::mat4 projection{1};
    LayerMask layers = LayerMask::Everything();
    /// The part of the screen, or of the camera's texture, that it fills, in pixels.
    Rect pixelRect;

    glm::vec3 Right() const { return rotation * Axis::right; }
    glm::vec3 Up() const { return rotation * Axis::up; }
    glm::vec3 Forward() const { return rotation * Axis::forward; }

    glm::mat4 WorldToView() const {
        return glm::transpose(glm::mat4_cast(rotation)) * ComposeMatrix(-position, noRotation);
    }
    glm::mat4 WorldToClip() const { return projection * WorldToView(); }
};

/// The six planes around what a view sees.
class Frustum {
public:
    explicit Frustum(const glm::mat4& worldToClip) {
        const glm::mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when the box is certainly out of sight.
    bool MaySee(const Bounds& box) const {
        const glm::vec3 extents = box.Extents();
        for (const glm::vec4& plane : planes)
            if (glm::dot(plane, glm::vec4(box.center, 1)) + glm::dot(glm::abs(glm::vec3(plane)), extents) < 0)
                return false;
        return true;
    }

private:
    std::array<glm::vec4, 6> planes;
};

} // namespace Engine
