/*
 * Answers whether two solids touch along a way and where a ray enters one. Overlap and
 * EntryDistance pick the function that fits the shapes at hand. Solids stand at the end of their
 * move, and t from 0 to 1 runs back to its start. A sphere or a ray is tested against a box in the
 * box's own axes, into which vector * axes turns a vector.
 */
#include "engine/physics/Solid.h"

#include "engine/math/Vector.h"

namespace Engine {
namespace {

/// The values of t that are left after each new constraint.
struct Interval {
    float first;
    float last;

    /// Keeps those for which start + t * rate is within `reach` of 0; false when none is left.
    bool Narrow(float start, float rate, float reach) {
        // Without a rate, the constraint holds for all t or for none. Otherwise a start of -5, a
        // rate of 2 and a reach of 1 leave t from 2 to 3; a negative rate swaps a and b.
        if (rate == 0)
            return std::abs(start) <= reach;
        const float a = (-reach - start) / rate;
        const float b = (reach - start) / rate;
        first = std::max(first, std::min(a, b));
        last = std::min(last, std::max(a, b));
        return first <= last;
    }
};

// Half the length of the box's shadow on the axis: extents (1, 2, 3) reach 2 along the box's own
// y.
float ReachAlong(const OrientedBox& box, glm::vec3 axis) {
    return glm::dot(glm::abs(axis * box.axes), box.extents);
}

bool OverlapAlong(const Sphere& a, const Sphere& b, glm::vec3 travel) {
    const glm::vec3 offset = a.center - b.center;
    const float length = SquaredLength(travel);
    const float nearest = length > 0 ? Clamp01(glm::dot(offset, travel) / length) : 0;
    return glm::length(offset - travel * nearest) <= a.radius + b.radius;
}

bool OverlapAlong(const Sphere& sphere, const OrientedBox& box, glm::vec3 travel) {
    const glm::vec3 end = (sphere.center - box.center) * box.axes;
    const glm::vec3 way = travel * box.axes;
    const auto gapAt = [&](float back) {
        return glm::length(glm::max(glm::abs(end - way * back) - box.extents, 0.f));
    };

    // The gap is convex along the way, so cutting off the worse third homes in on its least.
    constexpr int cuts = 24;
    // A cut keeps two thirds, so 24 of them leave about 0.00006 of the way. Without a way there is
    // no search, and t stays 0.
    Interval search{0, 1};
    for (int i = 0; i < cuts && way != glm::vec3(0); ++i) {
        const float third = (search.last - search.first) / 3;
        if (gapAt(search.first + third) <= gapAt(search.last - third))
            search.last -= third;
        else
            search.first += third;
    }
    return gapAt(search.first) <= sphere.radius;
}

// The sphere's way as seen from the box is the reverse of the box's way as seen from the sphere.
bool OverlapAlong(const OrientedBox& box, const Sphere& sphere, glm::vec3 travel) {
    return OverlapAlong(sphere, box, -travel);
}

/// They touch when, at some one moment, none of the fifteen axes that could separate them does.
bool OverlapAlong(const OrientedBox& a, const OrientedBox& b, glm::vec3 travel) {
    // One interval serves all axes, since overlaps on different axes at different moments are no
    // contact.
    Interval moments{0, 1};
    const auto overlapOn = [&](glm::vec3 axis) {
        return moments.Narrow(glm::dot(a.center - b.center, axis), -glm::dot(travel, axis),
                              ReachAlong(a, axis) + ReachAlong(b, axis));
    };
    for (int i = 0; i < 3; ++i) {
        if (!overlapOn(a.axes[i]) || !overlapOn(b.axes[i]))
            return false;
        // Parallel edges give a zero axis, on which start, rate and reach are all 0, and Narrow
        // lets it pass.
        for (int j = 0; j < 3; ++j)
            if (!overlapOn(Normalized(glm::cross(a.axes[i], b.axes[j]))))
                return false;
    }
    return true;
}

std::optional<float> Entry(const Ray& ray, const Sphere& sphere) {
    const float nearest = glm::dot(sphere.center - ray.origin, ray.direction);
    // Needs a direction of length 1. A center 10 ahead and 3 aside with radius 5 leaves a depth of
    // 25 - 9 = 16, so the ray enters at 10 - 4 = 6.
    const float depth = sphere.radius * sphere.radius - SquaredLength(ray.PointAt(nearest) - sphere.center);
    return depth >= 0 ? std::optional(nearest - std::sqrt(depth)) : std::nullopt;
}

std::optional<float> Entry(const Ray& ray, const OrientedBox& box) {
    const glm::vec3 origin = (ray.origin - box.center) * box.axes;
    const glm::vec3 direction = ray.direction * box.axes;
    Interval inside{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int i = 0; i < 3; ++i)
        if (!inside.Narrow(origin[i], direction[i], box.extents[i]))
            return std::nullopt;
    // The ray is in the box once it has entered the last of the three slabs.
    return inside.first;
}

} // namespace

glm::vec3 CenterOf(const Solid& solid) {
    return std::visit([](const auto& any) { return any.center; }, solid);
}

Bounds BoundsOf(const Solid& solid) {
    if (const auto* sphere = std::get_if<Sphere>(&solid))
        return {sphere->center, glm::vec3(2 * sphere->radius)};
    const auto& box = std::get<OrientedBox>(solid);
    return {box.center, Bounds{{}, 2.f * box.extents}.Transformed(glm::mat4(box.axes)).size};
}

bool Overlap(const Solid& a, const Solid& b, glm::vec3 travel) {
    return std::visit(
        [&](const auto& first, const auto& second) { return OverlapAlong(first, second, travel); }, a, b);
}

std::optional<float> EntryDistance(const Ray& ray, const Solid& solid) {
    const std::optional<float> distance = std::visit([&](const auto& any) { return Entry(ray, any); }, solid);
    // Below 0, the solid lies around the origin of the ray or behind it.
    return distance && *distance >= 0 ? distance : std::nullopt;
}

} // namespace Engine
