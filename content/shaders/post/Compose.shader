// The pass of Compose: two pictures side by side, or three or four in the quarters from the upper left.

uniform sampler2D Image1 = #000;
uniform sampler2D Image2 = #000;
uniform sampler2D Image3 = #000;
uniform sampler2D Image4 = #000;
uniform float ImageCount;

#include "shaders/include/BlitStage.glsl"

#pragma fragment
void main() {
    vec2 cells = vec2(ImageCount > 1.5 ? 2.0 : 1.0, ImageCount > 2.5 ? 2.0 : 1.0);
    vec2 cell = floor(uv * cells);
    vec2 inCell = uv * cells - cell;
    vec4 upper = mix(texture(Image1, inCell), texture(Image2, inCell), cell.x);
    vec4 lower = mix(texture(Image3, inCell), texture(Image4, inCell), cell.x);
    outColor = vec4(mix(upper, lower, cells.y - 1.0 - cell.y).rgb, 1.0);
}
