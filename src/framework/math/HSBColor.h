#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Vornhalt {

/// A colour as hue (a fraction of a turn), saturation, brightness and opacity, each 0..1.
struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 0;

    HSBColor() = default;
    HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}
    explicit HSBColor(Engine::Color color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(Engine::Color color);
    /// Black for a hue above 1, unless it has no saturation.
    Engine::Color ToColor() const;
    static Engine::Color ToColor(HSBColor color) { return color.ToColor(); }

    /// The shorter way round the hues. Black and grey take the hue of the other colour.
    static HSBColor Lerp(HSBColor from, HSBColor to, float t);

    std::string ToString() const;
};

} // namespace Vornhalt
