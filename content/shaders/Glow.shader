// Added light that is brightest in the middle and fades to the edges, without a texture: across a line or
// trail, or all around on a quad.
#pragma blend Additive
#pragma cull None
#include "shaders/include/Fog.glsl"

uniform vec4 _Color = #fff;
uniform vec4 _TintColor = #fff;
uniform float _Round = 0;  // 1 fades along u as well.
uniform float _Core = 0.5; // How white the very middle burns.

VARYING vec4 color;
VARYING vec2 offCenter;

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    color = TintedColor() * _Color * _TintColor;
    offCenter = (vertexUv0 * 2.0 - 1.0) * vec2(_Round, 1.0);
    PassFog(position);
}

#pragma fragment
void main() {
    float inside = max(1.0 - dot(offCenter, offCenter), 0.0);
    float glow = inside * inside * inside;
    outColor = vec4(color.rgb + _Core * glow * glow * glow, color.a * glow * (1.0 - FogAmount()));
}
