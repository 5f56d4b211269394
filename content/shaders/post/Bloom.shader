// The passes of Engine::Bloom.

uniform float _Threshold;
uniform float _Reach;
uniform float _Scatter;
uniform float _Strength;
uniform sampler2D _Dirt;
uniform float _DirtStrength;
uniform sampler2D _Wide; // The next smaller level, blurred; for the last pass the finished glow.

#include "shaders/include/BlitStage.glsl"

// Keep what is bright, at a fraction of the size.
#pragma fragment
void main() {
    vec3 color = BoxSample(_MainTex, uv, _TexelSize.xy * _Reach).rgb;
    float brightness = min(max(color.r, max(color.g, color.b)), 1.0);
    outColor = vec4(max(color - _Threshold, 0.0) * (brightness * brightness), 1.0);
}

// Shrink to half.
#pragma fragment
void main() {
    outColor = BoxSample(_MainTex, uv, _TexelSize.xy);
}

// Spread the smaller level over this one.
#pragma fragment
void main() {
    outColor = mix(texture(_MainTex, uv), BoxSample(_Wide, uv, _TexelSize.xy * 1.5), _Scatter);
}

// The same for the largest level, whose own pixels would show as blocks, with the strength and the dirt.
#pragma fragment
void main() {
    vec3 glow = BoxSample(_Wide, uv, _TexelSize.xy).rgb * _Strength;
#ifdef HAS_Dirt
    vec4 dirt = texture(_Dirt, uv);
    glow *= 1.0 + dirt.rgb * dirt.a * _DirtStrength;
#endif
    outColor = vec4(glow, 0.0);
}

// Add the glow, less where the picture is bright already, so that colours do not burn out.
#pragma fragment
void main() {
    vec4 color = texture(_MainTex, uv);
    outColor = color + texture(_Wide, uv) * max(1.0 - color, 0.0);
}
