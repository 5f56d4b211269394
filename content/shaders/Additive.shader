// Light that is added to what is behind it, and that fog swallows: glows, beams, sparks.
#pragma blend Additive
#pragma cull None
#include "shaders/include/ColorStage.glsl"

#pragma fragment
void main() {
    outColor = MainTexel() * color;
    outColor.a *= 1.0 - FogAmount();
}
