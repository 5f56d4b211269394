// Faceted paintwork under a light of its own that travels with the camera, so that it reads in any world. The
// scene's lights only colour it.
#include "shaders/include/Fog.glsl"
#include "shaders/include/Lighting.glsl"

uniform vec3 _ShadeColor = #38407c;
uniform vec3 _RimColor = #22e4ff;
uniform float _SceneLight = 0.15; // How much of the scene's light it takes.

VARYING vec4 color;

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = WorldToClip(position);
    vec3 toCamera = normalize(_CameraPosition - position);
    vec3 side = cross(toCamera, vec3(0.0, 1.0, 0.0));
    float key = max(dot(normal, normalize(vec3(0.0, 1.0, 0.0) + 0.35 * toCamera - 0.6 * side)), 0.0);
    vec3 light = mix(_ShadeColor, vec3(1.0), key * key) + _SceneLight * Illumination(position, normal);
    color = TintedColor() * vec4(light, 1.0);
    color.rgb += 0.25 * _RimColor * Rim(position, normal, 4.0);
    PassFog(position);
}

#pragma fragment
void main() {
    outColor = Fogged(color);
}
