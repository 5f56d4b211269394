/*
 * Fills the gap between two trail points with samples of a cubic curve, shaped by the point before
 * them and, for Catmull-Rom, a predicted one after.
 */
#include "world/trails/InterpolateTrailPoints.h"

#include "world/track/spline/BezierHelper.h"

namespace Vornhalt::InterpolateTrailPoints {
namespace {

template <class Curve>
std::vector<glm::vec3> InnerPoints(int count, Curve pointAt) {
    std::vector<glm::vec3> points;
    // Leaves out both ends: a count of 3 samples 0.25, 0.5 and 0.75, and 0 gives none.
    for (int index = 1; index <= count; ++index)
        points.push_back(pointAt(static_cast<float>(index) / static_cast<float>(count + 1)));
    return points;
}

glm::vec3 HalfAStepOn(glm::vec3 from, glm::vec3 to) {
    return to + (to - from) / 2.f;
}

} // namespace

std::vector<glm::vec3> CalculateInterpolatedPoints(glm::vec3 a, glm::vec3 b, glm::vec3 c, int num) {
    return InnerPoints(num, [&](float t) {
        return BezierHelper::CubicPositionInPath(b, HalfAStepOn(a, b), (b + c) / 2.f, c, t);
    });
}

std::vector<glm::vec3> CalculateInterpolatedPointsCathmull(glm::vec3 a, glm::vec3 b, glm::vec3 c, int num) {
    return InnerPoints(num,
                       [&](float t) { return BezierHelper::CatmullRom(a, b, c, Predict4th(a, b, c), t); });
}

// Extends both steps by half, then does the same to the results: 0, 1, 2 give 1.5 and 2.5, and so
// 3.
glm::vec3 Predict4th(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return HalfAStepOn(HalfAStepOn(a, b), HalfAStepOn(b, c));
}

} // namespace Vornhalt::InterpolateTrailPoints
