// A surface under the scene's lights, in fog, that can also shine by itself, at its rim, and mirror.
#include "shaders/include/Fog.glsl"
#include "shaders/include/Lighting.glsl"
#include "shaders/include/MainTexture.glsl"

uniform vec4 _Color = #fff;
uniform float _Glow = 0;       // How much of its own colour it shows without any light.
uniform vec3 _Emission = #000; // Added whatever its colour.
uniform vec3 _RimColor = #000;
uniform float _RimPower = 3;
uniform float _Reflectivity = 0;

VARYING vec4 color;
#ifdef HAS_MainTex
VARYING vec3 shine;
#endif

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = WorldToClip(position);
    color = TintedColor() * _Color * vec4(Illumination(position, normal) + _Glow, 1.0);
    vec3 added = _Emission + _RimColor * Rim(position, normal, _RimPower) +
                 _Reflectivity * Mirrored(position, normal);
#ifdef HAS_MainTex
    shine = added;
#else
    color.rgb += added;
#endif
    PassMainUv();
    PassFog(position);
}

#pragma fragment
void main() {
#ifdef HAS_MainTex
    outColor = Fogged(MainTexel() * color + vec4(shine, 0.0));
#else
    outColor = Fogged(color);
#endif
}
