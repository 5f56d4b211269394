/*
 * Records how a mesh was generated: where the spline's handles lie, and which vertices each step
 * made.
 */
#include "world/track/meshes/ChunkBlueprintMeta.h"

#include "world/track/spline/ImprovedSplineLengthData.h"

namespace Vornhalt::Level {

void ChunkBlueprintMeta::GetLocalNormalizedLengths(const ImprovedSplineLengthData& splineLengthData) {
    // The leading 0 gives n intervals n + 1 entries.
    localNormalizedLengths.push_back(0);
    for (const ImprovedSplineIntervals& interval : splineLengthData.Intervals)
        localNormalizedLengths.push_back(interval.EndLength / splineLengthData.TotalLength);
}

// The reference holds only until the next call, which may move the vector's elements. After 4
// vertices, a step of 3 gets indices 4, 5 and 6.
MetaContainer& ChunkBlueprintMeta::AddSegment(int vertexCount) {
    MetaContainer& segment = generationSegments.emplace_back();
    for (int i = 0; i < vertexCount; ++i)
        segment.affectedVertices.push_back(vertexAmount++);
    return segment;
}

} // namespace Vornhalt::Level
