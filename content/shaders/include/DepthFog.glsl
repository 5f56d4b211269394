// Fog from the depth of a finished picture.
#include "shaders/include/Basics.glsl"

uniform sampler2D _CustomDepthTex = #000;
uniform float _Blend; // How thick it gets.
uniform vec4 _Params; // It thickens from x to y, where 0 is the near plane and 1 the far one.

float DepthFogAt(vec2 point) {
    float away = 1.0 / mix(1.0 / _ClipRange.x, 1.0 / _ClipRange.y, texture(_CustomDepthTex, point).r);
    float depth = (away - _ClipRange.x) / (_ClipRange.y - _ClipRange.x);
    return _Blend * clamp((depth - _Params.x) / max(_Params.y - _Params.x, 1e-4), 0.0, 1.0);
}
