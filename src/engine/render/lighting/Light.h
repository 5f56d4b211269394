#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

enum class LightType { Directional, Point };

/// Shines on lit surfaces, along its object's z axis or all around its position. There are no shadows.
class Light final : public Component {
public:
    /// A view takes the directional lights first and then the nearest others, up to this many.
    static constexpr int mostInView = 12;

    void Describe(Fields& fields) override;

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
    /// It shines for the cameras that see any of these layers.
    LayerMask cullingMask = LayerMask::Everything();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
