#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Vornhalt::Level {

struct ImprovedSplineLengthData;

/// The corners of the tunnel's cross-section.
struct TriangleMeasurement {
    glm::vec3 top{0};
    glm::vec3 left{0};
    glm::vec3 right{0};
};

/// One step in the making of a mesh: a ring of the tunnel or a piece of the road.
struct MetaContainer {
    /// The vertices that it made.
    std::vector<int> affectedVertices;
    /// The distance along the spline of the first of them.
    float length = 0;

    // Of the road only: for each vertex, its distance and where it was in the piece, and how that was placed.
    std::vector<float> pointLengths;
    std::vector<glm::vec3> originalPosition;
    glm::vec3 meshScale{0};
    glm::vec3 meshOffset{0};
    float meshScaleRatio = 0;
};

/// How one of a chunk's meshes was made, so that it can be fitted to the spline again after welding.
struct ChunkBlueprintMeta {
    int vertexAmount = 0;
    std::vector<MetaContainer> generationSegments;
    /// Where the handles are along the chunk, in 0..1.
    std::vector<float> localNormalizedLengths;
    TriangleMeasurement triangle;

    /// Appends to `localNormalizedLengths`.
    void GetLocalNormalizedLengths(const ImprovedSplineLengthData& splineLengthData);
    /// Records a step that makes the mesh's next vertices.
    MetaContainer& AddSegment(int vertexCount);
};

} // namespace Vornhalt::Level
