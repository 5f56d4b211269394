// The passes of LumethNaturalBloomAndDirtyLens.

uniform float _BloomIntensity;
uniform float _LensDirtIntensity;
uniform float _FlarePower;
uniform float _BlurSize;
uniform float maskOffset;
uniform float maskSize;
uniform int playerCount;
uniform sampler2D _LensDirt = #000;
uniform vec4 _LensDirtTiling;
uniform sampler2D _Bloom0; // Ever smaller and wider blurs.
uniform sampler2D _Bloom1;
uniform sampler2D _Bloom2;
uniform sampler2D _Bloom3;
uniform sampler2D _Bloom4;
uniform sampler2D _Bloom5;

#include "shaders/include/Basics.glsl"

// Each filtered sample covers two pixels, so two make a bell of four.
vec4 Blur(sampler2D picture, vec2 center, vec2 pixel) {
    vec2 reach = pixel * _BlurSize * 0.5;
    return 0.5 * (texture(picture, center - reach) + texture(picture, center + reach));
}

#include "shaders/include/BlitStage.glsl"

// Add the glow, the dirt that it lights, and its ghost mirrored through the middle.
#pragma fragment
const vec3 ghostTint = vec3(0.45, 0.7, 1.0);

void main() {
    vec3 near = texture(_Bloom0, uv).rgb + texture(_Bloom1, uv).rgb + texture(_Bloom2, uv).rgb;
    vec3 wide = texture(_Bloom4, uv).rgb + texture(_Bloom5, uv).rgb;
    vec3 ghost = texture(_Bloom3, 1.0 - uv).rgb;

    vec2 onLens = playerCount > 1 ? vec2(maskOffset + uv.x * maskSize, uv.y) : uv;
    vec4 dirt = texture(_LensDirt, Tiled(onLens, _LensDirtTiling));
    vec3 glow = (near + wide) / 5.0;
    vec3 light = glow * glow * _BloomIntensity + wide * dirt.rgb * dirt.a * _LensDirtIntensity +
                 ghost * ghost * ghost * ghostTint * _FlarePower;

    vec3 color = texture(_MainTex, uv).rgb;
    outColor = vec4(color + light * max(1.0 - color, 0.0), 1.0);
}

// Shrink to half.
#pragma fragment
void main() {
    outColor = texture(_MainTex, uv);
}

// Blur up and down.
#pragma fragment
void main() {
    outColor = Blur(_MainTex, uv, vec2(0.0, _TexelSize.y));
}

// Blur across.
#pragma fragment
void main() {
    outColor = Blur(_MainTex, uv, vec2(_TexelSize.x, 0.0));
}
