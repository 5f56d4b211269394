#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Material;

/// Gives the camera on its object a sky in place of that of the `RenderSettings`.
class Skybox final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Material> material;
};

} // namespace Engine
