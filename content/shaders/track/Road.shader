// The road: four tap zones on dark glass, between glowing kerbs, with holes to jump.
#pragma blend Premultiplied
#pragma depthWrite true
#pragma queue Transparent-20
#include "shaders/track/Zones.glsl"

// By the distance from the camera: where it begins, and where it begins to fade out.
uniform float _FadeStart = 0;
uniform float _FadeStartFar = 160;
uniform float _FadeLength = 90;
// Start and end of each hole, as distances along the chunk.
uniform float _HolesArray[16];
uniform vec3 _LipColor = #fff3c4;

VARYING vec3 place; // Across in units, along in arrows, and along the chunk in units.
VARYING vec4 kerb;  // Its light, and 1 on the kerb.
VARYING vec2 reach; // How much of the road is there, and how near it is.
flat VARYING vec4 holes; // The last to start behind this place, and the first ahead.

#pragma vertex
const float pieceLength = 16.17368;

// A hole that starts at 0 has started on the chunk before, and one that ends there is none.
vec4 HolesAround(float along) {
    const float far = 1e4;
    vec4 around = vec4(-far, -far, far, far);
    for (int i = 0; i < 16; i += 2) {
        vec2 hole = vec2(_HolesArray[i] > 0.0 ? _HolesArray[i] : -far, _HolesArray[i + 1]);
        if (hole.y > 0.0 && hole.x <= along)
            around.xy = hole;
        else if (hole.y > 0.0 && hole.x < around.z)
            around.zw = hole;
    }
    return around;
}

void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    PassFog(position);

    place = vec3(vertexUv0.x * 4.0 * zoneWidth, vertexUv0.y * 2.0 / pieceLength, vertexUv1.x);
    holes = HolesAround(place.z);
    kerb = vec4(TintedColor().rgb, step(0.001, Luminance(vertexColor.rgb)));
    float away = distance(position, _CameraPosition);
    reach = vec2(smoothstep(_FadeStart - 20.0, _FadeStart, away) * FadeOut(0.0, _FadeLength, away - _FadeStartFar),
                 FadeOut(8.0, 70.0, away));
}

#pragma fragment
void main() {
    float toHole = min(max(holes.x - place.z, place.z - holes.y), max(holes.z - place.z, place.z - holes.w));
    float pixel = fwidth(place.z);
    float lipGlow = max(1.0 - toHole * 0.4, 0.0);
    vec3 lip = _LipColor * (Line(toHole - 0.15, 0.15, pixel) + 0.25 * lipGlow * lipGlow * lipGlow);

    vec3 deck = _Glass + ZoneLight(place.xy, fwidth(place.xy), reach.y);
    float pulse = abs(fract(0.5 * place.y) * 2.0 - 1.0);
    vec3 edge = _Glass + kerb.rgb * (0.75 + 0.75 * pulse * pulse * pulse);
    float shown = reach.x * (1.0 - FogAmount()) * clamp(toHole / pixel + 0.5, 0.0, 1.0);
    if (shown < 0.004)
        discard;
    outColor = vec4(mix(deck, edge, kerb.a) + lip, 0.94) * shown;
}
