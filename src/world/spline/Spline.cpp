/*
 * Answers questions about a path by passing them on to its SplinePath. Lookups by distance also
 * hand over lastZIndex, so that the next one further along starts from there; this is why they are
 * not const and share state on one spline. The corridor of flight comes from the sibling editor
 * instead.
 */
#include "world/spline/Spline.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "world/spline/SplineEditor.h"

namespace Vornhalt {

ENGINE_REGISTER(Spline);

void Spline::Describe(Engine::Fields& fields) {
    fields("StartPosition", StartPosition);
    fields("totalLength", path.totalLength);
    fields("pos", path.pos);
    fields("rot", path.rot);
    fields("accumulatedLengthsPrecision", path.accumulatedLengthsPrecision);
    fields("index", index);
}

// The editor is looked up, or added, on first use and then kept, so a mere question about the
// corridor can add a component to the object.
SplineEditor& Spline::splineEditor() {
    if (!_splineEditor)
        _splineEditor = Owner().GetOrAddComponent<SplineEditor>();
    return *_splineEditor;
}

FlyArea Spline::GetFlyArea(float z) {
    return splineEditor().GetFlyArea(z, path.totalLength);
}

PositionAndOrientation Spline::GetSplineTransform(float z) {
    return path.PoseAtDistance(z, &lastZIndex);
}

glm::vec3 Spline::GetPosition(float z) {
    return path.PositionAt(z, &lastZIndex);
}

PositionAndOrientation Spline::GetSplineTransformWithXYOffset(glm::vec3 positionInSpline) {
    return path.OffsetPose(positionInSpline, &lastZIndex);
}

PositionAndOrientation Spline::GetRotatedSplineTransform(glm::vec3 posInSpline, float rotation) {
    return path.RolledPose(posInSpline, rotation, false, &lastZIndex);
}

// Differs from GetRotatedSplineTransform in the flag alone, which leaves the tangent unclamped.
PositionAndOrientation Spline::GetRotatedSplineTransform2(glm::vec3 posInSpline, float rotation) {
    return path.RolledPose(posInSpline, rotation, true, &lastZIndex);
}

PositionAndOrientation BezierHelper::GetSplineTransform(Spline& spline, float z) {
    return spline.GetSplineTransform(z);
}

// Names the curve directly instead of a distance, so it leaves lastZIndex alone and works on a
// const spline.
PositionAndOrientation BezierHelper::GetSplineTransform(const Spline& spline, int curveIndex, float t) {
    return spline.path.PoseAt(curveIndex, t);
}

glm::vec3 BezierHelper::GetPosition(Spline& spline, float z) {
    return spline.GetPosition(z);
}

PositionAndOrientation BezierHelper::GetSplineTransformWithXYOffset(Spline& spline,
                                                                    glm::vec3 pPositionInSpline) {
    return spline.GetSplineTransformWithXYOffset(pPositionInSpline);
}

} // namespace Vornhalt
