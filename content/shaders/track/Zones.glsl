// The tap zones, as the road and the faces of the tunnel paint them. They stay dimmer than the notes on them.
#include "shaders/include/Fog.glsl"

uniform vec3 _Glass = #090b22;

const float zoneWidth = 3.5;

// Whole up to the start, gone at the end.
float FadeOut(float start, float end, float value) {
    return 1.0 - smoothstep(start, end, value);
}

#ifndef VERTEX

// How much of a pixel a line covers. One thinner than a pixel dims rather than flickers.
float Line(float offset, float halfWidth, float pixel) {
    float drawn = max(halfWidth, 0.7 * pixel);
    return halfWidth / drawn * clamp((drawn - abs(offset)) / pixel + 0.5, 0.0, 1.0);
}

vec3 ZoneColor(float zone) {
    const vec3 cyan = vec3(0.133, 0.894, 1.0);
    const vec3 green = vec3(0.49, 1.0, 0.353);
    const vec3 amber = vec3(1.0, 0.773, 0.192);
    const vec3 pink = vec3(1.0, 0.31, 0.639);
    return zone < 2.0 ? (zone < 1.0 ? cyan : green) : (zone < 3.0 ? amber : pink);
}

// The light of the zones. `place.x` is in units from the left edge of the first; `place.y` counts arrows.
// `nearness` is 1 where the notes are caught and falls off with distance.
vec3 ZoneLight(vec2 place, float nearness) {
    vec2 pixel = fwidth(place);
    float zone = place.x / zoneWidth;
    float offCenter = abs(fract(zone) - 0.5) * zoneWidth;

    // A strip with a lit border, which glows inwards, and a dark gap to the next.
    float inside = 0.5 * zoneWidth - 0.16 - offCenter;
    float border = Line(inside, 0.035, pixel.x);
    float strip = clamp(inside / pixel.x + 0.5, 0.0, 1.0);
    float rim = max(1.0 - inside * 1.1, 0.0);
    float wash = 0.045 + 0.2 * rim * rim * rim;

    // Arrows with a sharp point and a fading wake, which give way to their mean before they would shimmer.
    float phase = fract(place.y + 0.11 * offCenter);
    float blur = pixel.y + 0.11 * pixel.x;
    float wake = phase * phase * phase * phase * min((1.0 - phase) / blur, 1.0);
    float arrow = mix(wake * wake, 0.11, min(blur * 4.0, 1.0));

    return ZoneColor(zone) * (border * (0.6 + 0.4 * nearness) + strip * (wash + 0.13 * arrow) * (0.7 + 0.6 * nearness));
}

#endif
