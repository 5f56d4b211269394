#pragma once

#include "engine/math/Color.h"

/// The game's own arithmetic, mostly on the doubles that song times are.
namespace Vornhalt::Math {

constexpr double Clamp(double value, double min, double max) {
    return Engine::Clamp(value, min, max);
}

constexpr double Clamp01(double value) {
    return Clamp(value, 0, 1);
}

/// Unlike `Mod` and `Engine::Repeat`, a negative `t` stays negative. A length of 0 gives `t`.
constexpr double Repeat(double t, double length) {
    return t - Engine::ToInt(t / length) * length;
}

constexpr double Min(double a, double b) {
    return a < b ? a : b;
}

constexpr double Max(double a, double b) {
    return a < b ? b : a;
}

constexpr double Abs(double value) {
    return value >= 0 ? value : -value;
}

/// The one farther from 0, with its sign; `a` on a tie.
constexpr float MaxAbs(float a, float b) {
    return Abs(a) < Abs(b) ? b : a;
}

/// `t` is not clamped.
constexpr float Lerp(float a, float b, float t) {
    return b * t + (1 - t) * a;
}

/// For vectors and colours `t` is clamped to 0..1.
template <glm::length_t size>
Engine::Vector<size> Lerp(const Engine::Vector<size>& a, const Engine::Vector<size>& b, float t) {
    return glm::mix(a, b, Engine::Clamp01(t));
}

inline Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return Engine::Color::FromVector(Lerp(a.ToVector(), b.ToVector(), t));
}

/// 0 when the two are equal.
constexpr float InverseLerpUnclamped(float a, float b, float value) {
    return a == b ? 0 : (value - a) / (b - a);
}

/// The error is measured against `b`.
template <std::floating_point Real>
bool AlmostEqualRelative(Real a, std::type_identity_t<Real> b, std::type_identity_t<Real> maxRelativeError) {
    return a == b || std::abs((a - b) / b) <= maxRelativeError;
}

/// Remainders that are never negative for a positive divisor.
inline double Mod(double a, double b) {
    return a - std::floor(a / b) * b;
}

inline float Mod(float x, float m) {
    const float rest = std::fmod(x, m);
    return rest < 0 ? rest + m : rest;
}

/// A divisor of 0 gives `x`.
constexpr int Mod(int x, int m) {
    if (m == 0)
        return x;
    const long long rest = static_cast<long long>(x) % m;
    return static_cast<int>(rest < 0 ? rest + m : rest);
}

} // namespace Vornhalt::Math
