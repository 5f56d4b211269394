#pragma once

#include "engine/math/Scalar.h"

#include <cmath>
#include <glm/glm.hpp>
#include <limits>

/// Each runs from `start` to `end` as `value` runs from 0 to 1. None clamps. The in-out forms are the in
/// form for the first half and the out form for the second, so they pass the middle at half way.
namespace Vornhalt::InCommon::Easing {

namespace Detail {

/// How far the back curves pull away before they set off.
inline constexpr float backOvershoot = 1.70158f;
/// The in-out back curve pulls a little further, since each half is squeezed into half the time.
inline constexpr float backInOutOvershoot = backOvershoot * 1.525f;

/// `start` at 0, `end` at 1, half way at the middle, given a curve from 0 to 1 for the first half.
template <class Curve>
constexpr float InOut(float start, float end, float value, Curve in) {
    const float change = end - start;
    if (value < 0.5f)
        return change * 0.5f * in(2 * value) + start;
    return change * (1 - 0.5f * in(2 - 2 * value)) + start;
}

/// A fall and three ever smaller hops, each a parabola that lands on 1.
inline float BounceOut(float value) {
    constexpr float width = 2.75f;
    struct Hop {
        float until, top, rest;
    };
    constexpr Hop hops[] = {{1 / width, 0, 0},
                            {2 / width, 1.5f / width, 0.75f},
                            {2.5f / width, 2.25f / width, 0.9375f},
                            {std::numeric_limits<float>::infinity(), 2.625f / width, 0.984375f}};
    for (const Hop& hop : hops)
        if (value < hop.until) {
            const float fromTop = width * (value - hop.top);
            return fromTop * fromTop + hop.rest;
        }
    return 1;
}

} // namespace Detail

constexpr float Linear(float start, float end, float value) {
    return (end - start) * value + start;
}

inline glm::vec3 Linear(glm::vec3 start, glm::vec3 end, float value) {
    return (end - start) * value + start;
}

/// Between two angles in degrees, the shorter way round; the result is not brought back into 0..360.
inline float Clerp(float start, float end, float value) {
    return Engine::DeltaAngle(start, end) * value + start;
}

/// Shoots past `end` and swings back and forth about it, ever less, to rest there at 1.
inline float Spring(float start, float end, float value) {
    constexpr float halfSwings = 2.5f;
    const float left = 1 - value;
    return (end - start) * (1 - left * left * left * std::cos(halfSwings * Engine::pi * value)) + start;
}

constexpr float EaseInQuad(float start, float end, float value) {
    return (end - start) * value * value + start;
}

constexpr float EaseOutQuad(float start, float end, float value) {
    return -(end - start) * value * (value - 2) + start;
}

constexpr float EaseInOutQuad(float start, float end, float value) {
    const float half = (end - start) * 0.5f;
    const float doubled = 2 * value;
    if (doubled < 1)
        return half * doubled * doubled + start;
    const float rest = doubled - 1;
    return -half * (rest * (rest - 2) - 1) + start;
}

constexpr float EaseInCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}

constexpr float EaseOutCubic(float start, float end, float value) {
    const float left = value - 1;
    return (end - start) * (left * left * left + 1) + start;
}

constexpr float EaseInOutCubic(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) { return v * v * v; });
}

constexpr float EaseInQuart(float start, float end, float value) {
    const float squared = value * value;
    return (end - start) * squared * squared + start;
}

constexpr float EaseOutQuart(float start, float end, float value) {
    const float left = (value - 1) * (value - 1);
    return (end - start) * (1 - left * left) + start;
}

constexpr float EaseInOutQuart(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) { return v * v * v * v; });
}

constexpr float EaseInQuint(float start, float end, float value) {
    const float squared = value * value;
    return (end - start) * squared * squared * value + start;
}

constexpr float EaseOutQuint(float start, float end, float value) {
    const float left = value - 1;
    const float squared = left * left;
    return (end - start) * (squared * squared * left + 1) + start;
}

constexpr float EaseInOutQuint(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) { return v * v * v * v * v; });
}

inline float EaseInSine(float start, float end, float value) {
    return (end - start) * (1 - std::cos(value * Engine::pi / 2)) + start;
}

inline float EaseOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * Engine::pi / 2) + start;
}

inline float EaseInOutSine(float start, float end, float value) {
    return (end - start) * 0.5f * (1 - std::cos(value * Engine::pi)) + start;
}

/// Sets off a thousandth above `start`.
inline float EaseInExpo(float start, float end, float value) {
    return (end - start) * std::exp2(10 * (value - 1)) + start;
}

/// Stops a thousandth short of `end`.
inline float EaseOutExpo(float start, float end, float value) {
    return (end - start) * (1 - std::exp2(-10 * value)) + start;
}

inline float EaseInOutExpo(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) { return std::exp2(10 * (v - 1)); });
}

inline glm::vec2 EaseInOutExpo(glm::vec2 start, glm::vec2 end, float value) {
    return {EaseInOutExpo(start.x, end.x, value), EaseInOutExpo(start.y, end.y, value)};
}

inline float EaseInCirc(float start, float end, float value) {
    return (end - start) * (1 - std::sqrt(1 - value * value)) + start;
}

inline float EaseOutCirc(float start, float end, float value) {
    const float left = value - 1;
    return (end - start) * std::sqrt(1 - left * left) + start;
}

inline float EaseInOutCirc(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) { return 1 - std::sqrt(1 - v * v); });
}

/// Bounces off `start` with ever higher hops, then leaves it.
inline float EaseInBounce(float start, float end, float value) {
    return (end - start) * (1 - Detail::BounceOut(1 - value)) + start;
}

/// Falls onto `end` and bounces on it three times, ever lower.
inline float EaseOutBounce(float start, float end, float value) {
    return (end - start) * Detail::BounceOut(value) + start;
}

inline float EaseInOutBounce(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) { return 1 - Detail::BounceOut(1 - v); });
}

/// Backs away from `end` first.
constexpr float EaseInBack(float start, float end, float value) {
    using Detail::backOvershoot;
    return (end - start) * value * value * ((backOvershoot + 1) * value - backOvershoot) + start;
}

/// Overshoots `end` and comes back to it.
constexpr float EaseOutBack(float start, float end, float value) {
    return end + start - EaseInBack(start, end, 1 - value);
}

constexpr float EaseInOutBack(float start, float end, float value) {
    return Detail::InOut(start, end, value, [](float v) {
        using Detail::backInOutOvershoot;
        return v * v * ((backInOutOvershoot + 1) * v - backInOutOvershoot);
    });
}

/// A shake of three swings that dies away: 0 at both ends, at most about `amplitude` early on.
inline float Punch(float amplitude, float value) {
    constexpr float swings = 3;
    return amplitude * (1 - value) * std::sin(swings * 2 * Engine::pi * value);
}

} // namespace Vornhalt::InCommon::Easing
