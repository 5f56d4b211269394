/*
 * Checks everything that is laid along a spline against a shape whose answers can be worked out by
 * hand, a flat circle of radius 100 around the origin. The fixture writes the circle with its road
 * and tunnel as content and bends the spline into shape; tests then look up poses, or build
 * meshes, occlusion areas and copies and measure where they landed. Builders take distances from
 * the spline's path, so a test that changes totalLength does so before it builds. The last tests
 * load small objects of their own for node handles and speed triggers.
 */
#include "world/spline/Spline.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/OcclusionArea.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/time/GameTime.h"
#include "support/CircleSpline.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "world/spline/SplineComponents.h"
#include "world/spline/SplineEditor.h"
#include "world/spline/SplineMesh.h"
#include "world/spline/SplineOcclusionArea.h"
#include "world/spline/Toblerone.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

/// A circle of four nodes, with a road and a tunnel to lay along it.
class SplinePathTest : public Testing::EngineTest {
public:
    static constexpr float radius = 100;

    // The road and the tunnel take their parent as feed, so both follow the one spline that the
    // tests reshape. The content has to be written before LoadObjects, which resolves the circle
    // template.
    SplinePathTest() {
        WriteContent("circle.xml", R"(<Object name="Circle"><Spline/><SplineEditor/>
            <Object name="Road"><SplineMesh feed=".." Templates="@circle/Piece" AdjustUvs="true"
                                            BakeZIntoUV2="true"/></Object>
            <Object name="Tunnel"><MeshFilter/><MeshRenderer/><Toblerone feed=".." triangle="track/Tunnel#Outline"
                                   UseTriangles="true" material="track/Tunnel#Resting"/>
              <TobleroneRippleAnimator NoEffect="track/Tunnel#Resting" Hidden="track/Tunnel#Hidden">
                <Effects><Step Material="track/Tunnel#Lit" duration="1"/><Step Material="track/Tunnel#Resting"/></Effects>
                <FailedEffects><Step Material="track/Tunnel#Opening" duration="1"/>
                  <Step Material="track/Tunnel#Resting"/></FailedEffects>
              </TobleroneRippleAnimator></Object>
          </Object>)");
        // The quad is turned flat and moved 5 ahead, so a piece runs from z 0 to 10 and reaches 6
        // to either side of the path. Its five rows give it vertices to bend along the curve.
        WriteContent("circle/Piece.xml", R"(<Object name="Piece"><MeshFilter><mesh><Mesh><shapes>
              <Quad size="12 10" rows="5" rotation="90 0 0" position="0 0 5"/></shapes></Mesh></mesh></MeshFilter>
            <MeshRenderer material="art#Solid" color="#3f3"/></Object>)");
        WriteContent("art.xml", R"(<Assets><Material name="Solid" shader="shaders/Unlit"/></Assets>)");
        const auto circle = LoadObjects(R"(<Object template="circle"/>)");
        spline = circle->GetComponent<Spline>();
        Testing::MakeCircle(*spline, radius);
    }

    Ref<Spline> spline;
};

TEST_F(SplinePathTest, MeasuresTheCircleAndWrapsAroundIt) {
    EXPECT_EQ(spline->CurveCount(), 4);
    // The circumference is about 628.3; the tolerance leaves room for curves that only approximate
    // a circle.
    EXPECT_NEAR(spline->path.totalLength, 2 * Engine::pi * radius, 0.5);
    const float length = spline->path.totalLength;
    // A quarter of the length is a quarter turn from +x towards +z. Negative distances count back
    // from the start, and two and a half rounds end opposite it.
    const struct {
        float z;
        glm::vec3 position;
    } cases[] = {{0, {radius, 0, 0}},
                 {length / 4, {0, 0, radius}},
                 {-length / 4, {0, 0, -radius}},
                 {length * 2.5f, {-radius, 0, 0}}};
    for (const auto& [z, position] : cases) {
        const PositionAndOrientation pose = spline->GetSplineTransform(z);
        EXPECT_NEAR(glm::distance(pose.position, position), 0, 0.5) << z;
    }
    // At the start the path runs towards +z, with the right hand outside the circle.
    const PositionAndOrientation start = spline->GetSplineTransform(0);
    EXPECT_NEAR(glm::distance(start.quaternion * Engine::Axis::forward, Engine::Axis::forward), 0, 1e-3);
    // Right is +x at the start, so an offset of 2 to the right and 1 down moves (100, 0, 0) to
    // (102, -1, 0).
    EXPECT_NEAR(glm::distance(spline->GetSplineTransformWithXYOffset({2, -1, 0}).position, {102, -1, 0}), 0,
                1e-3);
}

