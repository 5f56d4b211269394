#pragma once

#include "framework/Vocabulary.h"
#include "world/level/StartListener.h"
#include "world/track/chunks/ISceneEffectConnection.h"

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Vornhalt {

/// Builds a chunk's tunnel, a prism whose three edges are each a pair of crossed ribbons. Its vertices all
/// stay in the cross-section: each carries the pose of its ring, and the shader moves it there. Once its
/// chunk is connected to a player, it turns with that player's lanes.
class ChunkToblerone final : public StartListener, public Effects::ISceneEffectConnection {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces the mesh of its object and the tunnel's history. Outside a chunk it does nothing.
    void CreateMesh();
    /// This tunnel's own copy of its material, which the first call makes and gives to the renderer.
    Ref<Engine::Material> GetClonedMaterial();

    void OnStartGame(Tovrask::GameSession&) override { splineInterval = interval; }
    void Initialize(Tovrask::Player& player) override;

    /// The width of a ribbon.
    float borderWidth = 2;

private:
    /// Its vertices, times `size`, outline the cross-section.
    Ref<Engine::Mesh> triangle;
    float size = 3;
    /// The distance between rings, and what it becomes when a game starts.
    float splineInterval = 2;
    float interval = 10;
    Ref<Engine::Material> material;
    Ref<Engine::Material> clonedMaterial;
};

} // namespace Vornhalt
