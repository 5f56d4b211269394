#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <vector>

namespace Engine {

/// A run of a mesh's indices.
struct IndexRange {
    int first = 0;
    int count = 0;

    bool operator==(const IndexRange&) const = default;
};

enum class Topology { Triangles, Lines };

/// Vertices and the triangles between them, which face the side from which they run clockwise. Each list of
/// vertex values is either empty or as long as `positions`.
struct MeshData {
    static constexpr int uvChannelCount = 3;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::array<std::vector<glm::vec2>, uvChannelCount> uvs;
    std::vector<int> indices;
    /// Where in `indices` each sub-mesh after the first begins.
    std::vector<int> subMeshStarts;
    Topology topology = Topology::Triangles;

    int VertexCount() const { return std::ssize(positions); }
    int SubMeshCount() const { return std::ssize(subMeshStarts) + 1; }
    /// Throws `std::out_of_range`.
    IndexRange SubMesh(int index) const;
    IndexRange All() const { return {0, static_cast<int>(indices.size())}; }

    /// Empties it but keeps its memory, for a mesh that is rebuilt in every frame.
    void Clear();
    /// Gives the new vertex's index.
    int AddVertex(glm::vec3 position, glm::vec2 uv, Color color);
    /// Two triangles between four vertices in clockwise order.
    void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, c, d, a}); }
    /// Four vertices at z = 0 and their triangles, facing a camera that looks along z.
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// The indices added from now on belong to another sub-mesh.
    void BeginSubMesh() { subMeshStarts.push_back(std::ssize(indices)); }

    /// Adds all of another mesh's vertices in their order, transformed, and a range of its triangles. Values
    /// that only one of the two has are filled in for the other.
    void Append(const MeshData& other, IndexRange range, const glm::mat4& transform);

    /// Gives each vertex the mean direction of its triangles.
    void RecalculateNormals();
    /// Gives each triangle vertices of its own, with its own direction as their normal.
    void Facet();
    Bounds MeasureBounds() const;

    /// Throws `std::invalid_argument` for a list of the wrong length or an index without a vertex.
    void Validate() const;
};

} // namespace Engine
