// What the engine hands every shader.

uniform mat4 _WorldToClip;
uniform mat4 _ViewToWorld;
uniform mat4 _Projection;
uniform vec3 _CameraPosition;
uniform vec4 _ViewRect;  // The camera's part of what is drawn into, in pixels: x, y, width, height.
uniform vec2 _ClipRange; // The distances of the near and far planes.
uniform vec2 _Time;      // Seconds: at the time scale, and whatever the time scale.

#ifdef VERTEX

in vec3 vertexPosition;
in vec3 vertexNormal;
in vec4 vertexColor;
in vec2 vertexUv0;
in vec2 vertexUv1;
in vec2 vertexUv2;
in vec4 objectTint;
in mat4 objectToWorld;

vec3 WorldPosition() {
    return (objectToWorld * vec4(vertexPosition, 1.0)).xyz;
}

// Right for uneven scales too.
vec3 WorldNormal() {
    mat3 axes = mat3(objectToWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = axes * (vertexNormal / max(squaredScale, 1e-12));
    return normal * inversesqrt(max(dot(normal, normal), 1e-20));
}

vec4 WorldToClip(vec3 position) {
    return _WorldToClip * vec4(position, 1.0);
}

// The vertex's colour times the renderer's.
vec4 TintedColor() {
    return vertexColor * objectTint;
}

#else

out vec4 outColor;

// Where the pixel is in the camera's picture, in 0..1.
vec2 ViewportUv() {
    return (gl_FragCoord.xy - _ViewRect.xy) / _ViewRect.zw;
}

#endif

vec2 Tiled(vec2 uv, vec4 tiling) {
    return uv * tiling.xy + tiling.zw;
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}
