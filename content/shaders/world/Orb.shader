// A sun, moon or planet on a quad, in the direction that its object faces. It follows the zones by itself, as
// its strength goes by how bright the sky behind it is.
#pragma blend Premultiplied
#include "shaders/world/Heavens.glsl"

uniform float _Radius = 0.1; // The tangent of the angle from its middle to its edge.
uniform vec3 _Top = #fff;
uniform vec3 _Bottom = #fff;
uniform vec3 _LightFrom = 0 0 -1; // As it is seen: x right, y up, z away.
uniform float _Shade = 0;         // How dark the side away from the light is.
uniform float _Bands = 0;         // How much it is striped.
uniform vec2 _SkyRange = 0 1;     // Two brightnesses of the sky,
uniform vec2 _Strength = 1 1;     // and its strength at each.
uniform float _Haze = 1;          // How much of the horizon's haze lies before it.

VARYING vec2 onDisc;
VARYING float height;

#pragma vertex
void main() {
    onDisc = vertexUv0 * 2.0 - 1.0;
    mat3 toWorld = mat3(objectToWorld);
    vec3 across = toWorld * vec3(onDisc * _Radius, 0.0);
    vec3 centre = toWorld * vec3(0.0, 0.0, 1.0);
    height = (centre + across).y;

    // Laid out as it would be in the middle of the view, turned from there to where it stands: the view's
    // perspective would stretch it towards the edges, most in portrait.
    mat3 toView = transpose(mat3(_ViewToWorld));
    vec3 along = toView * normalize(centre);
    vec3 side = toView * across;
    vec2 turned = side.xy - along.xy * side.z / (1.0 + along.z);
    vec4 middle = DirectionToClip(centre);
    gl_Position = middle + vec4(turned * vec2(_Projection[0][0], _Projection[1][1]) * middle.w, 0.0, 0.0);
}

#pragma fragment
void main() {
    float away = length(onDisc);
    float cover = smoothstep(1.0, 1.0 - 1.5 * fwidth(away), away) * AboveHaze(height / _Haze);
    vec3 normal = vec3(onDisc, -sqrt(max(1.0 - away * away, 0.0)));
    float lit = mix(1.0, smoothstep(-0.12, 0.75, dot(normal, normalize(_LightFrom))), _Shade);

    float latitude = normal.y + 0.3 * normal.x + 0.18 * normal.z;
    float stripes = 1.0 - _Bands * (0.5 + 0.3 * sin(latitude * 11.0) + 0.2 * sin(latitude * 27.0 + 1.0));
    vec3 sky = texture(CustomSkybox, ViewportUv()).rgb;
    float strength = mix(_Strength.x, _Strength.y, smoothstep(_SkyRange.x, _SkyRange.y, Luminance(sky)));
    vec3 light = mix(_Bottom, _Top, 0.5 + 0.5 * onDisc.y) * (lit * stripes * strength);

    // Its dark side is the colour of the sky, but hides the stars.
    outColor = vec4(sky + light * (1.0 - sky), 1.0) * cover;
}
