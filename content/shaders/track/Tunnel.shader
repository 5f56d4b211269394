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

#ifndef VERTEX

// The tracery of an upper face: its zones' dividers, and on each ring a rib with a veil of light behind it.
float Tracery(float offCenter, vec2 pixel) {
    float past = fract(place.y);
    float veil = (1.0 - past) * (1.0 - past);
    veil = mix(veil * veil * min(past / pixel.y, 1.0), 0.2, min(pixel.y * 2.5, 1.0));
    float rib = Line(fract(place.y + 0.5) - 0.5, 0.008, pixel.y) + 0.3 * veil;
    return rib * (1.15 - look.z * look.z) + 0.3 * Line(offCenter - 0.5 * zoneWidth, 0.015, pixel.x);
}

vec4 Rail() {
    float halo = 1.0 - min(abs(place.x), 1.0);
    return vec4(railColor * halo * halo, 0.0);
}

// A face, with its tap zones where it is solid and its tracery where it is not. A pass leaves out a part that
// its face does not show; the compiler drops what is left out.
vec4 Face(bool hasZones, bool hasTracery) {
    vec2 pixel = fwidth(place);
    float offCenter = abs(place.x);
    float solid = look.y;

    float toRail = sine60 * _Radius - offCenter;
    float spill = max(1.0 - toRail * mix(0.4, 0.9, solid), 0.0);
    vec3 frame = (railColor + 0.7 * Luminance(railColor)) * Line(toRail - 0.06, 0.06, pixel.x) +
                 railColor * (0.5 * spill * spill * spill + 0.05 * _Flare);
    if (hasZones && solid > 0.0 && offCenter < 1.5 * zoneWidth)
        frame += solid * ZoneLight(vec2(place.x + 1.5 * zoneWidth, place.y), pixel, look.z);
    if (hasTracery && solid < 1.0)
        frame += (1.0 - solid) * railColor * Tracery(offCenter, pixel);
    float opacity = mix(0.14, 0.94, solid);
    return vec4(_Glass * opacity + frame, opacity);
}

vec4 Finished(vec4 color) {
    return color * look.w * (1.0 - FogAmount());
}

#endif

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
    offset = Turned(offset, _TunnelRotation);
    vec3 position = (objectToWorld * vec4(OnTrack(offset * _Spread), 1.0)).xyz;
    gl_Position = WorldToClip(position);
    PassFog(position);

    place = vec2((2.0 * side - 1.0) * mix(1.0, sine60 * _Radius, isFace), float(gl_VertexID / ringSize));
    float facingDown = -Turned(corner, 0.5 * thirdTurn + _TunnelRotation).y;
    float away = distance(position, _CameraPosition);
    look = vec4(isFace, smoothstep(-0.45, 0.95, facingDown), FadeOut(8.0, 70.0, away),
                _color.a * FadeOut(0.55 * _Reach, _Reach, away));
    railColor = _color.rgb * objectTint.rgb * (1.0 + _Flare) + _rippleColor.rgb * _rippleColor.a * _Flare;
    // The rail overhead passes close to the camera, where it would outshine the notes.
    railColor *= 1.0 - 0.8 * smoothstep(0.0, _Radius, offset.y) * FadeOut(6.0, 55.0, away);
}

// The first pass serves for the rails and for a face at any turn; the others each draw one part and leave out
// what it does not show.
#pragma fragment
void main() {
    outColor = Finished(mix(Rail(), Face(true, true), look.x));
}

// The rails alone.
#pragma fragment
void main() {
    outColor = Finished(Rail());
}

// A face turned wholly down, which is solid: its tap zones and no tracery.
#pragma fragment
void main() {
    outColor = Finished(mix(Rail(), Face(true, false), look.x));
}

// A face turned wholly up, which is only traced.
#pragma fragment
void main() {
    outColor = Finished(mix(Rail(), Face(false, true), look.x));
}
