// Glyphs from the distance fields of the glyph atlas, with an edge one pixel wide at any scale.
#pragma blend Alpha
#pragma cull None
#include "shaders/include/Basics.glsl"

uniform sampler2D _MainTex = #fff;

VARYING vec4 color;
VARYING vec2 uv;

#pragma vertex
void main() {
    gl_Position = WorldToClip(WorldPosition());
    color = TintedColor();
    uv = vertexUv0;
}

#pragma fragment
// From a field's 0 to its 1: twice DistanceField::reach.
const float texelsAcrossField = 8.0;

void main() {
    float texelsPerPixel = length(vec2(dFdx(uv.x), dFdy(uv.x))) * float(textureSize(_MainTex, 0).x);
    float steepness = max(texelsAcrossField / texelsPerPixel, 1.0);
    float coverage = clamp((texture(_MainTex, uv).a - 0.5) * steepness + 0.5, 0.0, 1.0);
    outColor = vec4(color.rgb, color.a * coverage);
}
