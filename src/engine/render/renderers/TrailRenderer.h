#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Engine {

/// A band from its object back along the way that it has lately come. Enabling it starts it afresh.
class TrailRenderer final : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;
    /// After whatever moves its object.
    int UpdateOrder() const override { return std::numeric_limits<int>::max(); }

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { marks.clear(); }
    int PointCount() const { return std::ssize(marks); }

    /// Seconds that a point lasts.
    float time = 1;
    float minVertexDistance = 0.1f;
    /// While off, what is there fades away where it is.
    bool emitting = true;

private:
    struct Mark {
        glm::vec3 position;
        float moment;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void ListPoints(std::vector<glm::vec3>& list) const override;
    void Follow();
    void Shorten();

    std::vector<Mark> marks; ///< The oldest first. While it emits, the last moves with the object.
};

} // namespace Engine
