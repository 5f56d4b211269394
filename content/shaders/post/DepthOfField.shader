// The passes of Engine::DepthOfField.

uniform sampler2D _Depth;
uniform sampler2D _Blurred;
uniform vec3 _Lens; // The distance of the focus, and the near and far radii.

#include "shaders/include/Basics.glsl"

const float referenceHeight = 720.0;
const float widestRadius = 32.0;

// How blurred a point of the picture is, in pixels.
float RadiusAt(vec2 point) {
    float nearness = mix(1.0 / _ClipRange.x, 1.0 / _ClipRange.y, texture(_Depth, point).r);
    float offFocus = 1.0 - _Lens.x * nearness;
    return min(abs(offFocus), 1.0) * (offFocus < 0.0 ? _Lens.y : _Lens.z);
}

#include "shaders/include/BlitStage.glsl"

// Shrink, and note each pixel's radius.
#pragma fragment
void main() {
    outColor = vec4(BoxSample(_MainTex, uv, _TexelSize.xy).rgb, RadiusAt(uv) / widestRadius);
}

// Gather a disc. Sharp samples count for little, so that what is in focus does not smear outwards.
#pragma fragment
const int sampleCount = 8;
const float goldenAngle = 2.39996;

void main() {
    vec4 center = texture(_MainTex, uv);
    vec2 reach = center.a * widestRadius / referenceHeight * vec2(_TexelSize.w / _TexelSize.z, 1.0);
    vec4 sum = vec4(center.rgb, 1.0) * (center.a + 1e-3);
    for (int i = 0; i < sampleCount; ++i) {
        float angle = float(i) * goldenAngle;
        float away = sqrt((float(i) + 1.0) / float(sampleCount));
        vec4 other = texture(_MainTex, uv + reach * away * vec2(cos(angle), sin(angle)));
        sum += vec4(other.rgb, 1.0) * other.a;
    }
    outColor = sum / sum.a;
}

// Go over from the sharp picture to the blurred one.
#pragma fragment
void main() {
    vec4 sharp = texture(_MainTex, uv);
    outColor = vec4(mix(sharp.rgb, texture(_Blurred, uv).rgb, smoothstep(0.5, 4.0, RadiusAt(uv))), sharp.a);
}
