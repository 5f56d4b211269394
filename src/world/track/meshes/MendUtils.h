#pragma once

#include "world/track/meshes/ChunkBlueprintMeta.h"
#include "world/track/spline/ImprovedSpline.h"

namespace Engine {
struct MeshData;
}

namespace Vornhalt::Level {
class ChunkInstance;
}

/// Fits a chunk's road and tunnel to its spline.
namespace Vornhalt::Level::MendUtils {

/// How long a piece of road is before it is stretched.
inline constexpr float roadPieceLength = 16.17368f;
inline constexpr float SafetyOffsetForSegmentTargeting = 0.05f;

bool IsTobleroneHistoryValid(const ChunkBlueprintMeta& history);
bool IsRoadHistoryValid(const ChunkBlueprintMeta& history);

/// The first segment that begins beyond a distance, or else their count.
int GetSegmentIndex(const ChunkBlueprintMeta& history, float localEndLength);
/// An estimate, on the early side, from a distance in 0..1.
int GetSegmentIndexFast(const ChunkBlueprintMeta& history, float localEndLength);

/// Writes a pose into a ring's vertices, for the tunnel's shader to place them by: the position in the
/// first three texture coordinates, the angle in the fourth and the axis as the normal.
void PoseRing(const MetaContainer& ring, const ImprovedSplineData& pose, Engine::MeshData& tunnel);

struct RoadVertex {
    glm::vec3 position;
    /// Along the spline.
    float distance;
};

/// Where a vertex of a piece of road lands when the piece starts at a distance and is stretched by a ratio.
RoadVertex BendRoadVertex(const MetaContainer& piece, int vertex, float start, float ratio,
                          const ImprovedSplineLengthData& lengthData, const ImprovedSpline& spline);

// These make the mesh cover the chunk's spline from end to end. They throw for the history of another mesh.
void RealignTobleroneMesh(const ChunkInstance& chunk, const ChunkBlueprintMeta& history,
                          Engine::MeshData& tunnel);
void RealignRoadMesh(const ChunkInstance& chunk, const ChunkBlueprintMeta& history, Engine::MeshData& road);

/// Collapses a range of segments, to see which they are.
void DebugForceVerticesToZero(const ChunkBlueprintMeta& history, int segmentStartIndex, int segmentEndIndex,
                              std::vector<glm::vec3>& vertices);

} // namespace Vornhalt::Level::MendUtils
