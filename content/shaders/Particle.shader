// A soft round spot, ring or star that needs no texture, added to the picture. A texture takes its place.
#pragma blend Additive
#pragma cull None
#include "shaders/include/Fog.glsl"
#include "shaders/include/MainTexture.glsl"

uniform vec4 _TintColor = #fff;
uniform float _EmissionGain = 1;
uniform float _Softness = 1; // How much of the spot, or of the ring's width, its edge takes.
uniform float _Hollow = 0;   // The share of the radius that is empty: above 0 it is a ring.
uniform float _Core = 0;     // How white-hot its brightest part is.
uniform float _Rays = 0;     // 1 pinches it into a star of four points.

VARYING vec4 color;
VARYING vec2 offset;

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    color = TintedColor() * _TintColor;
    color.rgb *= _EmissionGain;
    // One that flies into the camera fades away instead of filling the screen.
    color.a *= smoothstep(_ClipRange.x, _ClipRange.x + 0.5, distance(position, _CameraPosition));
    offset = vertexUv0 * 2.0 - 1.0;
    PassMainUv();
    PassFog(position);
}

#pragma fragment
void main() {
#ifdef HAS_MainTex
    outColor = MainTexel() * color;
#else
    float radius = length(offset) + _Rays * 2.0 * sqrt(abs(offset.x * offset.y));
    float fromMiddle = _Hollow > 0.0 ? abs(2.0 * radius - 1.0 - _Hollow) / (1.0 - _Hollow) : radius;
    float strength = clamp((1.0 - fromMiddle) / max(_Softness, 0.001), 0.0, 1.0);
    strength *= strength;
    vec3 hot = vec3(max(color.r, max(color.g, color.b)));
    outColor = vec4(mix(color.rgb, hot, _Core * strength * strength * color.a), color.a * strength);
#endif
    outColor.a *= 1.0 - FogAmount();
}
