#pragma once

#include <cmath>

/// Each runs from `start` to `end` as `value` runs from 0 to 1. None clamps.
namespace Vornhalt::InCommon::Easing {

constexpr float EaseInQuad(float start, float end, float value) {
    return (end - start) * value * value + start;
}

constexpr float EaseInOutQuad(float start, float end, float value) {
    const float half = (end - start) * 0.5f;
    const float doubled = 2 * value;
    if (doubled < 1)
        return half * doubled * doubled + start;
    const float rest = doubled - 1;
    return -half * (rest * (rest - 2) - 1) + start;
}

/// Stops a thousandth short of `end`.
inline float EaseOutExpo(float start, float end, float value) {
    return (end - start) * (1 - std::exp2(-10 * value)) + start;
}

} // namespace Vornhalt::InCommon::Easing
