#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/spline/SplinePath.h"
#include "world/track/FlyArea.h"

namespace Vornhalt {

class SplineEditor;

/// An authored path of one piece: a closed chain of cubic curves with a rotation at each node. The track of
/// a song is the chunked loop; this serves what is laid along a path in a scene.
class Spline final : public Engine::Component {
public:
    /// The length by which distances wrap from creation on, whatever was authored.
    static constexpr float createdLength = 3000;

    void Describe(Engine::Fields& fields) override;

    /// The sibling editor, added when there is none.
    SplineEditor& splineEditor();
    FlyArea GetFlyArea(float z);
    int CurveCount() const { return path.CurveCount(); }

    PositionAndOrientation GetSplineTransform(float z);
    glm::vec3 GetPosition(float z);
    /// x to the right of the path, y along its up, z the distance.
    PositionAndOrientation GetSplineTransformWithXYOffset(glm::vec3 positionInSpline);
    /// With the offset and the pose rolled by `rotation` degrees about the path.
    PositionAndOrientation GetRotatedSplineTransform(glm::vec3 posInSpline, float rotation);
    /// The same, with the tangent taken as it is: unclamped, and zero where the handles meet.
    PositionAndOrientation GetRotatedSplineTransform2(glm::vec3 posInSpline, float rotation);

    void CalculateLengths() { path.CalculateLengths(); }
    float GetWrappedCurvePosition(float distance) {
        return path.GetWrappedCurvePosition(distance, &lastZIndex);
    }
    float NodeToZ(int node) const { return path.NodeToZ(node); }
    float GetClosestZPositionToWorld(glm::vec3 position) {
        return path.GetClosestZPositionToWorld(position, &lastZIndex);
    }

    /// The points, rotations, length table and `totalLength`.
    SplinePath path;
    /// Authored; nothing here reads it.
    float StartPosition = 0;
    int index = 0;

private:
    void OnCreate() override { path.totalLength = createdLength; }

    Ref<SplineEditor> _splineEditor;
    /// The table index of the last lookup, where the next one at a greater distance starts.
    int lastZIndex = 0;
};

/// Sampling of a `Spline` by distance.
namespace BezierHelper {

PositionAndOrientation GetSplineTransform(Spline& spline, float z);
PositionAndOrientation GetSplineTransform(const Spline& spline, int curveIndex, float t);
glm::vec3 GetPosition(Spline& spline, float z);
PositionAndOrientation GetSplineTransformWithXYOffset(Spline& spline, glm::vec3 pPositionInSpline);

} // namespace BezierHelper

} // namespace Vornhalt