TEST_F(SplinePathTest, DistancesPastTheTableGiveTheStart) {
    spline->path.totalLength = Spline::createdLength;
    // The result must be exactly 0. Wrapping by the circle's own length would instead give a small
    // position, about 4 / 628 = 0.006 for one unit.
    EXPECT_EQ(spline->GetWrappedCurvePosition(spline->path.accumulatedLengthsPrecision.back() + 1), 0);
    // A lookup behind the last one starts the search again.
    EXPECT_NEAR(spline->GetWrappedCurvePosition(300), 300 / (2 * Engine::pi * radius) * 4, 0.05);
    // Curve positions count whole curves, four to the round: 300 units is about 1.91 and 50 units
    // about 0.32. The smaller distance comes second on purpose, because the search has to go back
    // for it.
    EXPECT_NEAR(spline->GetWrappedCurvePosition(50), 50 / (2 * Engine::pi * radius) * 4, 0.05);
}

TEST_F(SplinePathTest, FindsTheNearestDistanceToAPoint) {
    const float length = spline->path.totalLength;
    // The points lie outside the circle and above it, inside it, and close to the start. The
    // second is at 225 degrees, which is 5/8 of the round; the third is at an angle of about
    // 0.105, so some 10.5 units along.
    const struct {
        glm::vec3 point;
        float z;
    } cases[] = {{{0, 5, 130}, length / 4}, {{-70, 0, -70}, length * 5 / 8}, {{95, 0, 10}, 10}};
    for (const auto& [point, z] : cases)
        EXPECT_NEAR(spline->GetClosestZPositionToWorld(point), z, 1.5) << point.x << " " << point.z;
}

TEST_F(SplinePathTest, RollsTheOffsetAboutThePath) {
    const PositionAndOrientation rolled = spline->GetRotatedSplineTransform({0, 3, 0}, 90);
    // Up turned a quarter about the path's forward (+z here) points to -x, into the circle.
    EXPECT_NEAR(glm::distance(rolled.position, {radius - 3, 0, 0}), 0, 1e-3);
    // The orientation rolls together with the offset, so what stands on the path leans with it.
    EXPECT_NEAR(glm::distance(rolled.quaternion * Engine::Axis::up, -Engine::Axis::right), 0, 1e-3);
}

TEST_F(SplinePathTest, InterpolatesFlyAreasAroundTheLoop) {
    SplineEditor& editor = spline->splineEditor();
    // The first number of an area is its distance along the path and the second its circleY. On a
    // loop of 3000 the way from 400 on to 100 is 2700 units long and leads across the start.
    editor.FlyAreas = {{100, 10, 0, 0, {0, 0}}, {400, 40, 0, 0, {0, 0}}};
    // 250 is midway between the areas at 100 and 400, so circleY is midway between 10 and 40.
    EXPECT_NEAR(editor.GetFlyArea(250, 3000).circleY, 25, 1e-4);
    // At 50, between 400 (taken as -2600) and 100: 2650 of 2700 units along.
    EXPECT_NEAR(editor.GetFlyArea(50, 3000).circleY, 40 - 30 * 2650.f / 2700, 1e-3);
    // At 500, between 400 and 3100.
    EXPECT_NEAR(editor.GetFlyArea(500, 3000).circleY, 40 - 30 * 100.f / 2700, 1e-3);
}

