#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Material;
}

namespace Vornhalt {

class ShipMount;

/// The light under the ship that jumps. It lags behind the ship and fades as that rises.
class DoduvarGlow final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// The height at which it is gone.
    float fadeRatio = 10;

    Ref<ShipMount> shipMount;
    Ref<Engine::Material> material;
    // On the ground.
    Color color;
    float y = 0;
};

} // namespace Vornhalt
