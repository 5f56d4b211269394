// Two skies and the blend between them, for a pass over a picture.
#include "shaders/include/CornerRays.glsl"

uniform samplerCube CubemapA = #000;
uniform samplerCube CubemapB = #000;
uniform float CubemapT;

vec3 SkyAt(vec2 point) {
    vec3 ray = RayAt(point);
    return mix(texture(CubemapA, ray).rgb, texture(CubemapB, ray).rgb, CubemapT);
}
