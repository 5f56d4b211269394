// Scenery that shines by itself, with its facets still showing. Given a spectrogram, each copy rises and sinks
// with a band that its place chooses.
#include "shaders/include/Fog.glsl"
#include "shaders/include/Lighting.glsl"

uniform vec4 _TintColor = #fff;
uniform sampler2D _Spectogram;

VARYING vec4 color;

#pragma vertex
void main() {
    vec3 local = vertexPosition;
    float strength = 1.0;
#ifdef HAS_Spectogram
    const int lowestBandTexel = 63;
    float band = 16.0 * fract(dot(objectToWorld[3].xz, vec2(0.0131, 0.0173)));
    float level = texelFetch(_Spectogram, ivec2(lowestBandTexel + int(band), 0), 0).r;
    level = min(sqrt(level * (1.0 + 0.4 * band)), 1.0);
    local.y *= mix(0.4, 1.0, level);
    strength = mix(0.7, 1.0, level);
#endif
    vec3 position = (objectToWorld * vec4(local, 1.0)).xyz;
    gl_Position = WorldToClip(position);
    strength *= 1.1 - 0.4 * Rim(position, WorldNormal(), 1.0);
    color = vec4(TintedColor().rgb * _TintColor.rgb * strength, 1.0);
    PassFog(position);
}

#pragma fragment
void main() {
    outColor = Fogged(color);
}
