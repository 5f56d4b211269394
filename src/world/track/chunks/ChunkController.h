#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/track/ImprovedLevelFlyArea.h"
#include "world/track/chunks/LevelChunkDefinition.h"
#include "world/track/spline/ImprovedSpline.h"

namespace Vornhalt::Level {

class ChunkSplineGeometry;

/// On the root of a chunk: its name among the chunks, its centre line and its corridor of free flight.
class ChunkController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void InitializeChunk(Ref<ChunkSplineGeometry> chunkGeometry);
    Ref<ChunkSplineGeometry> Geometry() const { return geometry; }

    ImprovedSplineHandle& GetStartSplineHandle() { return Spline.Handles.at(0); }
    ImprovedSplineHandle& GetEndSplineHandle() { return Spline.Handles.at(Spline.Handles.size() - 1); }
    // The world poses of these two.
    ImprovedSplineData GetChunkStartPoint() { return WorldPoseOf(GetStartSplineHandle()); }
    ImprovedSplineData GetChunkEndPoint() { return WorldPoseOf(GetEndSplineHandle()); }

    ImprovedSplineLengthData GetChunkLocalSplineLength() const { return Spline.GetSplineLength(); }
    ImprovedSplineData ToWorld(const ImprovedSplineData& localPose) const;
    /// Where the corridor is at a place on the spline.
    ImprovedLevelFlyAreaData FlyAreaAt(SplinePlace place) const;

    std::optional<ImprovedSplineData> GetSplineLocalPositionAndRotationAtNormalizedTime(float t) const;
    /// Throws where the spline has no pose.
    ImprovedSplineData GetSplineWorldPositionAndRotationAtNormalizedTime(float t) const;

    // These keep the four fields that show where on a track it is.
    void ActivateChunk(float inheritedLength, float chunkLength, int chunkIndex);
    void DeactivateChunk();

    ImprovedSpline Spline;
    /// One for each handle.
    std::vector<ImprovedLevelFlyArea> FlyAreas;
    ChunkID ChunkHashID;

    bool IsActiveInRuntime = false;
    float StartLength = 0;
    float EndLength = 0;
    int RuntimeChunkIndex = -1;

private:
    void OnLoaded() override;
    ImprovedSplineData WorldPoseOf(const ImprovedSplineHandle& handle) const;

    Ref<ChunkSplineGeometry> geometry;
};

/// Sampling a chunk that is on no track, for diagnostics.
namespace ChunkControllerDebug {

/// A world pose; none on the chunk's last unit and beyond.
std::optional<ImprovedSplineData>
GetSplinePositionAndRotationData(const ChunkController& controller, float distance,
                                 const ImprovedSplineLengthData& lengthData);
/// The world position at a Bezier parameter of one interval; beyond 0..1 the curve is carried on.
glm::vec3 GetForwardPosition(const ChunkController& controller, const ImprovedSplineLengthData& lengthData,
                             float forwardDelta, int selectedIntervalIndex);

} // namespace ChunkControllerDebug

} // namespace Vornhalt::Level
