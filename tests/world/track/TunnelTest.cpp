/*
 * Checks that a tunnel mesh can be cut into its rails and faces and drawn part by part without a
 * visible change. A straight tunnel is built directly from the cross-section, so no track is
 * needed. The tests look at the split indices, then at the pass chosen for a face at a given turn,
 * and finally compare pictures of the whole and the split tunnel. The same mesh data feeds both
 * sides of each comparison.
 */
#include "engine/content/Assets.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "world/track/meshes/TobleroneShape.h"
#include "world/track/meshes/TunnelRenderer.h"

#include <algorithm>
#include <set>

namespace Vornhalt {
namespace {

using namespace Level::TobleroneShape;

/// A straight tunnel from z = 0 on, with each ring posed as a chunk poses it.
Engine::MeshData StraightTunnel(int rings) {
    const Ring crossSection =
        CrossSection(Measure(*Engine::Assets::Find<Engine::Mesh>("track/Tunnel#Outline"), 7), 0.15f);
    Engine::MeshData tunnel;
    for (int ring = 0; ring < rings; ++ring) {
        AddRing(crossSection, tunnel);
        for (int i = 0; i < ringSize; ++i) {
            // AddRing appends ringSize vertices at a time, so those of a ring start at ring *
            // ringSize.
            const int vertex = ring * ringSize + i;
            // The rings stand 8 units apart, and the distance is stored in this channel: ring 2
            // has 16 at all its vertices.
            tunnel.uvs[1][vertex] = {8.f * ring, 0};
            // All vertices of a ring get the same axis, so this channel describes the pose of the
            // ring and not the direction of a surface.
            tunnel.normals[vertex] = Engine::Axis::right;
            tunnel.uvs[2][vertex] = glm::vec2(i, i % 2);
        }
    }
    return tunnel;
}

// A multiset ignores the order of the triangles but keeps duplicates and the order of corners
// within each one. Moving triangles between parts therefore compares equal, while losing, doubling
// or flipping one does not. The count has to be a multiple of three.
std::multiset<std::array<int, 3>> Triangles(const Engine::MeshData& mesh, Engine::IndexRange range) {
    std::multiset<std::array<int, 3>> triangles;
    for (int i = range.first; i < range.first + range.count; i += 3)
        triangles.insert({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    return triangles;
}

class Tunnel : public Testing::EngineTest {};

TEST_F(Tunnel, SplitsIntoItsRailsAndEachFaceKeepingEveryTriangle) {
    const Engine::MeshData whole = StraightTunnel(3);
    // SplitIntoParts works in place, so the whole mesh is kept for comparison.
    Engine::MeshData parts = whole;
    SplitIntoParts(parts);
    ASSERT_EQ(parts.SubMeshCount(), partCount);
    EXPECT_EQ(Triangles(parts, parts.All()), Triangles(whole, whole.All()));
    for (int part = 0; part < partCount; ++part) {
        const Engine::IndexRange range = parts.SubMesh(part);
        // Three rings leave two spans between them. Each span has 18 rail indices, or six
        // triangles, and 6 indices for each face, or two triangles.
        EXPECT_EQ(range.count, part == 0 ? 2 * 18 : 2 * 6) << part;
        // The rails are the first six vertices of a ring, each face two of the other six.
        std::set<int> corners;
        // Taking the index modulo ringSize gives the place within a ring. For part 1 the places 6
        // and 7 both give 3, which is part + 2; for the rails the places 0 to 5 all give 0.
        for (int i = range.first; i < range.first + range.count; ++i)
            corners.insert(parts.indices[i] % ringSize / (part == 0 ? ringSize / 2 : 2));
        EXPECT_EQ(corners, (std::set{part == 0 ? 0 : part + 2})) << part;
    }

    // A mesh that is already split is refused, and so is one that lacks a triangle.
    EXPECT_THROW(SplitIntoParts(parts), std::invalid_argument);
    Engine::MeshData other = whole;
    other.indices.resize(other.indices.size() - 3);
    EXPECT_THROW(SplitIntoParts(other), std::invalid_argument);
}

TEST_F(Tunnel, AFaceIsDrawnWithWhatItShowsAtTheTurn) {
    const glm::vec2 top(0, 1), left(-0.866f, -0.5f), right(0.866f, -0.5f);
    // A third of a full turn in radians, which carries each corner of the outline to the place of
    // the next.
    constexpr float third = 2.0943951f;
    // A face is down when the turn brings its corner to where left is at rest: top turned by a
    // third, or right turned back by one. Around that place there is some tolerance, so left is
    // still FaceDown at 0.3 but Any at 0.4. The last case shows that the length of the corner
    // vector does not matter.
    const struct {
        glm::vec2 corner;
        float turn;
        TunnelPass pass;
    } cases[] = {{left, 0, TunnelPass::FaceDown},
                 {top, 0, TunnelPass::FaceUp},
                 {right, 0, TunnelPass::FaceUp},
                 {top, third, TunnelPass::FaceDown},
                 {right, -third, TunnelPass::FaceDown},
                 {left, 0.3f, TunnelPass::FaceDown},
                 {left, 0.4f, TunnelPass::Any},
                 {top, 0.5f * third, TunnelPass::Any},
                 {right, 0.5f * third, TunnelPass::FaceUp},
                 {right * 7.f, 0, TunnelPass::FaceUp}};
    for (const auto& [corner, turn, pass] : cases)
        EXPECT_EQ(FacePass(corner, turn), pass) << corner.x << " " << corner.y << " at " << turn;
}

TEST_F(Tunnel, LooksTheSameDrawnInPartsAsWhole) {
    host.screen.size = {160, 90};
    LoadObjects(
        R"(<Object position="0 0.5 -4"><Camera backgroundColor="#204" clearFlags="Color"/></Object>)");
    // The turn is changed below, so the test works on a copy and leaves the shared asset as it
    // was.
    const Engine::Ref<Engine::Material> material =
        Engine::Assets::Find<Engine::Material>("track/Tunnel#Resting")->Copy(*LoadObjects("<Object/>"));
    const auto tunnel = [&](bool isSplit) {
        Engine::MeshData data = StraightTunnel(12);
        if (isSplit)
            SplitIntoParts(data);
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Tunnel");
        Engine::Mesh& mesh = object->AddComponent<Engine::MeshFilter>()->OwnMesh();
        mesh.Edit() = std::move(data);
        // The distance along the tunnel is kept in a uv channel, so the bounds are given here
        // instead of being taken from the positions.
        mesh.SetBounds(tunnelBounds);
        // The cast gives both branches of the conditional the common base class.
        Engine::Renderer& renderer =
            isSplit ? static_cast<Engine::Renderer&>(*object->AddComponent<TunnelRenderer>())
                    : *object->AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(material);
        renderer.color = Engine::Color(0.6f, 0.55f, 1);
        return object;
    };
    const Engine::Ref<Engine::SceneObject> whole = tunnel(false), parts = tunnel(true);
    whole->SetActive(false);
    parts->SetActive(false);
    // Taken with both tunnels off, so that the comparison below cannot pass just because neither
    // was drawn.
    const Engine::Picture empty = Testing::TakePicture();

    // 0.35 lies close to the turn at which a face stops counting as down, and 2.0943951 is a full
    // third.
    for (const float turn : {0.f, 0.35f, 1.f, 2.0943951f, 3.5f}) {
        material->SetFloat("_TunnelRotation", turn);
        whole->SetActive(true);
        parts->SetActive(false);
        const Engine::Picture expected = Testing::TakePicture();
        whole->SetActive(false);
        parts->SetActive(true);
        const Engine::Picture drawn = Testing::TakePicture();
        // The loop below indexes both pictures by the size of one, so the test has to stop here if
        // they differ.
        ASSERT_EQ(drawn.bytes.size(), expected.bytes.size());
        // Only where a rail and a face overlap, far off, are they blended in another order.
        std::ptrdiff_t changed = 0;
        for (std::size_t i = 0; i < drawn.bytes.size(); ++i)
            changed += std::abs(drawn.bytes[i] - expected.bytes[i]) > 2;
        // A byte counts as changed when it differs by more than 2, and at most one in a thousand
        // may do so.
        EXPECT_LE(changed, std::ssize(drawn.bytes) / 1000) << "at a turn of " << turn;
        EXPECT_NE(drawn.bytes, empty.bytes);
    }
}

} // namespace
} // namespace Vornhalt
