/*
 * Evaluates a chain of cubic Bezier curves as points, orientations and poses, either by an even
 * parameter over the handles or by distance travelled. For distance, `GetSplineLength` measures
 * the curves into a table, and the table's `PlaceAt` yields the handle index and parameter that
 * `PointAt` and `PoseAt` evaluate. The table is a snapshot: once a handle or tangent changes, also
 * through `FillInTangents`, it must be measured again to match.
 */
#include "world/track/spline/ImprovedSpline.h"

#include "engine/core/Log.h"
#include "world/track/spline/BezierHelper.h"

namespace Vornhalt::Level {
namespace {

// Handle positions are in the chunk's frame but tangents are in their handle's, so `ToChunk`
// converts the two inner control points first. The curve leaves by the start's left tangent and
// arrives by the end's right one.
std::array<glm::vec3, 4> CurveBetween(const ImprovedSplineHandle& start, const ImprovedSplineHandle& end) {
    return {start.Point.LocalPosition, start.ToChunk(start.Point.LeftTangentPoint.LocalPosition),
            end.ToChunk(end.Point.RightTangentPoint.LocalPosition), end.Point.LocalPosition};
}

} // namespace

glm::vec3 ImprovedSpline::CalculateBezierPoint(float t, const ImprovedSplineHandle& startPoint,
                                               const ImprovedSplineHandle& endPoint) {
    const auto [p0, p1, p2, p3] = CurveBetween(startPoint, endPoint);
    return BezierHelper::CubicPositionInPath(p0, p1, p2, p3, t);
}

// A place needs a handle after its own, so `at` throws if the index is that of the last handle.
glm::vec3 ImprovedSpline::PointAt(SplinePlace place) const {
    return CalculateBezierPoint(place.t, Handles.at(place.startHandleIndex),
                                Handles.at(place.startHandleIndex + 1));
}

glm::quat ImprovedSpline::OrientationAt(SplinePlace place) const {
    return Engine::Slerp(Handles.at(place.startHandleIndex).LocalHandleOrientation,
                         Handles.at(place.startHandleIndex + 1).LocalHandleOrientation, place.t);
}

// The heading comes from `ahead - position` and the handles supply only the up vector, so `ahead`
// must be in the chunk's frame and differ from the point itself.
ImprovedSplineData ImprovedSpline::PoseAt(SplinePlace place, glm::vec3 ahead) const {
    const glm::vec3 position = PointAt(place);
    return {position, Engine::LookRotation(ahead - position, OrientationAt(place) * Engine::Axis::up)};
}

ImprovedSplineLengthData ImprovedSpline::GetSplineLength() const {
    constexpr float sampleSpan = 1.f / ImprovedSplineIntervals::SAMPLE_PRECISION;
    ImprovedSplineLengthData table;
    for (int i = 0; i + 1 < std::ssize(Handles); ++i) {
        ImprovedSplineIntervals& interval = table.Intervals.emplace_back();
        interval.StartHandleIndex = i;
        // Start and end are copies of one running total, so neighbouring intervals meet exactly
        // and no distance falls between them.
        interval.StartLength = table.TotalLength;
        for (int j = 0; j < std::ssize(interval.TimeSamples); ++j) {
            const float from = sampleSpan * j;
            const float to = sampleSpan * (j + 1);
            const float length = ImprovedSplineMath::SplineApproxLength(Handles[i], Handles[i + 1], from, to);
            interval.TimeSamples[j] = {table.TotalLength, length, from, to};
            table.TotalLength += length;
        }
        interval.EndLength = table.TotalLength;
    }
    return table;
}

void ImprovedSpline::FillInTangents() {
    for (int i = 0; i + 1 < std::ssize(Handles); ++i) {
        ImprovedSplinePoint& start = Handles[i].Point;
        ImprovedSplinePoint& end = Handles[i + 1].Point;
        // Handles 9 apart get tangents of 3 and -3 on their own z axes. The first handle's right
        // tangent and the last one's left shape no curve and stay as they are.
        const float reach = glm::distance(start.LocalPosition, end.LocalPosition) / 3;
        if (start.LeftTangentPoint.LocalPosition == glm::vec3(0))
            start.LeftTangentPoint.LocalPosition.z = reach;
        if (end.RightTangentPoint.LocalPosition == glm::vec3(0))
            end.RightTangentPoint.LocalPosition.z = -reach;
    }
}

std::optional<SplinePlace> ImprovedSpline::GetHandles(float t) const {
    const int intervalCount = std::ssize(Handles) - 1;
    if (intervalCount < 1)
        return std::nullopt;
    if (intervalCount == 1)
        return SplinePlace{0, t};
    if (t > 1) {
        Engine::Log::Info("Invalid span!");
        return std::nullopt;
    }
    // A parameter on a handle belongs to the curve before it: with 4 intervals, 0.5 scales to 2,
    // giving start 1 and t 1. The `max` keeps t = 0 on the first curve instead of index -1.
    const int start = std::max(Engine::CeilToInt(t * intervalCount), 1) - 1;
    return SplinePlace{start, Engine::Clamp01(std::abs(t * intervalCount - start))};
}

glm::vec3 ImprovedSpline::SplinePoint(float t) const {
    const std::optional<SplinePlace> place = GetHandles(t);
    return place ? PointAt(*place) : glm::vec3(0);
}

std::optional<ImprovedSplineData> ImprovedSpline::GetSplinePositionAndRotation(float t) const {
    const std::optional<SplinePlace> place = GetHandles(t);
    if (!place)
        return std::nullopt;
    return ImprovedSplineData{PointAt(*place), OrientationAt(*place)};
}

float ImprovedSplineMath::SplineApproxLength(const ImprovedSplineHandle& startHandle,
                                             const ImprovedSplineHandle& endHandle, float fromT, float toT) {
    return BezierHelper::BeizerApproxLength(CurveBetween(startHandle, endHandle), 0, fromT, toT);
}

std::optional<ImprovedSplineData>
SplineHelpers::GetSplinePositionAndRotationData(float distance, const ImprovedSplineLengthData& lengthData,
                                                const ImprovedSpline& spline) {
    if (distance > lengthData.TotalLength)
        return std::nullopt;
    const SplinePlace place = lengthData.PlaceAt(distance);
    // Within the last half unit there is no curve left to look along, so the target is a fixed
    // point in front of the last handle. With a length of 10, distance 9.8 would need 10.3 and
    // takes that point.
    const float ahead = distance + lookAheadDistance;
    return spline.PoseAt(place,
                         ahead <= lengthData.TotalLength
                             ? spline.PointAt(lengthData.PlaceAt(ahead))
                             : spline.Handles.back().ToChunk(Engine::Axis::forward * lookAheadDistance));
}

} // namespace Vornhalt::Level
