// A sky from a picture that fills the viewport, or else from a cubemap, or else from three colours and a sun.

uniform sampler2D _MainTex;
uniform samplerCube _Cubemap;
uniform vec3 _Zenith = #101840;
uniform vec3 _Horizon = #6070b0;
uniform vec3 _Nadir = #080810;
uniform float _Sharpness = 3; // How quickly the horizon's colour gives way.
uniform vec3 _SunDirection = 0 0.2 1;
uniform vec3 _SunColor = #000;
uniform float _SunSize = 0.2; // Roughly the radians to where it is half as bright.

#include "shaders/include/SkyStage.glsl"

#pragma fragment
void main() {
#if defined(HAS_MainTex)
    vec3 color = texture(_MainTex, viewportUv).rgb;
#elif defined(HAS_Cubemap)
    vec3 color = texture(_Cubemap, skyRay).rgb;
#else
    vec3 ray = normalize(skyRay);
    float height = abs(ray.y) * _Sharpness;
    vec3 color = mix(_Horizon, ray.y > 0.0 ? _Zenith : _Nadir, height * (1.0 + 1.0 / _Sharpness) / (1.0 + height));
    vec3 offSun = (ray - normalize(_SunDirection)) / _SunSize;
    color += _SunColor / (1.0 + dot(offSun, offSun));
#endif
    outColor = vec4(color, 1.0);
}
