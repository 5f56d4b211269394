/*
 * Checks meshes built from XML shapes or read from OBJ files, and how they are combined, edited
 * and owned. Load writes the given text to a new content file and loads it, and Build wraps shapes
 * in the XML around them for Load. Volume then turns the triangles into one number that shows
 * wrong size, holes or wrong winding at once. The last tests look at bounds and at who owns a
 * mesh.
 */
#include "engine/render/mesh/Mesh.h"
#include "engine/content/Assets.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Meshes : public Testing::EngineTest {
public:
    Ref<Mesh> Load(std::string_view extension, std::string_view text) {
        // The counter gives each mesh a path of its own, so that a test that loads several does
        // not get an earlier one again.
        const std::string path = fmt::format("mesh{}", ++count);
        WriteContent(path + std::string(extension), text);
        return Assets::Load<Mesh>(path);
    }

    Ref<Mesh> Build(std::string_view shapes) {
        return Load(".xml", fmt::format("<Mesh><shapes>\n{}</shapes></Mesh>", shapes));
    }

    /// Negative for a mesh that is inside out. Also expects each normal on the side that its triangle faces.
    static float Volume(const MeshData& mesh) {
        // Each triangle spans a tetrahedron with the origin, whose signed volume is added. For a
        // closed mesh the parts outside cancel out, so the sum holds wherever the mesh lies.
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.positions.at(mesh.indices.at(i + n)); };
            const glm::vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // Triangles without area, such as those at the tip of a cone, have no direction to
            // compare with. For the others the normal at the first corner may lean about 25
            // degrees from the face, which leaves room for smooth shading.
            if (glm::length(face) > 1e-5f) {
                EXPECT_GT(glm::dot(glm::normalize(face), mesh.normals.at(mesh.indices[i])), 0.9f);
            }
            volume += glm::dot(corner(0), face) / 6;
        }
        return volume;
    }

private:
    int count = 0;
};

TEST_F(Meshes, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes follow from the sizes. Four segments of radius 1 make a square of area 2, so the
    // cone of height 3 has 2 * 3 / 3 = 2. The thickness of the torus is the diameter of its tube:
    // 2 * pi² * 2 * 0.5² = pi². The group has three unit boxes at scale 2, which is 24, and its
    // mirror adds as much again. The negative scale and the clockwise outline would turn a mesh
    // inside out if the winding were not corrected.
    const std::pair<const char*, float> cases[] = {
        {R"(<Box size="1 2 3" position="5 0 0" rotation="10 20 30"/>)", 6},
        {R"(<Box scale="-2 1 3" rotation="0 45 0"/>)", 6},
        {R"(<Sphere radius="1" segments="48" rings="24"/>)", 4 * pi / 3},
        {R"(<Cylinder radius="1" height="2" segments="48"/>)", 2 * pi},
        {R"(<Cylinder radius="1" topRadius="0" height="3" segments="4" flat="true"/>)", 2},
        {R"(<Torus radius="2" thickness="1" segments="48" sides="48"/>)", pi * pi},
        {R"(<Lathe profile="0 -1, 1 0, 0 2" segments="4" flat="true"/>)", 2},
        {R"(<Extrusion outline="0 0, 2 0, 2 1, 1 1, 1 2, 0 2, 0 1" depth="2"/>)", 6},
        {R"(<Extrusion outline="-1 -1, -1 1, 1 1, 1 -1" depth="3" taper="0"/>)", 4},
        {R"(<Polygons points="0 0 0, 0 1 0, 1 0 0, 0 0 6" faces="0 1 2, 0 3 1, 0 2 3, 1 3 2"/>)", 1},
        {R"(<Group mirror="X" scale="2"><Box position="3 0 0" count="3" stepRotation="0 40 0"/></Group>)",
         48}};
    for (const auto& [shapes, volume] : cases) {
        SCOPED_TRACE(shapes);
        // One percent leaves room for round shapes, as 48 flat segments enclose a little less than
        // a true circle.
        EXPECT_NEAR(Volume(Build(shapes)->Data()), volume, volume / 100);
    }
}

TEST_F(Meshes, ShapesArePaintedRepeatedAndSplitByMaterial) {
    const Ref<Mesh> mesh = Build(R"(<Quad gradient="0 #f00, 1 #0f0" color="0.5 1 1"/><NextMaterial/>
                                    <Quad position="0 0 1" count="3" stepPosition="2 0 0"/>)");
    // The color multiplies the gradient: red times 0.5 1 1 leaves half red, while green stays
    // whole.
    EXPECT_EQ(mesh->Data().colors[0], (Color{0.5f, 0, 0}));
    EXPECT_EQ(mesh->Data().colors[3], Color::green);
    // The first quad takes indices 0 to 5, and the three after NextMaterial take 3 * 6 = 18 from
    // index 6 on. The last of them is centred at x = 4, hence the 4.5 below.
    EXPECT_EQ(mesh->Data().SubMesh(1), (IndexRange{6, 18}));
    EXPECT_EQ(mesh->Bounds().Max(), glm::vec3(4.5f, 0.5f, 1));
}

