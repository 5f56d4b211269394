#pragma once

#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/ModeType.h"
#include "world/track/meshes/ChunkBlueprintMeta.h"

namespace Engine {
class Mesh;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {
class ChunkRoadTransition;
class ChunkSplineMesh;
class ChunkToblerone;
class ChunkTobleroneRippleAnimator;
} // namespace Vornhalt

namespace Vornhalt::Level {

/// On the root of a chunk: makes its road and tunnel, shows the one that the way of steering needs, and
/// switches its scenery, the child "Art".
class ChunkSplineGeometry final : public PVBehaviour {
public:
    /// Builds both meshes along the spline, with their histories. The chunk need not be active.
    Routine GenerateMeshes();
    void StartMeshGeneration() { StartRoutine(GenerateMeshes()); }
    /// For a fresh copy: gives it meshes of its own, and its source's histories.
    void CloneData(const ChunkSplineGeometry& source);

    /// When the chunk becomes part of a track, starting at that distance.
    void Setup(float inheritedLength, bool isRenderingChunks);
    /// Of the whole chunk, now and at every later `Setup`.
    void SetLayer(int entityLayer);
    void ResetToblerone();
    void UpdateRoad(Tovrask::Player& player);
    void ChangeSteerMode(SteerMode steerMode);
    void PlayTobleroneOutro();
    /// Shows or hides the scenery.
    void RenderChunkSettings(bool isRenderingChunks);

    // This chunk's own, to be changed.
    Engine::Mesh& TobleroneMesh();
    Engine::Mesh& RoadMesh();

    float BorderWidth();
    /// Throws when there is none.
    ChunkTobleroneRippleAnimator& TobleroneRipple();

    // Never changed once they are made, so all copies of a chunk share them.
    std::shared_ptr<const ChunkBlueprintMeta> tobleroneHistory = std::make_shared<ChunkBlueprintMeta>();
    std::shared_ptr<const ChunkBlueprintMeta> roadHistory = tobleroneHistory;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    // Meshes are made and mended before the chunk is first active, and so before it is validated.
    ChunkToblerone& Toblerone();
    ChunkSplineMesh& SplineRoad();
    Ref<Engine::SceneObject> GetArtSceneObject();

    Ref<ChunkSplineMesh> splineRoad;
    Ref<ChunkToblerone> toblerone;
    Ref<ChunkTobleroneRippleAnimator> tobleroneRippler;
    Ref<ChunkRoadTransition> roadTransition;
    Ref<Engine::SceneObject> artSceneObject;
    std::optional<int> layer;
    SteerMode currentSteerMode = SteerMode::Roll;
};

} // namespace Vornhalt::Level
