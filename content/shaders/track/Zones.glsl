// The tap zones, as the road and the faces of the tunnel paint them. They stay dimmer than the notes on them.
#include "shaders/include/Fog.glsl"

uniform vec3 _Glass = #070920;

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
// `nearness` is 1 where notes are caught and falls off with distance.
vec3 ZoneLight(vec2 place, vec2 pixel, float nearness) {
    float zone = place.x / zoneWidth;
    float offCenter = abs(fract(zone) - 0.5) * zoneWidth;

    // A strip with a lit border that glows inwards. Like glass, it shines more the flatter it is seen.
    float inside = 0.5 * zoneWidth - 0.13 - offCenter;
    float border = Line(inside, 0.035 + 0.03 * (1.0 - nearness), pixel.x);
    float strip = clamp(inside / pixel.x + 0.5, 0.0, 1.0);
    float rim = max(1.0 - inside * 0.8, 0.0);
    float wash = mix(0.19, 0.085, nearness) + 0.3 * rim * rim * rim;

    // Slim arrows with a fading wake, gone before they would shimmer.
    float phase = fract(place.y + 0.12 * offCenter);
    float blur = pixel.y + 0.12 * pixel.x;
    float wake = max(phase * 4.0 - 3.0, 0.0);
    float arrow = (0.1 * wake * wake * wake + 0.16 * clamp((phase - 0.965) / blur, 0.0, 1.0)) *
                  min((1.0 - phase) / blur, 1.0) * FadeOut(0.02, 0.2, blur) * FadeOut(0.3, 1.3, offCenter);

    // Dim green and amber turn muddy; squaring keeps them pure.
    vec3 color = ZoneColor(zone);
    return color * (border + strip * (wash * color + arrow));
}

#endif
