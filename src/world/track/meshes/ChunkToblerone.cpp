#include "world/track/meshes/ChunkToblerone.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "gameplay/player/Player.h"
#include "world/track/chunks/ChunkController.h"
#include "world/track/meshes/ChunkSplineGeometry.h"
#include "world/track/meshes/MendUtils.h"

namespace Vornhalt {
namespace {

constexpr int ringSize = 12;
using Ring = std::array<glm::vec3, ringSize>;

/// The triangles that join a ring to the one before, whose vertices count from -12.
constexpr int joiningIndices[] = {1, 0, -12, -12, -11, 1, 2, 3, -10, 3, -9, -10, 5,  4,  -8, 5,  -8, -7,
                                  7, 6, -6,  -6,  -5,  7, 8, 9, -4,  9, -3, -4,  11, 10, -2, 11, -2, -1};

/// Around any chunk, since only the shader knows where the vertices are.
const Engine::Bounds tunnelBounds{glm::vec3(0), glm::vec3(4096)};

struct Statics {
    int cloneIndex = 0;
};

Level::TriangleMeasurement Measure(const Engine::Mesh& outline, float size) {
    Level::TriangleMeasurement corners;
    for (const glm::vec3& vertex : outline.Data().positions) {
        const glm::vec3 point = vertex * size;
        if (point.y > corners.top.y)
            corners.top = point;
        if (point.x < corners.left.x)
            corners.left = point;
        if (point.x > corners.right.x)
            corners.right = point;
    }
    return corners;
}

/// The ends of three ribbons that lie across the corners, then of three that point out through them.
Ring CrossSection(const Level::TriangleMeasurement& corners, float halfWidth) {
    const auto [top, left, right] = corners;
    const glm::vec3 outTop = Engine::Axis::up * halfWidth;
    const glm::vec3 outLeft = Engine::Normalized(left - (top + right) / 2.f) * halfWidth;
    const glm::vec3 outRight = Engine::Normalized(right - (top + left) / 2.f) * halfWidth;
    const auto across = [](glm::vec3 out) { return glm::cross(out, Engine::Axis::forward); };
    return {
        top - across(outTop),     top + across(outTop),     left + across(outLeft), left - across(outLeft),
        right + across(outRight), right - across(outRight), top - outTop,           top + outTop,
        left + outLeft,           left - outLeft,           right + outRight,       right - outRight};
}

/// Every `interval`, but the last is at the end and at least that far from the one before.
std::vector<float> RingDistances(float length, float interval) {
    if (!(interval > 0))
        throw std::invalid_argument("The rings of a tunnel need an interval above 0");
    std::vector<float> distances;
    for (float distance = 0; distance + interval <= length; distance += interval)
        distances.push_back(distance);
    distances.push_back(length);
    return distances;
}

/// Without its pose.
void AddRing(const Ring& ring, Engine::MeshData& tunnel) {
    const int first = tunnel.VertexCount();
    for (int i = 0; i < ringSize; ++i) {
        tunnel.positions.push_back(ring[i]);
        tunnel.normals.emplace_back(0);
        tunnel.uvs[0].emplace_back(0);
        tunnel.uvs[1].emplace_back(0);
        tunnel.uvs[2].emplace_back(i % (ringSize / 2), i % 2);
    }
    if (first > 0)
        for (const int index : joiningIndices)
            tunnel.indices.push_back(first + index);
}

} // namespace

ENGINE_REGISTER(ChunkToblerone);

void ChunkToblerone::Describe(Engine::Fields& fields) {
    fields("triangle", triangle);
    fields("size", size);
    fields("borderWidth", borderWidth);
    fields("splineInterval", splineInterval);
    fields("interval", interval);
    fields("material", material);
}

void ChunkToblerone::CreateMesh() {
    const auto controller = Owner().GetComponentInParent<Level::ChunkController>();
    if (!controller)
        return;
    Engine::Log::Info("Create Mesh for toblerone!");
    const Level::ImprovedSplineLengthData lengthData = controller->GetChunkLocalSplineLength();
    const auto history = std::make_shared<Level::ChunkBlueprintMeta>();
    history->triangle = Measure(*triangle, size);
    history->GetLocalNormalizedLengths(lengthData);

    Engine::MeshData tunnel;
    const Ring crossSection = CrossSection(history->triangle, borderWidth / 2);
    for (const float distance : RingDistances(lengthData.TotalLength, splineInterval)) {
        AddRing(crossSection, tunnel);
        Level::MetaContainer& ring = history->AddSegment(ringSize);
        ring.length = distance;
        const auto pose =
            Level::SplineHelpers::GetSplinePositionAndRotationData(distance, lengthData, controller->Spline);
        Level::MendUtils::PoseRing(ring, *pose, tunnel);
    }
    controller->Geometry()->tobleroneHistory = history;

    Engine::Mesh& mesh = Owner().GetComponent<Engine::MeshFilter>()->OwnMesh();
    mesh.Edit() = std::move(tunnel);
    mesh.SetBounds(tunnelBounds);
    Owner().GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(clonedMaterial ? clonedMaterial
                                                                                   : material);
    Engine::Log::Info("toblerone done!");
}

Ref<Engine::Material> ChunkToblerone::GetClonedMaterial() {
    if (!clonedMaterial) {
        Engine::MeshRenderer& renderer = *Owner().GetComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(material);
        clonedMaterial = renderer.OwnMaterial();
        clonedMaterial->SetName(fmt::format("Tunnel {}", Engine::Global<Statics>().cloneIndex++));
    }
    return clonedMaterial;
}

void ChunkToblerone::Initialize(Tovrask::Player& player) {
    player.RegisterMaterialForRotation(GetClonedMaterial());
}

} // namespace Vornhalt
