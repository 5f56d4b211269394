// The pass of Engine::Vignette.

uniform vec4 _Color;
uniform float _Smoothness;

#include "shaders/include/BlitStage.glsl"

#pragma fragment
void main() {
    vec2 offCenter = uv - 0.5;
    float outwards = max((2.0 * dot(offCenter, offCenter) - 1.0) / _Smoothness + 1.0, 0.0);
    vec4 color = texture(_MainTex, uv);
    outColor = vec4(mix(color.rgb, _Color.rgb, _Color.a * outwards * outwards), color.a);
}
