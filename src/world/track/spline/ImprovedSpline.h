#pragma once

#include "world/track/ImprovedSplineData.h"
#include "world/track/spline/ImprovedSplineHandle.h"
#include "world/track/spline/ImprovedSplineLengthData.h"

#include <optional>

namespace Vornhalt::Level {

/// A chunk's centre line, in the chunk's frame: cubic Bezier curves from handle to handle.
struct ImprovedSpline {
    std::vector<ImprovedSplineHandle> Handles;

    /// `t` is not clamped.
    static glm::vec3 CalculateBezierPoint(float t, const ImprovedSplineHandle& startPoint,
                                          const ImprovedSplineHandle& endPoint);

    glm::vec3 PointAt(SplinePlace place) const;
    /// Between the orientations of the two handles. It gives the track's roll, not its heading.
    glm::quat OrientationAt(SplinePlace place) const;
    /// The pose there, facing a point further on.
    ImprovedSplineData PoseAt(SplinePlace place, glm::vec3 ahead) const;

    /// Measures it: not for every update.
    ImprovedSplineLengthData GetSplineLength() const;

    /// Lays each tangent that is zero along its handle, reaching a third of the way to the neighbour.
    void FillInTangents();

    // By a parameter that runs from 0 to 1 over the whole spline, with the handles evenly spaced. With
    // fewer than two handles they give nothing, or zero.
    std::optional<SplinePlace> GetHandles(float t) const;
    glm::vec3 SplinePoint(float t) const;
    std::optional<ImprovedSplineData> GetSplinePositionAndRotation(float t) const;
};

namespace ImprovedSplineMath {

/// The length of a stretch of the curve between two handles.
float SplineApproxLength(const ImprovedSplineHandle& startHandle, const ImprovedSplineHandle& endHandle,
                         float fromT, float toT);

} // namespace ImprovedSplineMath

/// Sampling by distance, in the chunk's frame.
namespace SplineHelpers {

/// A pose faces the point this much further on.
inline constexpr float lookAheadDistance = 0.5f;

/// None beyond the end; throws before the start.
std::optional<ImprovedSplineData> GetSplinePositionAndRotationData(float distance,
                                                                   const ImprovedSplineLengthData& lengthData,
                                                                   const ImprovedSpline& spline);

} // namespace SplineHelpers

} // namespace Vornhalt::Level