TEST_F(SplinePathTest, LaysAClosedRoadOfPiecesOnTheCircle) {
    const auto mesh = spline->Owner().Transform().Find("Road")->Owner().GetComponent<SplineMesh>();
    // The build is a routine that runs over many frames and reports its progress in status;
    // children are only counted once it says it is done.
    mesh->StartRoutine(mesh->CreateSplineMesh());
    Step(36);
    EXPECT_EQ(mesh->status, "About to update");
    ASSERT_TRUE(RunUntil([&] { return mesh->status == "Done"; }));

    // Rounded up, so the rest of about 8 units after 62 full pieces gets a piece too: 63 in all.
    const int pieces = static_cast<int>(std::ceil(spline->path.totalLength / 10));
    ASSERT_EQ(mesh->Transform().ChildCount(), pieces);
    for (const Ref<Engine::Transform>& piece : mesh->Transform().Children()) {
        const Engine::MeshData& data = piece->Owner().GetComponent<Engine::MeshFilter>()->sharedMesh->Data();
        for (const glm::vec3& vertex : data.positions) {
            const float fromCenter = glm::length(glm::vec2(vertex.x, vertex.z));
            // Half the width of a piece is 6, so its vertices lie between 94 and 106 from the
            // centre; the other 0.2 allows for the curve not being a perfect circle.
            ASSERT_NEAR(fromCenter, radius, 6.2f);
            ASSERT_NEAR(vertex.y, 0, 1e-3);
        }
    }
    // The texture runs on along the path: the far edge of the third piece is 30 units in.
    const Engine::MeshData& third =
        mesh->Transform().Children()[2]->Owner().GetComponent<Engine::MeshFilter>()->sharedMesh->Data();
    EXPECT_NEAR(std::ranges::max_element(third.uvs[0], {}, [](glm::vec2 uv) { return uv.y; })->y, 30, 1e-3);

    // A square picture keeps the scale equal in both directions, which the sample points below
    // depend on.
    host.screen.size = {240, 240};
    LoadObjects(R"(<Object position="0 300 0" rotation="90 0 0">
        <Camera fieldOfView="45" backgroundColor="#000" farClip="1000"/></Object>)");
    const Engine::Picture picture = Testing::TakePicture();
    // The road is seen all round the circle, and not in the middle.
    EXPECT_THAT(picture.At(120, 120), Testing::LooksLike(Color::black));
    int lit = 0;
    for (int i = 0; i < 16; ++i) {
        const float angle = i * Engine::pi / 8;
        // From a height of 300 with half the view at 22.5 degrees, 120 pixels cover 300 *
        // tan(22.5) = 124.3 units, so the middle of the road is about 96.6 pixels from the centre.
        // The road is nearly 6 pixels wide to each side of that, so cutting the coordinates to
        // whole pixels still hits it.
        const glm::vec2 at = glm::vec2(120) + 120 * (radius / (300 * std::tan(Engine::pi / 8))) *
                                                  glm::vec2(std::cos(angle), std::sin(angle));
        // The pieces are mostly green and the background is black, so the green channel alone
        // tells them apart.
        lit += picture.At(static_cast<int>(at.x), static_cast<int>(at.y)).g > 0.5f;
    }
    EXPECT_EQ(lit, 16);
}

