// The pass of CubemapFogOld.
#include "shaders/include/CubemapBlend.glsl"
#include "shaders/include/DepthFog.glsl"
#include "shaders/include/BlitStage.glsl"

#pragma fragment
void main() {
    outColor = vec4(mix(texture(_MainTex, uv).rgb, SkyAt(uv), DepthFogAt(uv)), 1.0);
}
