#pragma once

#include "framework/math/Math.h"

/// Wraps a value into the range from `min` to below `max`.
namespace Vornhalt::InCommon::NumberWrapExtensions {

/// An empty range leaves the value as it is.
constexpr int Wrap(int value, int min, int max) {
    return min + Math::Mod(value - min, max - min);
}

constexpr float Wrap(float value, float min, float max) {
    const float range = max - min;
    const float offset = value - min;
    const float rest = offset - range * static_cast<float>(Engine::ToInt(offset / range));
    return rest < 0 ? min + rest + range : min + rest;
}

inline glm::vec3 Wrap(glm::vec3 value, glm::vec3 min, glm::vec3 max) {
    return {Wrap(value.x, min.x, max.x), Wrap(value.y, min.y, max.y), Wrap(value.z, min.z, max.z)};
}

} // namespace Vornhalt::InCommon::NumberWrapExtensions
