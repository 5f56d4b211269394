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

#pragma vertex
const float pieceLength = 16.17368;

void main() {
    vec3 position = WorldPosition();
    gl_Position = WorldToClip(position);
    PassFog(position);

    place = vec3(vertexUv0.x * 4.0 * zoneWidth, vertexUv0.y * 2.0 / pieceLength, vertexUv1.x);
    kerb = vec4(TintedColor().rgb, step(0.001, Luminance(vertexColor.rgb)));
    float away = distance(position, _CameraPosition);
    reach = vec2(smoothstep(_FadeStart - 20.0, _FadeStart, away) * FadeOut(0.0, _FadeLength, away - _FadeStartFar),
                 FadeOut(8.0, 45.0, away));
}

#pragma fragment
// Below 0 inside a hole. One that starts at 0 has started on the chunk before, and one that ends there is none.
float DistanceToHole(float along) {
    float nearest = 1e4;
    for (int i = 0; i < 16; i += 2) {
        float start = _HolesArray[i] > 0.0 ? _HolesArray[i] : -1e4;
        float end = _HolesArray[i + 1] > 0.0 ? _HolesArray[i + 1] : -1e4;
        nearest = min(nearest, max(start - along, along - end));
    }
    return nearest;
}

void main() {
    float toHole = DistanceToHole(place.z);
    float pixel = fwidth(place.z);
    float lipGlow = max(1.0 - toHole * 0.4, 0.0);
    vec3 lip = _LipColor * (Line(toHole - 0.15, 0.15, pixel) + 0.25 * lipGlow * lipGlow * lipGlow);

    vec3 deck = _Glass + ZoneLight(place.xy, reach.y);
    float shown = reach.x * (1.0 - FogAmount()) * clamp(toHole / pixel + 0.5, 0.0, 1.0);
    if (shown < 0.004)
        discard;
    outColor = vec4(mix(deck, _Glass + kerb.rgb, kerb.a) + lip, 0.94) * shown;
}
