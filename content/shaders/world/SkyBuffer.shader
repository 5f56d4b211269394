// Paints a camera's small picture of the sky: two zones' cubemaps, and drifting veils of cloud above and below
// that take their colour from them. It has a fiftieth of the screen's pixels, so it can afford to.
#include "shaders/include/CornerRays.glsl"
#include "shaders/world/Hash.glsl"

uniform samplerCube Skybox1 = #000;
uniform samplerCube Skybox2 = #000;
uniform float _BlendFactor;
uniform float _Gamma;

#include "shaders/include/BlitStage.glsl"

#pragma fragment
const vec2 wind = vec2(0.02, 0.05);

vec3 Painted(vec3 ray) {
    return mix(textureLod(Skybox1, ray, 0.0).rgb, textureLod(Skybox2, ray, 0.0).rgb, _BlendFactor);
}

float Noise(vec2 point) {
    uvec2 cell = uvec2(ivec2(floor(point)));
    vec2 t = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(Hash(cell).x, Hash(cell + uvec2(1, 0)).x, t.x),
               mix(Hash(cell + uvec2(0, 1)).x, Hash(cell + uvec2(1, 1)).x, t.x), t.y);
}

void main() {
    vec3 ray = RayAt(uv);
    float height = abs(ray.y);
    vec2 onLayer = ray.xz / (height + 0.16) * vec2(0.9, 1.3) + sign(ray.y) * 40.0 + wind * _Time.y;
    float cloud = 0.57 * Noise(onLayer) + 0.29 * Noise(onLayer * 2.3) + 0.14 * Noise(onLayer * 5.1);
    float veil = smoothstep(0.42, 0.85, cloud) * smoothstep(0.01, 0.12, height) * smoothstep(0.9, 0.15, height);

    // Clouds catch the light of the sky nearer the horizon.
    vec3 color = mix(Painted(ray), Painted(vec3(ray.x, 0.02 + 0.25 * ray.y, ray.z)), 0.62 * veil);
    outColor = vec4(pow(color, vec3(_Gamma)), 1.0);
}
