/*
 * Checks two ways of merging the meshes below one object: batches by material, and a single mesh.
 * The fixture writes its own assets and loads a small tree of quads, one of them on an inactive
 * object and one too large to share a batch. The tests then trigger a merge and read vertex
 * counts, names and positions from the resulting objects.
 */
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"
#include "world/track/meshes/CombineChildrenExtended.h"

namespace Vornhalt {
namespace {

using Engine::MeshFilter;
using testing::ElementsAre;

class MeshCombining : public Testing::EngineTest {
public:
    MeshCombining() {
        // The assets come first because the objects loaded next refer to them as art#. A quad of
        // 180 by 180 cells has 181 * 181 = 32761 vertices and 64800 triangles, which is more than
        // the limit of 50000.
        WriteContent("art.xml", R"(<Assets>
          <Material name="Red" shader="shaders/Unlit"/><Material name="Blue" shader="shaders/Unlit"/>
          <Mesh name="Four"><shapes><Quad size="2 2"/></shapes></Mesh>
          <Mesh name="Large"><shapes><Quad columns="180" rows="180"/></shapes></Mesh>
        </Assets>)");
        root = LoadObjects(R"(
            <Object name="Rocks" position="0 0 10">
              <CombineChildrenExtended/><CombineMeshes/>
              <Object position="5 0 0"><MeshFilter mesh="art#Four"/><MeshRenderer material="art#Red"/>
                <Object active="false"><MeshFilter mesh="art#Four"/><MeshRenderer materials="art#Blue, art#Red"/></Object>
              </Object>
              <Object><MeshFilter mesh="art#Large"/><MeshRenderer material="art#Red"/></Object>
            </Object>)");
    }

    static const Engine::MeshData& MeshOf(Ref<Engine::Transform> object) {
        return object->Owner().GetComponent<MeshFilter>()->sharedMesh->Data();
    }

    Ref<Engine::SceneObject> root;
};

TEST_F(MeshCombining, MergesByMaterialAndGivesAnOversizedMeshABatchOfItsOwn) {
    const auto combiner = root->GetComponent<CombineChildrenExtended>();
    combiner->destroyAfterOptimized = true;
    const CombineChildrenExtended::Combined combined = combiner->Combine();

    std::vector<std::string> made;
    for (const Ref<Engine::Transform>& object : combined)
        made.push_back(fmt::format("{} {}", object->Name(), MeshOf(object).VertexCount()));
    // The inactive quad is merged too, once for each of its two materials. Red therefore gets 4 +
    // 4 = 8 vertices and Blue 4, and the large Red quad follows in a batch of its own.
    ASSERT_THAT(made, ElementsAre("!C Rocks (0 - 2) 8", "!C Rocks (0 - 2) 4", "!C Rocks (2 - 3) 32761"));
    // The quad's corner at (-1, -1, 0) is moved by its object's 5 in x and the root's 10 in z, so
    // the merged mesh has to keep world positions.
    EXPECT_THAT(combined[0]->TransformPoint(MeshOf(combined[0]).positions[0]), Testing::IsNear({4, -1, 10}));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                testing::Contains("Mesh does not fit triangleLimit 50000 adding anyway"));
    EXPECT_EQ(root->Transform().ChildCount(), 0);
}

TEST_F(MeshCombining, OnStartWaitsItsFramesFirst) {
    for (const int frames : {0, 3}) {
        // Each round has its own name, so that the result of the first cannot be taken for that of
        // the second.
        const std::string name = fmt::format("Stones{}", frames);
        const auto stones = LoadObjects(fmt::format(R"(<Object name="{}">
            <CombineChildrenExtended combineOnStart="true" frameToWait="{}"/>
            <Object><MeshFilter mesh="art#Four"/><MeshRenderer material="art#Red"/></Object></Object>)",
                                                    name, frames));
        const auto isCombined = [&] {
            return std::ranges::any_of(Engine::Scenes::AllRoots(),
                                       [&](const Ref<Engine::SceneObject>& object) {
                                           return object->Name().starts_with("!C " + name);
                                       });
        };
        int steps = 0;
        // The bound of 10 steps ends the loop even if nothing is ever combined.
        for (; !isCombined() && steps < 10; ++steps)
            Step();
        // A wait of 0 frames still takes one step, and a wait of 3 takes four.
        EXPECT_EQ(steps, frames + 1) << frames;
        EXPECT_FALSE(stones->Transform().Child(0).Owner().GetComponent<Engine::Renderer>()->IsEnabled());
    }
}

TEST_F(MeshCombining, IntoOneMeshStopsAtTheFirstThatDoesNotFit) {
    root->GetComponent<CombineMeshes>()->DoCombine = true;
    Step();
    // Relies on the combined object being the newest root of the scene.
    const Ref<Engine::SceneObject> result = Engine::Scenes::Active()->Roots().back();
    EXPECT_EQ(result->Name(), "Rocks Combined");
    // The two small quads give 4 + 4 vertices; the large one comes after them and is left out.
    EXPECT_EQ(MeshOf(result->Transform()).VertexCount(), 8);
}

} // namespace
} // namespace Vornhalt