TEST_F(SplinePathTest, MergesItsRoadWhereThePiecesLayEvenWhenItsObjectIsMoved) {
    const auto mesh = spline->Owner().Transform().Find("Road")->Owner().GetComponent<SplineMesh>();
    mesh->BakeToOneMesh = true;
    // The shift is what makes the check sharp. A turn about y maps the circle onto itself, but a
    // vertex 106 from the centre, moved 5 further out, would miss the tolerance of 6.2.
    mesh->Transform().SetLocalPosition({5, 0, 0});
    mesh->Transform().SetLocalRotation(Engine::FromEuler({0, 30, 0}));
    const int pieces = static_cast<int>(std::ceil(spline->path.totalLength / 10));
    const int verticesPerPiece = mesh->Templates[0]->sharedMesh->Data().VertexCount();

    // A rebuild replaces what the first merge made.
    for (int build = 0; build < 2; ++build) {
        mesh->StartRoutine(mesh->CreateSplineMesh());
        // In the second round status still says "Done" from the first, so a frame passes for the
        // new routine to overwrite it before the wait begins.
        Step();
        ASSERT_TRUE(RunUntil([&] { return mesh->status == "Done"; })) << build;
        ASSERT_EQ(mesh->combinedMeshes.size(), 1u) << build;
        // Only the merged object is left below the road; the separate pieces and the merge of the
        // round before are gone.
        ASSERT_EQ(mesh->Transform().ChildCount(), 1) << build;
        const Engine::Transform& combined = *mesh->combinedMeshes[0];
        EXPECT_EQ(combined.Parent(), Ref(&mesh->Transform()));
        const Engine::MeshData& data =
            combined.Owner().GetComponent<Engine::MeshFilter>()->sharedMesh->Data();
        // A piece that was dropped or merged twice would show in this count.
        ASSERT_EQ(data.VertexCount(), pieces * verticesPerPiece) << build;
        for (const glm::vec3& vertex : data.positions) {
            // Merged vertices are local to an object below the moved road, so they go through its
            // transform before they are compared with the circle.
            const glm::vec3 world = combined.TransformPoint(vertex);
            ASSERT_NEAR(glm::length(glm::vec2(world.x, world.z)), radius, 6.2f) << build;
            ASSERT_NEAR(world.y, 0, 1e-3) << build;
        }
    }
}

TEST_F(SplinePathTest, StandsTriangleFramesAtEvenIntervals) {
    const auto tunnel = spline->Owner().Transform().Find("Tunnel")->Owner().GetComponent<Toblerone>();
    // The frames divide the length evenly: 250 / 2 = 125 and 350 / 4 = 87.5. Even a path of 40
    // gets one frame, and none stands at the very end, where the loop meets its start again.
    const struct {
        float length;
        std::vector<float> frames;
    } cases[] = {{250, {0, 125}}, {350, {0, 87.5f, 175, 262.5f}}, {40, {0}}};
    for (const auto& [length, frames] : cases) {
        spline->path.totalLength = length;
        // An interval as long as the path leaves just the two rings, so the frames begin at vertex
        // 24 in each case.
        tunnel->splineInterval = length;
        tunnel->CreateMesh();
        const Engine::MeshData& data = tunnel->Owner().GetComponent<Engine::MeshFilter>()->sharedMesh->Data();
        // Two rings of twelve, then three vertices a frame, each with its pose's distance in channel 1.
        ASSERT_EQ(data.VertexCount(), 24 + 3 * std::ssize(frames)) << length;
        for (int i = 0; i < std::ssize(frames); ++i) {
            const glm::vec3 at = spline->GetPosition(frames[i]);
            // Vertex 24 + 3 * i is the first of frame i. The x of channel 1 carries the z of the
            // frame's position, and the x of channel 0 carries its x.
            EXPECT_NEAR(data.uvs[1][24 + 3 * i].x, at.z, 1e-3) << length;
            EXPECT_NEAR(data.uvs[0][24 + 3 * i].x, at.x, 1e-3) << length;
        }
        // 36 indices make the 12 triangles of the rings, and each frame adds two triangles over
        // its three vertices.
        EXPECT_EQ(data.indices.size(), 36 + 6 * frames.size()) << length;
    }
}

