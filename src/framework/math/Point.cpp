/*
 * Holds the parts of the grid points that need rounding, wrapping or text. Building a point from a
 * vector rounds, whereas adding a vector to a point truncates: 1.7 becomes 2 in the first case and
 * adds 1 in the second.
 */
#include "framework/math/Point.h"

#include "engine/core/Format.h"
#include "framework/math/NumberWrapExtensions.h"

namespace Vornhalt::InCommon {

using Engine::RoundToInt;
using Engine::ToInt;

Point2::Point2(glm::vec2 vector) : Point2(RoundToInt(vector.x), RoundToInt(vector.y)) {}

Point2 Point2::Wrap(Point2 point, Point2 min, Point2 max) {
    using NumberWrapExtensions::Wrap;
    // The using declaration above is needed because the member `Wrap` hides the free functions of
    // that name. An axis whose `min` equals its `max` keeps its value.
    return {Wrap(point.X, min.X, max.X), Wrap(point.Y, min.Y, max.Y)};
}

Point2 Point2::operator+(glm::vec2 vector) const {
    return *this + Point2(ToInt(vector.x), ToInt(vector.y));
}

std::string Point2::ToString() const {
    return Engine::Format("{0:00},{1:00}", X, Y);
}

Point3::Point3(glm::vec3 vector) : Point3(RoundToInt(vector.x), RoundToInt(vector.y), RoundToInt(vector.z)) {}

Point3 Point3::Wrap(Point3 point, Point3 min, Point3 max) {
    using NumberWrapExtensions::Wrap;
    return {Wrap(point.X, min.X, max.X), Wrap(point.Y, min.Y, max.Y), Wrap(point.Z, min.Z, max.Z)};
}

Point3 Point3::operator+(glm::vec3 vector) const {
    return *this + Point3(ToInt(vector.x), ToInt(vector.y), ToInt(vector.z));
}

std::string Point3::ToString() const {
    return Engine::Format("{0:00},{1:00},{2:00}", X, Y, Z);
}

} // namespace Vornhalt::InCommon
