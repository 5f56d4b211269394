// Scatters a mesh's quads over the upper sky as twinkling stars, which a bright sky outshines.
#pragma blend Additive
#include "shaders/world/Hash.glsl"
#include "shaders/world/Heavens.glsl"

uniform vec3 _Cold = #a8c4ff;
uniform vec3 _Warm = #ffe0c0;
uniform float _Size = 0.006;    // The radius of the largest, in half heights of the picture.
uniform float _Daylight = 0.42; // The sky's brightness at which the last has gone.

VARYING vec4 color;
VARYING vec2 offCenter;

#pragma vertex
void main() {
    uint star = uint(gl_VertexID / 4);
    vec3 place = Hash(uvec2(star, 1u));
    vec3 kind = Hash(uvec2(star, 2u));
    float height = place.x * (0.35 + 0.65 * place.x);
    float bearing = (place.y + place.z / 1023.0) * 6.28318;
    vec4 clip = DirectionToClip(vec3(vec2(sin(bearing), cos(bearing)) * sqrt(1.0 - height * height), height).xzy);

    float rank = pow(kind.x, 6.0);
    float twinkle = 0.8 + 0.2 * sin(_Time.y * (1.5 + 4.0 * kind.y) + 40.0 * kind.z);
    float sky = Luminance(textureLod(CustomSkybox, clip.xy / max(clip.w, 1e-4) * 0.5 + 0.5, 0.0).rgb);
    float strength = (0.3 + 0.5 * kind.x + rank) * twinkle * smoothstep(_Daylight, 0.04, sky) * AboveHaze(height);
    color = vec4(mix(_Cold, _Warm, kind.z) * strength, 1.0);

    // Never so small as to flicker between pixels.
    float radius = max(_Size * (0.4 + 0.9 * rank), 3.0 / _ViewRect.w);
    offCenter = vertexUv0 * 2.0 - 1.0;
    gl_Position = clip + vec4(offCenter * radius * vec2(_ViewRect.w / _ViewRect.z, 1.0) * clip.w, 0.0, 0.0);
}

#pragma fragment
void main() {
    float inside = max(1.0 - dot(offCenter, offCenter), 0.0);
    outColor = vec4(color.rgb, inside * inside);
}