TEST_F(SplinePathTest, LinesThePathWithOcclusionAreasUntilAPieceHasNoLength) {
    const auto areas =
        LoadObjects(R"(<Object name="Areas"><SplineOcclusionArea scale="4 3 50" splineOffsetY="2"
                                          useSpacing="true" spacing="10"/></Object>)")
            ->GetComponent<SplineOcclusionArea>();
    areas->feed = &spline->splineEditor();
    // The flag is a request: the next frame builds the areas and clears it.
    areas->ForceUpdate = true;
    Step();
    EXPECT_FALSE(areas->ForceUpdate);
    const float length = spline->path.totalLength;
    // Each area takes 50 units and 10 of spacing, so they start 60 apart: 628.3 / 60 rounds up to
    // 11.
    ASSERT_EQ(areas->Transform().ChildCount(), static_cast<int>(std::ceil(length / 60)));
    for (int i = 0; i < areas->Transform().ChildCount(); ++i) {
        const auto area = areas->Transform().Children()[i]->Owner().GetComponent<Engine::OcclusionArea>();
        EXPECT_EQ(area->Owner().Name(), "OcclusionArea View");
        // The scale counts from the centre outwards, so the full size is twice 4, 3 and 50.
        EXPECT_EQ(area->size, glm::vec3(8, 6, 100));
        EXPECT_EQ(area->WorldBounds().center, area->Transform().Position());
        EXPECT_NEAR(
            glm::distance(area->Transform().Position(), spline->GetPosition(60.f * i) + glm::vec3(0, 2, 0)),
            0, 1e-3);
    }

    // Without length and spacing the next area would start where this one does and the path would
    // never be used up. The build stops with a warning after one area, and the eleven from before
    // are gone.
    areas->scale.z = 0;
    areas->useSpacing = false;
    areas->CreateSplineMesh();
    EXPECT_EQ(areas->Transform().ChildCount(), 1);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                testing::ElementsAre("Bailing CreateSplineMesh, part did not have z length "));
}

TEST_F(SplinePathTest, SpawnsCopiesEveryFiveUnitsAUnitBelowThePath) {
    const auto spawner = Add<SpawnObjectsAlongSpline>();
    spawner->template_ = &Engine::SceneObject::CreateTemplate("Marker")->Transform();
    spawner->spline = spline;
    Step();
    int copies = 0;
    for (const Ref<Engine::SceneObject>& object : Engine::Scenes::AllRoots())
        if (object->Name() == "Marker") {
            // The path lies at height 0, so the drop of one unit shows directly as y.
            EXPECT_NEAR(object->Transform().Position().y, -1, 1e-3);
            EXPECT_NEAR(
                glm::length(glm::vec2(object->Transform().Position().x, object->Transform().Position().z)),
                radius, 0.5);
            ++copies;
        }
    // 628.3 / 5 rounds up to 126 copies. The template has the same name but must not be among the
    // roots, or the count would be one too high.
    EXPECT_EQ(copies, static_cast<int>(std::ceil(spline->path.totalLength / 5)));
}

TEST_F(SplinePathTest, TheTunnelPlaysASequenceOfItsOwnForAFailedPickup) {
    const auto tunnel = spline->Owner().Transform().Find("Tunnel")->Owner().GetComponent<Toblerone>();
    const auto ripple = tunnel->Owner().GetComponent<TobleroneRippleAnimator>();
    constexpr Engine::PropertyId flareId = "_Flare";
    constexpr Engine::PropertyId spreadId = "_Spread";
    // The two modes end in different values, so playing the wrong sequence cannot pass.
    const struct {
        ChunkTobleroneRippleAnimator::Mode mode;
        float flare, spread;
    } cases[] = {{ChunkTobleroneRippleAnimator::Mode::Pickup, 0.5f, 1},
                 {ChunkTobleroneRippleAnimator::Mode::FailedPickup, 0.25f, 1.125f}};
    for (const auto& [mode, flare, spread] : cases) {
        ripple->Fire(Color::red, mode);
        // The first step of either sequence lasts one second, so this looks at its middle. The
        // further second below takes the ripple past that step before the next mode is fired.
        RunFor(0.5);
        const Engine::Material& look = *tunnel->GetClonedMaterial();
        EXPECT_NEAR(look.GetFloat(flareId), flare, 0.03f) << static_cast<int>(mode);
        EXPECT_NEAR(look.GetFloat(spreadId), spread, 0.03f) << static_cast<int>(mode);
        EXPECT_EQ(look.Name(), "Tunnel 0");
        RunFor(1);
    }
}

