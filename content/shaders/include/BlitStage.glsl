// The vertex stage of a pass over a whole picture. Include it last before the first "#pragma fragment".
#include "shaders/include/Basics.glsl"

uniform sampler2D _MainTex = #000;
uniform vec4 _TexelSize; // Of the source: one over its width and height, then its width and height.

VARYING vec2 uv;

// The mean of four samples at the corners of a rectangle.
vec4 BoxSample(sampler2D picture, vec2 center, vec2 reach) {
    return 0.25 * (texture(picture, center - reach) + texture(picture, center + vec2(reach.x, -reach.y)) +
                   texture(picture, center + reach) + texture(picture, center - vec2(reach.x, -reach.y)));
}

#pragma vertex
void main() {
    gl_Position = vec4(vertexPosition.xy, 0.0, 1.0);
    uv = vertexUv0;
}
