/*
 * Generates the vertices and triangles of basic shapes, with fronts that run clockwise. `Grid` and
 * `Lathe` add vertices in rows and join each row to the one before; `Box` places six grids.
 * `Extrusion` brings its outline into clockwise order, cuts it into triangles for the caps, adds
 * the sides and facets the result. Counts must be above 0 where they divide, which is left to the
 * caller.
 */
#include "engine/render/mesh/Shapes.h"

#include "engine/math/Rotation.h"

#include <numeric>
#include <stdexcept>

namespace Engine::Shapes {
namespace {

/// Above 0 where the way from a over b to c turns clockwise.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) gives 1. It is 0 for points in
    // a line.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

std::vector<glm::vec2> Clockwise(std::span<const glm::vec2> outline) {
    float area = 0;
    // Signed triangles from the first point add up to twice the area, for concave outlines too, as
    // the excess cancels out. The square (0, 0), (1, 0), (1, 1), (0, 1) gives -2 and is reversed.
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    std::vector<glm::vec2> points(outline.begin(), outline.end());
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

/// Fills a clockwise outline by cutting off one corner after another.
std::vector<int> Triangulate(std::span<const glm::vec2> points) {
    // The points still on the outline. Each cut removes one, so 5 points give 3 triangles.
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const std::array corners{left[at], left[tip], left[(at + 2) % left.size()]};
        const glm::vec2 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
        const auto isInside = [&](int index) {
            const glm::vec2& p = points[index];
            // Points at the place of a corner do not count, but others on an edge do.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // A corner in a straight line is cut off as well, as a triangle without area; kept, it
        // could never turn clockwise.
        if (Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside))) {
            triangles.insert(triangles.end(), corners.begin(), corners.end());
            left.erase(left.begin() + tip);
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::invalid_argument("The outline crosses itself");
        }
    }
    return triangles;
}

/// Joins vertices that were added row by row, upwards, each row from left to right as seen from the front.
void JoinRows(MeshData& mesh, int row, int columns) {
    const int stride = columns + 1;
    // With 2 columns a row has 3 vertices, and the first quad is 0, 3, 4, 1: up the left side,
    // across and down the right.
    for (int corner = row * stride; corner < row * stride + columns; ++corner)
        mesh.AddQuad(corner, corner + stride, corner + stride + 1, corner + 1);
}

} // namespace

MeshData Grid(glm::vec2 size, glm::ivec2 cells) {
    MeshData mesh;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(cells);
            mesh.AddVertex({(uv - 0.5f) * size, 0}, uv, Color::white);
        }
        if (row > 0)
            JoinRows(mesh, row - 1, cells.x);
    }
    mesh.normals.assign(mesh.positions.size(), -Axis::forward);
    return mesh;
}

MeshData Box(glm::vec3 size) {
    const MeshData side = Grid({1, 1});
    // Applied after each side is in its place on the unit cube, so that the size follows the axes
    // of the box and not those of the turned side.
    const glm::mat4 scaling = ComposeMatrix(glm::vec3(0), noRotation, size);
    MeshData mesh;
    for (const glm::vec2& angles : {glm::vec2(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {-90, 0}}) {
        const glm::quat rotation = FromEuler({angles, 0});
        // A side faces backwards and is pushed half a unit that way. The sides share no vertices,
        // 24 in all, so the edges stay hard.
        mesh.Append(side, side.All(), scaling * ComposeMatrix(rotation * Axis::forward * -0.5f, rotation));
    }
    return mesh;
}

MeshData Lathe(std::span<const glm::vec2> profile, int segments, float arcDegrees) {
    MeshData mesh;
    const int last = std::ssize(profile) - 1;
    // In a closed profile the last point repeats the first, so the neighbours beyond either end
    // are found one step further in. Both ends then get the same normal and the seam does not
    // show.
    const bool isClosed = last > 1 && glm::distance(profile.front(), profile.back()) < 1e-5f;
    for (int row = 0; row <= last; ++row) {
        const glm::vec2& point = profile[row];
        const glm::vec2& before = profile[row > 0 ? row - 1 : isClosed ? last - 1 : row];
        const glm::vec2& after = profile[row < last ? row + 1 : isClosed ? 1 : row];
        // The mean direction of the profile on both sides of the point. A doubled point or an open
        // end has a zero step on one side, which must add nothing.
        const glm::vec2 along = Normalized(Normalized(point - before) + Normalized(after - point));
        // One vertex more than segments: at a full turn the last stands where the first does, but
        // with u = 1 instead of 0.
        for (int column = 0; column <= segments; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(segments, last);
            const float angle = uv.x * arcDegrees * radiansPerDegree;
            const glm::vec3 outwards(std::cos(angle), 0, std::sin(angle));
            mesh.AddVertex(outwards * point.x + Axis::up * point.y, uv, Color::white);
            // The profile's direction turned by a right angle: a profile that runs upwards faces
            // outwards, one that runs inwards faces up.
            mesh.normals.push_back(outwards * along.y - Axis::up * along.x);
        }
        // Between doubled points there is no surface, only a break in the normals.
        if (row > 0 && point != before)
            JoinRows(mesh, row - 1, segments);
    }
    return mesh;
}

MeshData Extrusion(std::span<const glm::vec2> outline, float depth, glm::vec2 taper) {
    const std::vector<glm::vec2> points = Clockwise(outline);
    const int count = std::ssize(points);
    MeshData mesh;
    for (const glm::vec2& point : points)
        mesh.AddVertex({point, -depth / 2}, point + 0.5f, Color::white);
    for (const glm::vec2& point : points)
        mesh.AddVertex({point * taper, depth / 2}, point + 0.5f, Color::white);

    const std::vector<int> cap = Triangulate(points);
    // The front ring is 0 to count - 1 and the back ring follows it, so the back of point i is
    // count + i.
    mesh.indices = cap;
    if (depth != 0) {
        // Read backwards, each triangle runs the other way round and faces the back. At depth 0
        // only the front is kept, and `Facet` drops the unused back vertices.
        for (auto index = cap.rbegin(); index != cap.rend(); ++index)
            mesh.indices.push_back(count + *index);
        for (int i = 0; i < count; ++i)
            mesh.AddQuad(i, count + i, count + (i + 1) % count, (i + 1) % count);
    }
    mesh.Facet();
    return mesh;
}

} // namespace Engine::Shapes
