// The texture that sprites, images and most materials have. Without one nothing is sampled.
#include "shaders/include/Basics.glsl"

uniform sampler2D _MainTex = #fff;
uniform vec4 _MainTexTiling;

#ifdef HAS_MainTex
VARYING vec2 mainUv;
#endif

#ifdef VERTEX

void PassMainUv() {
#ifdef HAS_MainTex
    mainUv = Tiled(vertexUv0, _MainTexTiling);
#endif
}

#else

vec4 MainTexel() {
#ifdef HAS_MainTex
    return texture(_MainTex, mainUv);
#else
    return vec4(1.0);
#endif
}

#endif
