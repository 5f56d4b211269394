// Texture times colour, blended by opacity, without light or fog: sprites and whatever has no material.
#pragma blend Alpha
#pragma cull None
#include "shaders/include/MainTexture.glsl"

uniform vec4 _Color = #fff;

VARYING vec4 color;

#pragma vertex
void main() {
    gl_Position = WorldToClip(WorldPosition());
    color = TintedColor() * _Color;
    PassMainUv();
}

#pragma fragment
void main() {
    outColor = MainTexel() * color;
}
