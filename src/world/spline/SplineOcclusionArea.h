#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class OcclusionArea;
}

namespace Vornhalt {

class SplineEditor;

/// Lines a spline with occlusion areas, as its children, on the update after `ForceUpdate` is set: boxes of
/// twice `scale`, unturned, one each `scale.z` along the path (and a gap chosen from `spacing`, when
/// `useSpacing`). The gaps come in the same order on every rebuild.
class SplineOcclusionArea final : public Engine::Component {
public:
    static constexpr int maxInstances = 1000;

    void Describe(Engine::Fields& fields) override;

    /// Replaces its children.
    void CreateSplineMesh();
    /// Places one area at `offset.z` and moves the offset past it.
    void PlaceOnSpline(Engine::OcclusionArea& area, glm::vec3& offset);

    Ref<SplineEditor> feed;
    bool ForceUpdate = false;
    /// Added to each area's height, along the world's up.
    float splineOffsetY = 0;
    glm::vec3 scale{1};
    bool useSpacing = false;
    std::vector<float> spacing;

private:
    void OnUpdate() override;

    bool recalculateNormals = false;
    double lastUpdate = 0;
    double updateAtTime = 0;
    Engine::Random random;
};

} // namespace Vornhalt
