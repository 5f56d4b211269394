#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Material;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class SplineMesh;
class Walker;

/// Scrolls the main texture of a `SplineMesh` with a player's walker, a unit of texture for each unit the
/// track goes by in a second.
class SplineMeshUvScroll final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Ref<Tovrask::Player> newPlayer, SplineMesh& splineMesh);

private:
    void OnUpdate() override;

    std::vector<Ref<Engine::Material>> materials;
    Ref<Walker> walker;
    Ref<Tovrask::Player> player;
};

/// Authored data of a spline mesh: the plane that it activates. Nothing reads it.
class KessalySplineMesh final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Transform> activatePlaneObject;
};

} // namespace Vornhalt
