// The tail of a hold: a band with bright edges and a spine, along which arrows run towards the ship.
#pragma blend Premultiplied
#pragma cull None
#pragma queue Transparent-4
#include "shaders/include/Basics.glsl"

uniform vec4 _Color = #fff;
uniform vec3 _EdgeColor = #fff;
uniform float _Flow = 0; // Arrows a second.

VARYING vec2 place; // Across in -1..1, and ahead of the camera in units.

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    place = vec2(vertexUv0.x * 2.0 - 1.0, dot(position - _CameraPosition, _ViewToWorld[2].xyz));
}

#pragma fragment
void main() {
    float offCenter = abs(place.x);
    float pixel = fwidth(place.x);
    float edge = clamp((offCenter - 0.8) / pixel + 0.5, 0.0, 1.0);
    float spine = max(1.0 - offCenter * 3.0, 0.0);
    float arrow = abs(fract(place.y * 0.22 - offCenter * 0.25 + _Time.x * _Flow) * 2.0 - 1.0);
    vec3 band = _Color.rgb * (0.55 + 0.45 * arrow * arrow) + _EdgeColor * 0.55 * spine * spine;
    float shown = clamp((1.0 - offCenter) / pixel, 0.0, 1.0) * smoothstep(2.0, 7.0, place.y);
    outColor = mix(vec4(band, 1.0) * _Color.a, vec4(_EdgeColor, 1.0), edge) * shown;
}
