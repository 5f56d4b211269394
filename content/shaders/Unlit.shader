// Texture times colour, in fog.
#include "shaders/include/ColorStage.glsl"

#pragma fragment
void main() {
    outColor = Fogged(MainTexel() * color);
}
