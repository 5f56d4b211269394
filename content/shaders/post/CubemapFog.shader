// The pass of CubemapFog.
#include "shaders/include/DepthFog.glsl"

uniform sampler2D _SkyboxTex = #000;

#include "shaders/include/BlitStage.glsl"

#pragma fragment
void main() {
    outColor = vec4(mix(texture(_MainTex, uv).rgb, texture(_SkyboxTex, uv).rgb, DepthFogAt(uv)), 1.0);
}
