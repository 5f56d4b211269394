#pragma once

#include <glm/glm.hpp>
#include <vector>

/// Points evenly between `b`, where a trail has come to from `a`, and `c`, where it goes next.
namespace Vornhalt::InterpolateTrailPoints {

/// A trail starts only once its object has come this far, squared, from where it was switched on.
inline constexpr float squaredStartDistance = 0.2f;

/// On a curve that leaves `b` straight on.
std::vector<glm::vec3> CalculateInterpolatedPoints(glm::vec3 a, glm::vec3 b, glm::vec3 c, int num);
/// On a curve that also flows on towards `Predict4th`.
std::vector<glm::vec3> CalculateInterpolatedPointsCathmull(glm::vec3 a, glm::vec3 b, glm::vec3 c, int num);

/// A guess at the point after `c`.
glm::vec3 Predict4th(glm::vec3 a, glm::vec3 b, glm::vec3 c);

} // namespace Vornhalt::InterpolateTrailPoints
