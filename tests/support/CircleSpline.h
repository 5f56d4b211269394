#pragma once

#include "world/spline/Spline.h"

namespace Testing {

/// Gives a spline four nodes on a circle in the ground plane about the origin, run from (radius, 0, 0)
/// towards +z, upright, and measures it.
inline void MakeCircle(Vornhalt::Spline& spline, float radius) {
    // Handles of this share of the radius make four curves close to a circle.
    constexpr float circleHandle = 0.5522847f;
    const auto at = [radius](int node) {
        const float angle = static_cast<float>(node) * Engine::pi / 2;
        return radius * glm::vec3(std::cos(angle), 0, std::sin(angle));
    };
    const auto along = [radius](int node) {
        const float angle = static_cast<float>(node) * Engine::pi / 2;
        return radius * circleHandle * glm::vec3(-std::sin(angle), 0, std::cos(angle));
    };
    spline.path.pos.clear();
    spline.path.rot.clear();
    for (int node = 0; node < 4; ++node) {
        spline.path.pos.insert(spline.path.pos.end(),
                               {at(node), at(node) + along(node), at(node + 1) - along(node + 1)});
        spline.path.rot.push_back(Engine::noRotation);
    }
    spline.CalculateLengths();
}

} // namespace Testing
