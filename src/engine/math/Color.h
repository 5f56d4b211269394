/*
 * Holds a colour as four floats and does its arithmetic on each channel separately, opacity
 * included. Nothing here clamps a channel, so sums and differences can leave 0..1, which the blend
 * below relies on for its intermediate steps.
 */
#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string_view>

namespace Engine {

/// Red, green, blue and opacity, each 0..1 (the colours may exceed 1 to glow). Not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Declared here but defined below the struct, because a `constexpr` object of this type needs
    // the type to be complete.
    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromVector(glm::vec4 vector) { return {vector.r, vector.g, vector.b, vector.a}; }

    glm::vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Opacity is scaled too: white * 0.5 is half transparent as well as gray.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 1, 0};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

// A `t` outside 0..1 goes past the ends: from 0 to 1 with `t` = 1.5, a channel becomes 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace Engine