TEST_F(SplinePathTest, PlacesTheHandlesOfItsNodesAndClosesTheLoop) {
    // Seven children stand for two curves: nodes at 0, 3 and 6, with two control points between
    // each pair. The last node is deliberately off the first, to show that closing the loop moves
    // it.
    const auto editor = LoadObjects(R"(<Object><Spline pos="0 0 0, 0 0 4, 0 0 8" rot="0 0 0, 0 90 0"/>
        <SplineEditor HideControlPoints="false"/>
        <Object position="0 0 0" scale="1 1 30"/><Object/><Object/>
        <Object position="20 0 40" rotation="0 90 0" scale="1 1 60"/><Object/><Object/>
        <Object position="5 5 5"/></Object>)")
                            ->GetComponent<SplineEditor>();
    ASSERT_EQ(editor->spline().path.pos.size(), 3u);
    // Rotations are written as angles in degrees, so 90 about y turns forward to the right.
    EXPECT_NEAR(glm::distance(editor->spline().path.rot[1] * Engine::Axis::forward, Engine::Axis::right), 0,
                1e-5);
    editor->UpdateNodePositions();
    const auto children = editor->Transform().Children();
    const auto name = [&](int i) { return children[i]->Owner().Name(); };
    EXPECT_EQ(std::vector({name(0), name(1), name(2), name(3), name(6)}),
              std::vector<std::string>({"Node 0", "c1", "c2", "Node 1", "Node 2"}));
    // A third of the first node's z scale of 30 puts its control point 10 ahead. For the second
    // node at (20, 0, 40) a third of 60 gives 20, so its control points are at x 0 and x 40.
    EXPECT_NEAR(glm::distance(children[1]->LocalPosition(), {0, 0, 10}), 0, 1e-4);
    // The node turned to face +x reaches a third of its z scale back and ahead along x.
    EXPECT_NEAR(glm::distance(children[2]->LocalPosition(), {0, 0, 40}), 0, 1e-3);
    EXPECT_NEAR(glm::distance(children[4]->LocalPosition(), {40, 0, 40}), 0, 1e-3);
    EXPECT_NEAR(glm::distance(children[6]->LocalPosition(), glm::vec3(0)), 0, 1e-4);
    EXPECT_FALSE(editor->forceUpdate);

    // Split, a curve of about 12 becomes pieces of 5 and a rest.
    Spline& line = editor->spline();
    // Four points and two rotations make a single straight curve.
    line.path.pos = {{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}};
    line.path.rot = {Engine::noRotation, Engine::noRotation};
    editor->split = true;
    editor->UpdateNodePositions();
    // Lengths of about 5, 5 and 2 make three curves: four nodes, and 3 * 3 + 1 = 10 points.
    EXPECT_EQ(line.path.rot.size(), 4u);
    EXPECT_EQ(line.path.pos.size(), 10u);
}

TEST_F(SplinePathTest, ATriggerEasesTheSpeedOfAWalkerWhoseShipFliesThrough) {
    GameTime::Instance().StartGameTime();
    // The box covers z 8 to 12. Both walkers load at the origin, outside it, and enter when they
    // are moved to z 10.
    LoadObjects(R"(<Object position="0 0 10"><BoxCollider isTrigger="true" size="4"/>
                     <SpeedScaleTrigger SpeedScale="0.5"/></Object>)");
    // The second walker's collider has the same shape but not the Player tag, so it must keep its
    // speed scale.
    const auto ships = LoadObjects(R"(<Object>
        <Object name="Walker"><Walker/><Object name="Ship" tag="Player"><SphereCollider isTrigger="true"
          radius="0.5"/></Object></Object>
        <Object name="Stray"><Walker/><Object name="Rock"><SphereCollider isTrigger="true" radius="0.5"/></Object>
        </Object></Object>)");
    const auto walker = ships->Transform().Find("Walker")->Owner().GetComponent<Walker>();
    const auto stray = ships->Transform().Find("Stray")->Owner().GetComponent<Walker>();
    Step(2);
    walker->Transform().SetPosition({0, 0, 10});
    stray->Transform().SetPosition({0, 0, 10});
    RunFor(4.1);
    EXPECT_NEAR(walker->speedScale, 0.5f, 1e-4);
    EXPECT_EQ(stray->speedScale, 1);
}

} // namespace
} // namespace Vornhalt
