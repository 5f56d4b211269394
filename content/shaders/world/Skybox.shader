// Shows the camera's own picture of the sky, which its TovraskFog has had painted.

uniform sampler2D CustomSkybox = #0a0c1e;

#include "shaders/include/SkyStage.glsl"

#pragma fragment
void main() {
    outColor = vec4(texture(CustomSkybox, viewportUv).rgb, 1.0);
}
