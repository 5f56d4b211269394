// Fog for surface shaders: call PassFog for each vertex, and Fogged (or FogAmount) for each pixel. A surface whose
// triangles each cover many pixels can take its haze at each vertex with Haze instead.
#include "shaders/include/Basics.glsl"

uniform vec3 _FogColor;
uniform sampler2D _FogSky;    // The camera's sky as a picture, to fade into instead of the colour.
uniform vec2 _FogRange;       // The start, and one over the distance from there to the end.
uniform vec3 _FogCurve;       // The factors of t, t squared and t cubed.
uniform float _FogShare = 1;  // A material's own: 0 for what shines through any fog.

VARYING float fogReach;

#ifdef VERTEX

void PassFog(vec3 worldPosition) {
    fogReach = (dot(worldPosition - _CameraPosition, _ViewToWorld[2].xyz) - _FogRange.x) * _FogRange.y;
}

// The colour that the fog fades into where the vertex is seen. The sky's picture is smooth, so that between
// vertices it is nearly what each pixel would look up, for a fraction of the work.
vec3 Haze(vec4 clipPosition) {
#ifdef HAS_FogSky
    return textureLod(_FogSky, clipPosition.xy / max(clipPosition.w, 1e-4) * 0.5 + 0.5, 0.0).rgb;
#else
    return _FogColor;
#endif
}

#else

float FogAmount() {
    float t = clamp(fogReach, 0.0, 1.0);
    return _FogShare * t * (_FogCurve.x + t * (_FogCurve.y + t * _FogCurve.z));
}

vec4 Fogged(vec4 color) {
#ifdef HAS_FogSky
    vec3 haze = texture(_FogSky, ViewportUv()).rgb;
#else
    vec3 haze = _FogColor;
#endif
    return vec4(mix(color.rgb, haze, FogAmount()), color.a);
}

#endif
