// A picture on a canvas that code fades: whole at a _FadeValue of 1, gone at 0.
#pragma blend Alpha
#pragma cull None
#include "shaders/include/MainTexture.glsl"

uniform float _FadeValue = 1;

VARYING vec4 color;

#pragma vertex
void main() {
    gl_Position = WorldToClip(WorldPosition());
    color = TintedColor() * vec4(1.0, 1.0, 1.0, _FadeValue);
    PassMainUv();
}

#pragma fragment
void main() {
    outColor = vec4(MainTexel().rgb, 1.0) * color;
}
