// The pass of Engine::Antialiasing. Brightness at a pixel's four corners gives the direction of an edge through
// it, and two samples along that direction replace it. Without an edge they both fall on the pixel itself.
#include "shaders/include/BlitStage.glsl"

#pragma fragment
const float faintestEdge = 0.03;
const float farthestPixels = 1.5;

float BrightnessAt(float x, float y) {
    return Luminance(texture(_MainTex, uv + _TexelSize.xy * vec2(x, y)).rgb);
}

void main() {
    float rising = BrightnessAt(0.5, 0.5) - BrightnessAt(-0.5, -0.5);
    float falling = BrightnessAt(0.5, -0.5) - BrightnessAt(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    // The nearer an edge is to level or upright, the longer its steps are.
    along *= 0.5 / (min(size.x, size.y) + faintestEdge + 0.5 * max(size.x, size.y) / farthestPixels);
    along *= _TexelSize.xy;
    outColor = 0.5 * (texture(_MainTex, uv + along) + texture(_MainTex, uv - along));
}
