// The state and the vertex stage of a sky, which is drawn wherever nothing opaque is. Include it last before
// "#pragma fragment".
#pragma queue Sky
#pragma cull None
#pragma depthWrite false
#include "shaders/include/Basics.glsl"

VARYING vec3 skyRay; // The direction of the pixel in the world, not of length 1.
VARYING vec2 viewportUv;

#pragma vertex
void main() {
    gl_Position = vec4(vertexPosition.xy, 1.0, 1.0);
    skyRay = mat3(_ViewToWorld) * vec3(vertexPosition.xy / vec2(_Projection[0].x, _Projection[1].y), 1.0);
    viewportUv = vertexUv0;
}
