#pragma once

#include "world/track/chunks/ChunkController.h"

#include <memory>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt::Level {

/// One copy of a chunk, on a player's track or in the pool. While it is not active it rests at the origin.
class ChunkInstance {
public:
    ChunkInstance(Ref<Engine::SceneObject> object, Ref<ChunkController> controller,
                  Ref<ChunkSplineGeometry> geometry);

    /// Tests false once it has been destroyed, by itself or with its scene.
    Ref<Engine::SceneObject> SceneObject() const { return go; }
    ChunkController& Controller() const { return *controller; }
    ChunkSplineGeometry& Geometry() const;
    const ImprovedSplineLengthData& LengthData() const { return lengthData; }

    bool IsActive() const { return controller->IsActiveInRuntime; }
    /// The track's distances at its start and its end.
    float InheritedLength() const { return inheritedLength; }
    float ChunkTotalLength() const { return inheritedLength + lengthData.TotalLength; }

    /// A copy in the active scene, with a spline and meshes of its own.
    std::shared_ptr<ChunkInstance> Clone() const;
    void Destroy();

    /// Lays the tangents on both sides of the seam along the track, so that it has no kink.
    void WeldSplineConnection(ChunkInstance& nextInstance);
    /// Has the next chunk's corridor start as this one's ends.
    void WeldFreeFlyConnection(ChunkInstance& nextInstance);
    void ComputeSplineLength() { lengthData = controller->GetChunkLocalSplineLength(); }
    /// Fits road and tunnel to the spline as it is after welding and measuring.
    void MendGeometry();

    /// Switches it on as the stretch of track from that distance on.
    void ActivateChunk(float startDistance, int chunkIndex);
    void SetupGeometry();
    /// Moves it so that its first handle lies on the other's last.
    void AttachTo(const ChunkInstance& previousInstance);
    void DeactivateChunk();

    /// Puts it on the player's layer, and tells its scene effects whose they are.
    void DoConnections(Tovrask::Player& player);
    void Update(Tovrask::Player& player);

    // By the track's distance, in the world. Beyond its end they ask the next chunk, if there is one. They
    // throw before its start; and the poses, without a next chunk, where it cannot look ahead.
    std::optional<ImprovedSplineData>
    GetSplinePositionAndRotationData(float distance, const ChunkInstance* nextInstance) const;
    std::optional<ImprovedSplineData> GetFreeFlyPositionAndRotation(float distance,
                                                                    const ChunkInstance* nextInstance) const;
    ImprovedLevelFlyAreaData GetFlyAreaData(float distance, const ChunkInstance* nextInstance) const;

    /// Whether the point that a pose at this distance faces is still on this chunk.
    bool CanLookAhead(float distance) const;

    /// It goes back to the pool when its track ends, instead of being destroyed.
    bool AllowReuse = false;
    /// Whether its scenery is shown, from its next activation on.
    bool isRenderingGraphics = false;

private:
    /// Rounding never takes it beyond the end.
    float LocalDistance(float distance) const;
    /// In this chunk's frame, where floats are fine enough for a steady heading however far the track goes.
    glm::vec3 GetPositionAhead(float distance, const ChunkInstance* nextInstance) const;

    Ref<Engine::SceneObject> go;
    Ref<ChunkController> controller;
    Ref<ChunkSplineGeometry> geometry;
    ImprovedSplineLengthData lengthData;
    float inheritedLength = 0;
};

} // namespace Vornhalt::Level
