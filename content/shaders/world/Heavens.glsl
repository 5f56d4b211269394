// For what stands in the sky, endlessly far: drawn over the sky, and behind all else.
#pragma queue Sky+1
#pragma cull None
#pragma depthWrite false
#include "shaders/include/Basics.glsl"
#include "shaders/include/Fog.glsl"

uniform sampler2D CustomSkybox = #000;
uniform float CustomFogFactor;

#ifdef VERTEX

// How far into its range the fog hides all but a trace of what lies beyond; above 1 when it never does.
float FogHidingReach() {
    const float hidden = 0.98;
    if (_FogCurve.x + _FogCurve.y + _FogCurve.z < hidden || _FogRange.y <= 0.0)
        return 2.0;
    float near = 0.0;
    float far = 1.0;
    for (int halving = 0; halving < 12; ++halving) {
        float t = 0.5 * (near + far);
        if (t * (_FogCurve.x + t * (_FogCurve.y + t * _FogCurve.z)) < hidden)
            near = t;
        else
            far = t;
    }
    return far;
}

// At the far plane, or else where the fog has hidden all else, so that what the fog hides there does not
// stand out against the sky as a silhouette.
vec4 DirectionToClip(vec3 direction) {
    float reach = FogHidingReach();
    float along = dot(direction, _ViewToWorld[2].xyz);
    if (reach > 1.0 || along <= 0.0) {
        vec4 clip = _WorldToClip * vec4(direction, 0.0);
        return vec4(clip.xy, clip.w * 0.99999, clip.w);
    }
    float depth = _FogRange.x + reach / _FogRange.y;
    return _WorldToClip * vec4(_CameraPosition + direction * (depth / along), 1.0);
}

#endif

// 0 at the horizon, 1 above its haze.
float AboveHaze(float height) {
    return smoothstep(0.0, 0.01 + 0.3 * CustomFogFactor, height);
}
