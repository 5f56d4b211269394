// Light, worked out for each vertex: exact for flat faces under suns, and nearly free.
#include "shaders/include/Basics.glsl"

uniform vec3 _AmbientLight;
uniform samplerCube _Reflection = #000;
uniform int _LightCount;
uniform vec4 _LightPlaces[12]; // A position and 1, or the direction towards a sun and 0.
uniform vec4 _LightColors[12]; // Colour times intensity, and one over the range.

// The light that falls on a surface.
vec3 Illumination(vec3 position, vec3 normal) {
    vec3 light = _AmbientLight;
    for (int i = 0; i < _LightCount; ++i) {
        vec3 towards = _LightPlaces[i].xyz - position * _LightPlaces[i].w;
        float away = max(length(towards), 1e-4);
        float fade = max(1.0 - away * _LightColors[i].a, 0.0);
        light += _LightColors[i].rgb * (fade * fade * max(dot(normal, towards) / away, 0.0));
    }
    return light;
}

// From 0 where a surface faces the camera to 1 where it is seen edge on. A higher power is a thinner rim.
float Rim(vec3 position, vec3 normal, float power) {
    float facing = abs(dot(normal, normalize(_CameraPosition - position)));
    return pow(max(1.0 - facing, 1e-5), power);
}

// What a mirror there would show.
vec3 Mirrored(vec3 position, vec3 normal) {
#ifdef HAS_Reflection
    return textureLod(_Reflection, reflect(position - _CameraPosition, normal), 0.0).rgb;
#else
    return vec3(0.0);
#endif
}
