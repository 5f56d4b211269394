// A solid that shines by itself whatever the world's light, so that it reads the same everywhere. A vertex's
// opacity says how much of the renderer's colour it takes: 0 keeps a white core white.
#include "shaders/include/Fog.glsl"

uniform float _Shade = 0.45; // How much darker the facets are that face away from the upper left.

VARYING vec3 color;

#pragma vertex
void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    vec3 towardsLight = mat3(_ViewToWorld) * vec3(-0.36, 0.72, -0.6);
    float lit = clamp(dot(WorldNormal(), towardsLight), 0.0, 1.0);
    color = vertexColor.rgb * mix(vec3(1.0), objectTint.rgb, vertexColor.a) * mix(1.0 - _Shade, 1.0, lit);
    PassFog(position);
}

#pragma fragment
void main() {
    outColor = Fogged(vec4(color, 1.0));
}
