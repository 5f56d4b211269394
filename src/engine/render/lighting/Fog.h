#pragma once

#include "engine/render/material/ShaderValues.h"

namespace Engine {

struct RenderSettings;

/// How fog thickens between its start and its end.
enum class FogCurve { Linear, EaseOut, EaseInOut };

/// The fog that surface shaders apply. A camera gets its own by `fog.WriteTo(camera.values)`.
struct Fog {
    /// Its opacity is how thick it gets: none by default.
    Color color = Color::clear;
    /// A picture of the camera's sky. With one, things fade into that instead of the colour.
    Ref<Texture> sky;
    /// Distances in front of the camera.
    float start = 0;
    float end = 1;
    FogCurve curve = FogCurve::Linear;

    static Fog Of(const RenderSettings& settings);

    void WriteTo(ShaderValues& values) const;
};

} // namespace Engine