TEST_F(Meshes, FaultyShapesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Blob/>", "not a kind of shape"},
        {R"(<Box radius="1"/>)", "no field \"radius\""},
        {R"(<Sphere segments="0"/>)", "\"segments\" must be from 1"},
        {R"(<Polygons points="0 0 0, 1 0 0, 0 1 0" faces="0 1 3"/>)", "no vertex 3"},
        {R"(<Extrusion outline="0 0, 2 2, 2 0, 0 1"/>)", "crosses itself"}};
    for (const auto& [shapes, message] : cases)
        EXPECT_THAT([&] { Build(shapes); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(".xml:2"), HasSubstr(message))));
}

TEST_F(Meshes, AnObjFileIsMirroredIntoOurSpaceWithASubMeshForEachMaterial) {
    const std::string vertices = "v 0 0 0\nv 0 1 0\nv 1 0 0\nv 0 0 -6\n";
    // The z axis is flipped, so -6 becomes 6, and the winding has to be turned with it or the
    // volume would be -1. Sub meshes come in the order in which materials are first used. Both
    // runs of b are joined: its three triangles, the one without area included, fill 9 indices
    // before a starts.
    const Ref<Mesh> mesh = Load(
        ".obj", vertices + "usemtl b\nf 1 3 2\nusemtl a\nf 1 2 4\nf 1 4 3\nusemtl b\nf 2 3 4\nf 1 1 1\n");
    EXPECT_NEAR(Volume(mesh->Data()), 1, 1e-4f);
    EXPECT_EQ(mesh->Bounds().Max().z, 6);
    EXPECT_THAT(mesh->Data().subMeshStarts, ElementsAre(9));
    // A file without faces is an error, and so is a vertex past the end, one counted back past the
    // beginning, and a texture coordinate that the file does not have.
    for (const char* faces : {"", "f 1 2 9\n", "f 1 2 -9\n", "f 1/5 2/5 3/5\n"})
        EXPECT_THAT([&] { Load(".obj", vertices + faces); }, ThrowsMessage<ContentError>(HasSubstr(".obj")));
}

TEST_F(Meshes, CombiningKeepsEveryVertexInOrderAndOnlyTheNamedTriangles) {
    const Ref<Mesh> bare = CreateAsset<Mesh>();
    bare->Edit() = {.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}},
                    .indices = {0, 1, 2, 1, 3, 2},
                    .subMeshStarts = {3}};
    const Ref<Mesh> red = Build(R"(<Quad color="#f00"/>)");
    const Ref<Mesh> whole = CreateAsset<Mesh>();
    // The second part of bare is moved by 5 along z, then comes the whole quad, then the first
    // part of bare. Each instance brings all four of its vertices, used or not, so the indices of
    // the three are shifted by 0, 4 and 8.
    whole->Combine(std::array{Mesh::Instance{bare, 1, ComposeMatrix({0, 0, 5}, noRotation)},
                              Mesh::Instance{red}, Mesh::Instance{bare, 0}});

    const MeshData& data = whole->Data();
    EXPECT_NO_THROW(data.Validate());
    EXPECT_THAT(data.indices, ElementsAre(1, 3, 2, 4, 6, 7, 7, 5, 4, 8, 9, 10));
    EXPECT_EQ(data.positions.at(1), glm::vec3(0, 1, 5));
    // Only the quad has colors. The vertices of the others are filled with white, since a color
    // list must match the positions in length.
    EXPECT_THAT((std::array{data.colors[3], data.colors[4], data.colors[8]}),
                ElementsAre(Color::white, Color::red, Color::white));
    // A combined track piece is kept for the whole level, so it holds no spare room.
    EXPECT_EQ(data.positions.capacity(), data.positions.size());
    EXPECT_EQ(data.colors.capacity(), data.colors.size());
    EXPECT_EQ(data.indices.capacity(), data.indices.size());
}

TEST_F(Meshes, BoundsFollowEditsUnlessSetByHand) {
    const Ref<Mesh> mesh = Build("<Box/>");
    EXPECT_EQ(mesh->Bounds().size.x, 1);
    // Bounds set by hand outlast the edit below. RecalculateBounds goes back to the vertices,
    // which then reach from -1.5 to 0.5.
    mesh->SetBounds({glm::vec3(0), glm::vec3(9)});
    mesh->Edit().positions[0].x = -1.5f;
    EXPECT_EQ(mesh->Bounds().size.x, 9);
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->Bounds().size.x, 2);
}

TEST_F(Meshes, AnOwnMeshLeavesTheSharedOneAloneAndGoesWithItsFilter) {
    const Ref<Mesh> shared = Build("<Box/>");
    const Ref<MeshFilter> filter = Add<MeshFilter>();
    filter->sharedMesh = shared;
    const Ref<Mesh> own = filter->OwnMesh();
    own->Edit().positions[0].x = 7;
    // The clone must get its own copy of the edited mesh, since the original's copy is destroyed
    // with its filter.
    const Ref<MeshFilter> clone = Instantiate(filter);
    DestroyImmediate(filter->Owner());

    EXPECT_FALSE(own);
    EXPECT_EQ(shared->Data().positions[0].x, -0.5f);
    EXPECT_EQ(clone->sharedMesh->Data().positions[0].x, 7);
}

} // namespace
