#include "engine/ui/graphics/MeshClipping.h"

#include "engine/render/mesh/MeshData.h"

namespace Engine {
namespace {

/// The vertices of a triangle that has lost up to four corners.
struct Polygon {
    void Add(int vertex) { corners.at(count++) = vertex; }

    std::array<int, 12> corners;
    int count = 0;
};

int AddVertexBetween(MeshData& mesh, int from, int to, float t) {
    const auto extend = [=](auto& values) {
        if (!values.empty())
            values.push_back(LerpUnclamped(values[from], values[to], t));
    };
    extend(mesh.positions);
    extend(mesh.normals);
    extend(mesh.colors);
    std::ranges::for_each(mesh.uvs, extend);
    return mesh.VertexCount() - 1;
}

/// Keeps what is on that side (1 or -1) of a limit along an axis.
Polygon Cut(MeshData& mesh, const Polygon& polygon, int axis, float limit, float side) {
    const auto depth = [&](int vertex) { return (mesh.positions[vertex][axis] - limit) * side; };
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const int from = polygon.corners[i];
        const int to = polygon.corners[(i + 1) % polygon.count];
        if (depth(from) >= 0)
            kept.Add(from);
        // Always from the inner vertex, so that two triangles cut their shared edge at the very same point.
        const auto [outer, inner] = std::ranges::minmax({from, to}, {}, depth);
        if (depth(outer) < 0 && depth(inner) > 0)
            kept.Add(AddVertexBetween(mesh, inner, outer, depth(inner) / (depth(inner) - depth(outer))));
    }
    return kept;
}

} // namespace

void ClipTriangles(MeshData& mesh, int firstIndex, const Rect& rect) {
    std::vector<int>& indices = mesh.indices;
    const int end = std::ssize(indices);
    for (int i = firstIndex; i + 2 < end; i += 3) {
        Polygon polygon{{indices[i], indices[i + 1], indices[i + 2]}, 3};
        for (int axis = 0; axis < 2; ++axis) {
            polygon = Cut(mesh, polygon, axis, rect.Min()[axis], 1);
            polygon = Cut(mesh, polygon, axis, rect.Max()[axis], -1);
        }
        for (int corner = 2; corner < polygon.count; ++corner)
            indices.insert(indices.end(),
                           {polygon.corners[0], polygon.corners[corner - 1], polygon.corners[corner]});
    }
    indices.erase(indices.begin() + firstIndex, indices.begin() + end);
}

} // namespace Engine
