/*
 * Builds a tunnel's mesh ring by ring: the corners of an outline give a cross-section, which is
 * appended once for each distance along the track and joined to the ring before. CrossSection, the
 * joining indices and SplitIntoParts all rely on one order of the 12 vertices, so a change to one
 * concerns the others. Splitting comes last, since a ring added later would put its triangles
 * behind the sorted parts.
 */
#include "world/track/meshes/TobleroneShape.h"

#include "engine/render/mesh/Mesh.h"

#include <stdexcept>

namespace Vornhalt::Level::TobleroneShape {
namespace {

/// The triangles that join a ring to the one before, whose vertices count from -12.
constexpr int joiningIndices[] = {1, 0, -12, -12, -11, 1, 2, 3, -10, 3, -9, -10, 5,  4,  -8, 5,  -8, -7,
                                  7, 6, -6,  -6,  -5,  7, 8, 9, -4,  9, -3, -4,  11, 10, -2, 11, -2, -1};

/// Of a ring's joining indices: the rails', then each face's.
constexpr int railIndices = 18;
constexpr int faceIndices = 6;
// The table and the split have to agree: 18 + 3 * 6 = 36 indices for each join.
static_assert(railIndices + (partCount - 1) * faceIndices == std::size(joiningIndices));

} // namespace

TriangleMeasurement Measure(const Engine::Mesh& outline, float size) {
    TriangleMeasurement corners;
    for (const glm::vec3& vertex : outline.Data().positions) {
        const glm::vec3 point = vertex * size;
        // Of equally far vertices the first one stays, as the comparisons are strict.
        if (point.y > corners.top.y)
            corners.top = point;
        if (point.x < corners.left.x)
            corners.left = point;
        if (point.x > corners.right.x)
            corners.right = point;
    }
    return corners;
}

Ring CrossSection(const TriangleMeasurement& corners, float halfWidth) {
    const auto [top, left, right] = corners;
    const glm::vec3 outTop = Engine::Axis::up * halfWidth;
    // Outwards means from the middle of the opposite side through the corner.
    const glm::vec3 outLeft = Engine::Normalized(left - (top + right) / 2.f) * halfWidth;
    const glm::vec3 outRight = Engine::Normalized(right - (top + left) / 2.f) * halfWidth;
    // This is perpendicular to the outward direction, within the cross-section and equally long,
    // so a ribbon is twice halfWidth wide with its corner in the middle.
    const auto across = [](glm::vec3 out) { return glm::cross(out, Engine::Axis::forward); };
    return {
        top - across(outTop),     top + across(outTop),     left + across(outLeft), left - across(outLeft),
        right + across(outRight), right - across(outRight), top - outTop,           top + outTop,
        left + outLeft,           left - outLeft,           right + outRight,       right - outRight};
}

std::vector<float> RingDistances(float length, float interval) {
    // Put this way round, the test refuses NaN too. An interval of 0 would keep the loop below
    // from ending.
    if (!(interval > 0))
        throw std::invalid_argument("The rings of a tunnel need an interval above 0");
    std::vector<float> distances;
    // A length of 10 with an interval of 3 gives 0, 3, 6 and 10, as a ring at 9 would be too close
    // to the end. A length below the interval gives the end alone.
    for (float distance = 0; distance + interval <= length; distance += interval)
        distances.push_back(distance);
    distances.push_back(length);
    return distances;
}

void AddRing(const Ring& ring, Engine::MeshData& tunnel) {
    // This is read before the vertices go in. For the second ring it is 12, so the joining index
    // -12 means vertex 0.
    const int first = tunnel.VertexCount();
    for (int i = 0; i < ringSize; ++i) {
        tunnel.positions.push_back(ring[i]);
        // The zeros keep these channels as long as the positions, since MendUtils::PoseRing later
        // writes to them by vertex number.
        tunnel.normals.emplace_back(0);
        tunnel.uvs[0].emplace_back(0);
        tunnel.uvs[1].emplace_back(0);
        tunnel.uvs[2].emplace_back(i % (ringSize / 2), i % 2);
    }
    if (first > 0)
        for (const int index : joiningIndices)
            tunnel.indices.push_back(first + index);
}

void SplitIntoParts(Engine::MeshData& tunnel) {
    const std::ptrdiff_t ringIndices = std::ssize(joiningIndices);
    if (!tunnel.subMeshStarts.empty() || std::ssize(tunnel.indices) % ringIndices != 0)
        throw std::invalid_argument("Only a tunnel's rings can be split into its parts");
    std::vector<int> sorted;
    sorted.reserve(tunnel.indices.size());
    for (int part = 0; part < partCount; ++part) {
        // The first part's start at 0 is left out. Two joins, or 72 indices, give the starts 36,
        // 48 and 60.
        if (part > 0)
            tunnel.subMeshStarts.push_back(static_cast<int>(sorted.size()));
        const int start = part == 0 ? 0 : railIndices + (part - 1) * faceIndices;
        const int count = part == 0 ? railIndices : faceIndices;
        for (auto ring = tunnel.indices.begin(); ring != tunnel.indices.end(); ring += ringIndices)
            sorted.insert(sorted.end(), ring + start, ring + start + count);
    }
    tunnel.indices = std::move(sorted);
}

} // namespace Vornhalt::Level::TobleroneShape
