#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float radiansPerDegree = pi / 180;
inline constexpr float degreesPerRadian = 180 / pi;

/// Unlike `std::clamp`, defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    return value < lower ? lower : value > upper ? upper : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, as in every other `Lerp`.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A lerp that eases in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float current, float target, float longestStep) {
    return std::abs(target - current) <= longestStep ? target
                                                     : current + Sign(target - current) * longestStep;
}

/// Wraps into 0..length, also from below 0.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Runs from 0 to length and back, over and over.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shortest turn between two angles in degrees, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// Lerps degrees the shortest way round. The result is not wrapped.
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// Cuts off the fraction. Not-a-number gives 0, and a value out of range the nearest limit.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
template <class Real>
Real Round(Real value) {
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return ToInt(Round(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

} // namespace Engine
