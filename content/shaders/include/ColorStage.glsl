// The vertex stage of the unlit surfaces. Include it last before "#pragma fragment".
#include "shaders/include/Fog.glsl"
#include "shaders/include/MainTexture.glsl"

uniform vec4 _Color = #fff;
uniform vec4 _TintColor = #fff; // A second factor, for code to fade and recolour by.

VARYING vec4 color;

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    color = TintedColor() * _Color * _TintColor;
    PassMainUv();
    PassFog(position);
}
