#pragma once

#include "framework/Vocabulary.h"
#include "world/level/StartListener.h"
#include "world/track/meshes/ChunkTobleroneRippleAnimator.h"

namespace Engine {
class Material;
class Mesh;
struct MeshData;
class Renderer;
} // namespace Engine

namespace Vornhalt {

class SplineEditor;

/// The tunnel along a `Spline`: the rings of the chunk tunnel, without its history, and, when asked, whole
/// triangle frames at intervals that show from both sides.
class Toblerone final : public StartListener {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStartGame(Tovrask::GameSession&) override { splineInterval = interval; }
    /// Replaces the mesh of its object. Without a spline it does nothing.
    void CreateMesh();
    /// This tunnel's own copy of its material, which the first call makes and gives to the renderer.
    Ref<Engine::Material> GetClonedMaterial();
    Engine::Renderer& meshRenderer();

    Ref<SplineEditor> feed;
    /// Its vertices, times `size`, outline the cross-section.
    Ref<Engine::Mesh> triangle;
    float borderWidth = 2;
    float size = 3;
    /// The distance between rings, and what it becomes when a game starts.
    float splineInterval = 2;
    float interval = 10;
    /// About how far apart the frames stand.
    float intervalTriangle = 100;
    bool UseTriangles = false;
    /// Cleared when a mesh is built.
    bool ForceUpdate = false;

private:
    void AddFrames(float length, Engine::MeshData& tunnel);

    float switchInterval = 4;
    double lastUpdate = 0;
    double updateAtTime = 0;
    Ref<Engine::Material> material;
    Ref<Engine::Material> _clonedMaterial;
    Ref<Engine::Renderer> _meshRenderer;
};

/// The ripple animator of the chunk tunnel on a `Toblerone`, which plays a sequence of its own for a failed
/// pickup.
class TobleroneRippleAnimator final : public ChunkTobleroneRippleAnimator {
public:
    void Describe(Engine::Fields& fields) override;

private:
    const Sequence& GetMaterialTransitionData(Mode sequenceMode) const override;
    Engine::Material& TargetMaterial() const override;

    Sequence FailedEffects;
};

} // namespace Vornhalt
