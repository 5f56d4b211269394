/*
 * Turns colours into hue, saturation and brightness and back, and blends them in that form.
 * `FromColor` takes the largest channel as the brightness and derives saturation from its distance
 * to the smallest; `ToColor` rebuilds the channels from the same two numbers. The helpers work in
 * degrees, while `h` holds a fraction of a turn, so callers convert on the way in and out.
 */
#include "framework/math/HSBColor.h"

#include "engine/core/Format.h"

namespace Vornhalt {
namespace {

constexpr float fullTurn = 360;
/// The degrees of hue over which one channel rises or falls.
constexpr float sector = 60;
constexpr float redHue = 0;
constexpr float greenHue = 120;
constexpr float blueHue = 240;

// The largest channel sets the base hue and the other two shift it by up to 60 degrees: orange (1,
// 0.5, 0) gives (0.5 - 0) / 1 * 60 + 0 = 30.
float HueInDegrees(Engine::Color color, float max, float spread) {
    if (spread == 0)
        return 0;
    if (color.g == max)
        return (color.b - color.r) / spread * sector + greenHue;
    if (color.b == max)
        return (color.r - color.g) / spread * sector + blueHue;
    // More blue than green makes the shift negative, so a full turn is added: (1, 0, 0.5) gives
    // -30 + 360 = 330.
    return (color.g - color.b) / spread * sector + (color.b > color.g ? fullTurn : redHue);
}

glm::vec3 Channels(float degrees, float max, float spread) {
    const float min = max - spread;
    const auto after = [=](float primaryHue) { return min + spread * (degrees - primaryHue) / sector; };
    const auto before = [=](float primaryHue) { return min + spread * (primaryHue - degrees) / sector; };
    if (degrees < redHue + sector)
        return {max, after(redHue), min};
    if (degrees < greenHue)
        return {before(greenHue), max, min};
    if (degrees < greenHue + sector)
        return {min, max, after(greenHue)};
    if (degrees < blueHue)
        return {min, before(blueHue), max};
    if (degrees < blueHue + sector)
        return {after(blueHue), min, max};
    return degrees <= fullTurn ? glm::vec3(max, min, before(fullTurn)) : glm::vec3(0);
}

float LerpHue(HSBColor from, HSBColor to, float t) {
    if (from.s == 0)
        return to.h;
    if (to.s == 0)
        return from.h;
    const float degrees = Engine::LerpAngle(from.h * fullTurn, to.h * fullTurn, t);
    // Exactly 360 is kept as a hue of 1, which `ToColor` shows as red just like 0.
    return (degrees == fullTurn ? degrees : Engine::Repeat(degrees, fullTurn)) / fullTurn;
}

} // namespace

HSBColor HSBColor::FromColor(Engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    // Black leaves here, before the division by `max`.
    if (max <= 0)
        return {0, 0, 0, color.a};
    const float spread = max - std::min({color.r, color.g, color.b});
    return {HueInDegrees(color, max, spread) * (1 / fullTurn), spread / max, max, color.a};
}

Engine::Color HSBColor::ToColor() const {
    const glm::vec3 channels = s == 0 ? glm::vec3(b) : Channels(h * fullTurn, b, b * s);
    return Engine::Color::FromVector({glm::clamp(channels, 0.f, 1.f), a});
}

HSBColor HSBColor::Lerp(HSBColor from, HSBColor to, float t) {
    const float brightness = Engine::Lerp(from.b, to.b, t);
    const float alpha = Engine::Lerp(from.a, to.a, t);
    // Taking over the saturation too keeps a fade from black pure: halfway to red is (0.5, 0, 0),
    // not the greyer (0.5, 0.25, 0.25).
    if (from.b == 0)
        return {to.h, to.s, brightness, alpha};
    if (to.b == 0)
        return {from.h, from.s, brightness, alpha};
    return {LerpHue(from, to, t), Engine::Lerp(from.s, to.s, t), brightness, alpha};
}

std::string HSBColor::ToString() const {
    return Engine::Format("H:{0} S:{1} B:{2}", h, s, b);
}

} // namespace Vornhalt
