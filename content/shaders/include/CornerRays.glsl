// For a pass over a picture that knows the directions through its corners.

uniform vec3 _Left;
uniform vec3 _Right;
uniform vec3 _Left2;
uniform vec3 _Right2;

vec3 RayAt(vec2 point) {
    return normalize(mix(mix(_Left, _Right, point.x), mix(_Left2, _Right2, point.x), point.y));
}
