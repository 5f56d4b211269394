// The stripes of a StripedSprite on a canvas. Each is as tall as its amount and coloured by its state.
#pragma blend Alpha
#pragma cull None
#include "shaders/include/Basics.glsl"

uniform float _State[32];
uniform float _Amount[32];
uniform float _Height = 24; // Of an amount of 1, in the space that the canvas draws in.
uniform vec4 _ReadyColor = #ffc531;
uniform vec4 _FillingColor = #22e4ff;
uniform vec4 _DarkColor = #ffffff30;

VARYING vec4 color;

#pragma vertex
void main() {
    int stripe = int(vertexUv1.x + 0.5);
    float row = floor(vertexUv1.y / 2.0);
    float side = row < 1.5 ? -1.0 : 1.0;
    bool isTip = row < 0.5 || row > 2.5;

    vec3 position = WorldPosition();
    position.y += side * _Height * (_Amount[stripe] + (isTip ? 0.25 : 0.0));
    gl_Position = WorldToClip(position);

    float state = _State[stripe];
    color = TintedColor() * (state < 0.5 ? _ReadyColor : state < 1.5 ? _FillingColor : _DarkColor);
    if (isTip)
        color.a = 0.0;
}

#pragma fragment
void main() {
    outColor = color;
}
