#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {

class Cubemap;
class Fields;
class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The surroundings that all cameras share. A scene sets them with an `Environment`.
struct RenderSettings {
    static RenderSettings& Current();

    void Describe(Fields& fields);

    Color ambientLight{0.2f, 0.2f, 0.2f};
    /// Drawn behind everything by the cameras that clear to the sky and have no `Skybox`.
    Ref<Material> sky;
    /// What shiny surfaces mirror while no `ReflectionProbe` is enabled.
    Ref<Cubemap> reflection;

    bool fog = false;
    Color fogColor = Color::gray;
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
};

} // namespace Engine
