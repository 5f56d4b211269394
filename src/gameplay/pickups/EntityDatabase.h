#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Engine {
class Animator;
class Canvas;
class Material;
class Transform;
} // namespace Engine

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Pickup;
class ScoreDefinition;

/// Every template that the play of a song instantiates.
class EntityDatabase final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Their order counts among those of one kind.
    std::vector<Ref<Pickup>> Pickups;
    Ref<Tovrask::Player> Player;
    Ref<Tovrask::Player> PlayerMultiplayer;
    Ref<Engine::Canvas> PlayerCanvas;
    Ref<Engine::Animator> StartAnimation;
    /// That of the first-boot journey.
    Ref<Engine::Animator> StartAnimationFBJ;
    /// In the order of `GateType`.
    std::vector<Ref<Engine::Transform>> ModeGates;
    Ref<ScoreDefinition> Score;
    std::vector<Ref<Engine::Material>> PowerupIcons;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
