// For what stands in the sky, endlessly far: drawn over the sky, and behind all else.
#pragma queue Sky+1
#pragma cull None
#pragma depthWrite false
#include "shaders/include/Basics.glsl"

uniform sampler2D CustomSkybox = #000;
uniform float CustomFogFactor;

#ifdef VERTEX

vec4 DirectionToClip(vec3 direction) {
    vec4 clip = _WorldToClip * vec4(direction, 0.0);
    return vec4(clip.xy, clip.w * 0.99999, clip.w);
}

#endif

// 0 at the horizon, 1 above its haze.
float AboveHaze(float height) {
    return smoothstep(0.0, 0.01 + 0.3 * CustomFogFactor, height);
}
