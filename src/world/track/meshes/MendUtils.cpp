/*
 * Bends a chunk's road and tunnel along its spline, guided by a history of which vertices belong
 * to which segment. The road's vertices are moved right here, while a tunnel keeps its positions
 * and has a pose written into each ring's texture coordinates and normals. Both get their poses
 * from MeshPose, so they begin alike at the seam. The validity checks look at the history's first
 * segment alone, and the realigning functions do not call them.
 */
#include "world/track/meshes/MendUtils.h"

#include "engine/render/mesh/MeshData.h"
#include "world/track/chunks/ChunkInstance.h"

namespace Vornhalt::Level::MendUtils {
namespace {

void CheckBelongsTo(const ChunkBlueprintMeta& history, const Engine::MeshData& mesh,
                    const ChunkInstance& chunk) {
    // The history's vertex numbers index the mesh's arrays, so this has to run before the first
    // write. A mesh with more vertices than recorded passes.
    if (history.vertexAmount > mesh.VertexCount())
        throw std::invalid_argument("The road or tunnel of " + chunk.Controller().Name() +
                                    " does not fit into one mesh");
}

/// A mesh starts square to its first handle, as the one before it ends, and a hair behind it. Otherwise the
/// curve's own heading, or the rounding of far-off positions, would open a crack at the seam.
ImprovedSplineData MeshPose(float distance, const ImprovedSplineLengthData& lengthData,
                            const ImprovedSpline& spline) {
    // All distances below this, 0 as well as 0.009, get one and the same pose. The first handle is
    // looked up at any distance, so a spline without handles throws.
    constexpr float overlap = 0.01f;
    if (const ImprovedSplineHandle& first = spline.Handles.at(0); distance < overlap)
        return {first.ToChunk({0, 0, -overlap}), first.LocalHandleOrientation};
    return SplineHelpers::GetSplinePositionAndRotationData(distance, lengthData, spline).value();
}

} // namespace

bool IsTobleroneHistoryValid(const ChunkBlueprintMeta& history) {
    return !history.generationSegments.empty() &&
           !history.generationSegments.front().affectedVertices.empty();
}

bool IsRoadHistoryValid(const ChunkBlueprintMeta& history) {
    if (!IsTobleroneHistoryValid(history))
        return false;
    const MetaContainer& first = history.generationSegments.front();
    // With a scale of zero, BendRoadVertex would put all vertices of the piece at its offset.
    return !first.originalPosition.empty() && !first.pointLengths.empty() && first.meshScale != glm::vec3(0);
}

int GetSegmentIndex(const ChunkBlueprintMeta& history, float localEndLength) {
    const auto& segments = history.generationSegments;
    // The comparison is strict: segments at 0, 10 and 20 give 2 for a distance of 10, and 3, which
    // is not a valid index, for 25.
    return std::ranges::find_if(segments,
                                [=](const auto& segment) { return segment.length > localEndLength; }) -
           segments.begin();
}

int GetSegmentIndexFast(const ChunkBlueprintMeta& history, float localEndLength) {
    // This takes the segments as evenly spread. With 10 of them, 0.5 gives floor(4.5) = 4 and 0.02
    // gives floor(-0.3) = -1, so the result needs a range check before it serves as an index.
    return Engine::FloorToInt((localEndLength - SafetyOffsetForSegmentTargeting) *
                              history.generationSegments.size());
}

void PoseRing(const MetaContainer& ring, const ImprovedSplineData& pose, Engine::MeshData& tunnel) {
    // By the arc tangent, which unlike the arc cosine resolves the small angles at a chunk's start.
    const glm::vec3 along(pose.Rotation.x, pose.Rotation.y, pose.Rotation.z);
    // The vector part of a unit quaternion is its axis times the sine of half the angle, and w is
    // the cosine. A quarter turn about y, (0, 0.707, 0, 0.707), gives the angle 1.571 and the
    // normal (0, 1, 0).
    const float sine = glm::length(along);
    const float angle = 2 * std::atan2(sine, pose.Rotation.w);
    for (const int vertex : ring.affectedVertices) {
        tunnel.uvs[0].at(vertex) = {pose.Position.x, pose.Position.y};
        tunnel.uvs[1].at(vertex) = {pose.Position.z, angle};
        // Without a turn there is no axis, and dividing by the sine would give NaN.
        tunnel.normals.at(vertex) = sine > 0 ? along / sine : Engine::Axis::right;
    }
}

RoadVertex BendRoadVertex(const MetaContainer& piece, int vertex, float start, float ratio,
                          const ImprovedSplineLengthData& lengthData, const ImprovedSpline& spline) {
    const glm::vec3 straight = piece.originalPosition[vertex] * piece.meshScale + piece.meshOffset;
    // For a road of 40 in two pieces the step is 20 and the ratio 20 / 16.17368, about 1.237. A
    // vertex at 16.17368 in the first piece then lands at 20, just where the second begins. The
    // clamp keeps overhanging vertices on the curve.
    const float distance = Engine::Clamp(start + straight.z * ratio, 0, lengthData.TotalLength);
    return {MeshPose(distance, lengthData, spline).OffsetPosition(straight), distance};
}

void RealignTobleroneMesh(const ChunkInstance& chunk, const ChunkBlueprintMeta& history,
                          Engine::MeshData& tunnel) {
    CheckBelongsTo(history, tunnel, chunk);
    const ImprovedSplineLengthData& table = chunk.LengthData();
    for (const MetaContainer& ring : history.generationSegments) {
        // The last ring is told by its address, so the loop must go by reference. It is put at the
        // very end whatever length it recorded, so that the tunnel leaves no gap there.
        const bool isLast = &ring == &history.generationSegments.back();
        const float distance = isLast ? table.TotalLength : std::min(ring.length, table.TotalLength);
        PoseRing(ring, MeshPose(distance, table, chunk.Controller().Spline), tunnel);
        for (int i = 0; i < std::ssize(ring.affectedVertices); ++i)
            tunnel.uvs[2].at(ring.affectedVertices[i]) = glm::vec2(i, i % 2);
    }
}

void RealignRoadMesh(const ChunkInstance& chunk, const ChunkBlueprintMeta& history, Engine::MeshData& road) {
    CheckBelongsTo(history, road, chunk);
    const int pieceCount = std::ssize(history.generationSegments);
    for (int index = 0; index < pieceCount; ++index) {
        const MetaContainer& piece = history.generationSegments[index];
        const float step = chunk.LengthData().TotalLength / pieceCount;
        // Entry i of originalPosition belongs to entry i of affectedVertices, so the two lists
        // must be equally long; BendRoadVertex does not check the index.
        for (int i = 0; i < std::ssize(piece.affectedVertices); ++i) {
            const auto [position, distance] = BendRoadVertex(piece, i, step * index, step / roadPieceLength,
                                                             chunk.LengthData(), chunk.Controller().Spline);
            road.positions[piece.affectedVertices[i]] = position;
            road.uvs[1].at(piece.affectedVertices[i]) = {distance, 0};
        }
    }
    // This waits for the last piece, because the normals follow from the moved positions.
    road.RecalculateNormals();
}

void DebugForceVerticesToZero(const ChunkBlueprintMeta& history, int segmentStartIndex, int segmentEndIndex,
                              std::vector<glm::vec3>& vertices) {
    // The end index is exclusive. A segment or vertex out of range throws, with the vertices
    // before it already zeroed.
    for (int segment = segmentStartIndex; segment < segmentEndIndex; ++segment)
        for (const int vertex : history.generationSegments.at(segment).affectedVertices)
            vertices.at(vertex) = glm::vec3(0);
}

} // namespace Vornhalt::Level::MendUtils
