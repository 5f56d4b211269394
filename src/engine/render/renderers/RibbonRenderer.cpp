/*
 * Builds a strip of quads that faces the viewer, anew for each view. `DistinctPoints` refills the
 * shared buffer `points` from the subclass's `ListPoints`, so `WorldBounds` and `Submit` call it
 * before they read that buffer. Each point becomes two vertices, half the width to either side,
 * and neighbouring pairs are joined.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/View.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {
namespace {

constexpr float leastStep = 1e-4f;

float LengthOf(std::span<const glm::vec3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

/// The mean of the directions into and out of a point. The two ends of a closed line get the same.
glm::vec3 DirectionAt(std::span<const glm::vec3> points, int index) {
    const int last = std::ssize(points) - 1;
    const bool isClosed = points.front() == points.back();
    // In a closed line the first and last points coincide, so the neighbour beyond either end is
    // one further in: `last - 1` or 1. An open end is its own neighbour, which leaves only the one
    // real piece to give the direction.
    const glm::vec3& before = points[index > 0 ? index - 1 : isClosed ? last - 1 : index];
    const glm::vec3& after = points[index < last ? index + 1 : isClosed ? 1 : index];
    return Normalized(points[index] - before) + Normalized(after - points[index]);
}

} // namespace

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("widthCurve", widthCurve);
    fields("gradient", gradient);
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds{DistinctPoints().empty() ? glm::vec3(0) : points.front()};
    for (const glm::vec3& point : points)
        bounds.Encapsulate(point);
    // Starts at 1, the factor that applies without a curve.
    float widest = 1;
    for (const Keyframe& key : widthCurve.Keys())
        widest = std::max(widest, key.value);
    bounds.size += widest * std::max(startWidth, endWidth);
    return bounds;
}

void RibbonRenderer::Submit(const View& view, DrawList& list) {
    // Two distinct points are needed for a direction, and they also keep `length` above 0 for the
    // division below.
    if (DistinctPoints().size() < 2 || (startWidth == 0 && endWidth == 0))
        return;
    if (!mesh)
        mesh = CreateAsset<Mesh>(*this);
    MeshData& data = mesh->Edit();
    data.Clear();

    // The last element of a perspective matrix is 0 and that of an orthographic one is 1. In the
    // latter, all lines of sight are parallel.
    const bool isOrthographic = view.projection[3][3] != 0;
    const float length = LengthOf(points);
    float covered = 0;
    glm::vec3 across = view.Up();
    for (int i = 0; i < std::ssize(points); ++i) {
        covered += i > 0 ? glm::distance(points[i - 1], points[i]) : 0;
        const glm::vec3 sight = isOrthographic ? view.Forward() : points[i] - view.position;
        // A piece that points straight at the camera keeps the direction of the one before.
        if (const glm::vec3 side = Normalized(glm::cross(sight, DirectionAt(points, i)));
            side != glm::vec3(0))
            across = side;

        // Points 1 and then 3 units apart get the shares 0, 0.25 and 1.
        const float share = covered / length;
        const glm::vec3 offset = across * WidthAt(share) / 2.f;
        const Color shade = gradient.Evaluate(share);
        const int lower = data.AddVertex(points[i] - offset, {share, 0}, shade);
        const int upper = data.AddVertex(points[i] + offset, {share, 1}, shade);
        if (i > 0)
            data.AddQuad(lower - 2, upper - 2, upper, lower);
    }
    SubmitMesh(*mesh, glm::mat4(1), view, list);
}

const std::vector<glm::vec3>& RibbonRenderer::DistinctPoints() const {
    points.clear();
    ListPoints(points);
    // Each point is compared with the last one kept, so many tiny steps still yield a point once
    // they add up to `leastStep`.
    const auto repeats = std::ranges::unique(
        points, [](const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < leastStep; });
    points.erase(repeats.begin(), repeats.end());
    return points;
}

float RibbonRenderer::WidthAt(float share) const {
    return Lerp(startWidth, endWidth, share) * (widthCurve.Keys().empty() ? 1 : widthCurve.Evaluate(share));
}

} // namespace Engine
