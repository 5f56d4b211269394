// A world's ground and rocks, whose colours the zones blend and whose rim the streak tier sharpens. Vertex
// colours shade it.
#include "shaders/include/Fog.glsl"
#include "shaders/include/Lighting.glsl"

uniform vec4 _Tovrask_MainColor = #fff;
uniform vec4 _Tovrask_RimColor = #000;
uniform float _Tovrask_RimPower = 3;
uniform float _Tovrask_Smoothness = 0; // How much of the sky it mirrors where it is seen edge on.
uniform float _Tovrask_Metallic = 0;   // How much of its own colour is the mirrored sky's instead of the lights'.

VARYING vec4 color;
VARYING vec3 haze;

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = WorldToClip(position);

    vec3 tint = TintedColor().rgb;
    vec3 sky = Mirrored(position, normal);
    vec3 body = _Tovrask_MainColor.rgb * mix(Illumination(position, normal), 2.0 * sky, _Tovrask_Metallic);
    vec3 sheen = sky * _Tovrask_Smoothness * Rim(position, normal, 2.0);
    vec3 rim = _Tovrask_RimColor.rgb * Rim(position, normal, _Tovrask_RimPower);
    color = vec4(tint * (body + rim) + sheen, 1.0);
    PassFog(position);
    haze = Haze(gl_Position);
}

#pragma fragment
void main() {
    outColor = vec4(mix(color.rgb, haze, FogAmount()), color.a);
}
