// The pass of TovraskDynamicSkybox.
#include "shaders/include/CubemapBlend.glsl"
#include "shaders/include/BlitStage.glsl"

#pragma fragment
void main() {
    outColor = vec4(SkyAt(uv), 1.0);
}
