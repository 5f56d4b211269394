// The tunnel: three rails of light, and between them three faces with three tap zones each. The face that is
// turned down is solid; the others are only traced, so that the world shows through.
#pragma blend Premultiplied
#pragma cull None
#pragma queue Transparent-10
#include "shaders/track/Zones.glsl"

uniform vec4 _color = #fff;
uniform vec4 _rippleColor = #00000000; // Of the flare, as far as its opacity goes; otherwise the rails'.
uniform float _Flare = 0;
uniform float _Spread = 1;         // Scales the cross-section.
uniform float _TunnelRotation = 0; // In radians.
uniform float _Radius = 7;         // From the centre line to a rail.
uniform float _Reach = 240;

VARYING vec2 place; // Across a face in units from its middle, or across a rail in -1..1; along, in rings.
VARYING vec4 look;  // 1 on a face; how solid that is; how near; how much of the tunnel is there.
VARYING vec3 railColor;

const float sine60 = 0.8660254;

#pragma vertex
const int ringSize = 12;
const float thirdTurn = 2.0943951;

vec2 Turned(vec2 point, float angle) {
    return cos(angle) * point + sin(angle) * vec2(-point.y, point.x);
}

// Each vertex carries its ring's position, and its rotation as an axis and an angle.
vec3 OnTrack(vec2 offset) {
    vec3 point = vec3(offset, 0.0);
    vec3 axis = vertexNormal;
    vec3 turned = mix(axis * dot(axis, point), point, cos(vertexUv1.y)) + cross(axis, point) * sin(vertexUv1.y);
    return vec3(vertexUv0, vertexUv1.x) + turned;
}

void main() {
    // The first three ribbons of a ring are the rails. The other three are stretched from their corner to the
    // next, to be the faces.
    float isFace = step(5.5, vertexUv2.x);
    float side = vertexUv2.y;
    vec2 corner = normalize(vertexPosition.xy);
    vec2 offset = mix(vertexPosition.xy, Turned(corner, side * thirdTurn) * _Radius, isFace);
    vec3 position = (objectToWorld * vec4(OnTrack(Turned(offset, _TunnelRotation) * _Spread), 1.0)).xyz;
    gl_Position = WorldToClip(position);
    PassFog(position);

    place = vec2((2.0 * side - 1.0) * mix(1.0, sine60 * _Radius, isFace), float(gl_VertexID / ringSize));
    float facingDown = -Turned(corner, 0.5 * thirdTurn + _TunnelRotation).y;
    float away = distance(position, _CameraPosition);
    look = vec4(isFace, smoothstep(-0.5, 0.95, facingDown), FadeOut(8.0, 45.0, away),
                _color.a * FadeOut(0.55 * _Reach, _Reach, away));
    railColor = _color.rgb * objectTint.rgb * (1.0 + _Flare) + _rippleColor.rgb * _rippleColor.a * _Flare;
}

#pragma fragment
void main() {
    vec2 pixel = fwidth(place);
    float offCenter = abs(place.x);
    float solid = look.y;

    float halo = 1.0 - min(offCenter, 1.0);
    vec3 rail = railColor * 0.55 * halo * halo * halo;

    float toRail = sine60 * _Radius - offCenter;
    float spill = max(1.0 - toRail * 0.6, 0.0);
    float rib = Line(fract(place.y + 0.5) - 0.5, 0.012, pixel.y) * (1.0 - solid) * FadeOut(0.05, 0.3, pixel.y);
    vec3 frame = (railColor + 0.45) * Line(toRail - 0.07, 0.07, pixel.x) +
                 railColor * (0.3 * spill * spill * spill + rib * (0.14 + 0.5 * spill) + 0.05 * _Flare);
    vec3 zones = ZoneLight(vec2(place.x + 1.5 * zoneWidth, place.y), look.z) * step(offCenter, 1.5 * zoneWidth);
    float opacity = mix(0.16, 0.94, solid);
    vec4 face = vec4(_Glass * opacity + zones * mix(0.25, 1.0, solid) + frame, opacity);

    outColor = mix(vec4(rail, 0.0), face, look.x) * look.w * (1.0 - FogAmount());
}
