/*
 * Checks the trails that objects leave behind: a line, a ribbon mesh, a fading trail and a
 * drifting streamer. The tests move an object or let time pass, then read the points, widths or
 * colours the components have written. The game clock is started by the fixture before a test
 * loads its objects.
 */
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "framework/time/GameTime.h"
#include "support/EngineTest.h"
#include "world/trails/LineTrails.h"
#include "world/trails/Trail.h"
#include "world/trails/TrailRendererValueChanger.h"

namespace {

using namespace Vornhalt;

class WorldTrails : public Testing::EngineTest {
public:
    WorldTrails() { GameTime::Instance().StartGameTime(); }

    // The object moves before the step, so its trail already sees the new position in the same
    // frame.
    void Fly(Engine::SceneObject& object, int frames, float unitsPerFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            object.Transform().Translate({0, 0, unitsPerFrame});
            Step();
        }
    }
};

TEST_F(WorldTrails, ALineFollowsItsObjectAndFadesOut) {
    const auto object =
        LoadObjects(R"(<Object><LineRenderer/><LineTrails InterpolatedPoints="1"/></Object>)");
    const auto trail = object->GetComponent<LineTrails>();
    const auto line = object->GetComponent<Engine::LineRenderer>();
    // Four frames cover only 0.4 units, too little for a first point, and the line stays off.
    Fly(*object, 4, 0.1f);
    EXPECT_EQ(trail->PointCount(), 0);
    EXPECT_FALSE(line->IsEnabled());

    // After 60 more units the points have stopped at 20, so old ones must have been dropped.
    Fly(*object, 200, 0.3f);
    EXPECT_EQ(trail->PointCount(), 20);
    ASSERT_EQ(line->positions.size(), 32u);
    EXPECT_EQ(line->positions[0], object->Transform().Position());
    // The line starts at the object and runs back to its oldest part, so z never increases along
    // it.
    EXPECT_TRUE(
        std::ranges::is_sorted(line->positions, std::greater{}, [](glm::vec3 point) { return point.z; }));

    // A fade-out that is turned back halfway must not switch the object off later; only the
    // complete one below does.
    trail->Fade(false);
    RunFor(0.5);
    trail->Fade(true);
    RunFor(1.1);
    EXPECT_TRUE(object->IsActive());
    trail->Fade(false);
    RunFor(1.1);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(WorldTrails, ARibbonNarrowsWithAgeAndGoesWithItsObject) {
    const auto object = LoadObjects(R"(<Object><Trail emit="true" time="0.5" widths="2, 0"/></Object>)");
    const auto trail = object->GetComponent<Trail>();
    Fly(*object, 120, 2);
    // The ribbon's mesh sits on an object of its own, found here as the first MeshFilter in the
    // scene.
    const auto ribbon = Engine::FindFirst<Engine::MeshFilter>();
    const Engine::MeshData& mesh = ribbon->sharedMesh->Data();
    EXPECT_NEAR(trail->PointCount(), 30, 2);
    // Each gap between neighbouring points is two triangles, so 30 points make 29 * 6 = 174
    // indices.
    EXPECT_EQ(mesh.indices.size(), 6u * (trail->PointCount() - 1));
    // The front edge is at the object, 120 * 2 = 240 units along, and at half the width of 2.
    EXPECT_EQ(mesh.positions.front(), glm::vec3(0, 1, 240));
    EXPECT_NEAR(mesh.positions.back().y, 0, 0.1);

    // With a lifetime of 10 seconds age no longer limits the trail, and its capacity does.
    trail->time = 10;
    Fly(*object, 200, 10);
    EXPECT_EQ(trail->PointCount(), Trail::capacity);
    object->SetActive(false);
    EXPECT_FALSE(ribbon->Owner().GetComponent<Engine::Renderer>()->IsEnabled());
    Engine::Destroy(object);
    Step(2);
    EXPECT_FALSE(ribbon);
}

TEST_F(WorldTrails, AValueChangerFadesItsTrailInAndOut) {
    const auto object = LoadObjects(R"(<Object><TrailRenderer startWidth="4" material="world/parts#Comet"/>
                                       <TrailRendererValueChanger/></Object>)");
    const auto trail = object->GetComponent<Engine::TrailRenderer>();
    const auto changer = object->GetComponent<TrailRendererValueChanger>();
    EXPECT_FALSE(trail->emitting);
    changer->Show(true, 0);
    RunFor(0.5);
    // Half a second into the fade the width is half of the configured 4, and it ends at exactly 4.
    EXPECT_NEAR(trail->startWidth, 2, 0.1);
    RunFor(1);
    EXPECT_EQ(trail->startWidth, 4);
    EXPECT_TRUE(trail->emitting);

    changer->Show(false, 0.5f);
    RunFor(0.6);
    // Fading out is checked by the alpha of the tint, not by the width.
    EXPECT_EQ(trail->SharedMaterial()->GetColor("_TintColor").a, 0);
    EXPECT_FALSE(trail->emitting);
}

TEST_F(WorldTrails, AStreamerDriftsAwayAsLongAsItsPointsLive) {
    const auto object =
        LoadObjects(R"(<Object><LineRenderer/><TrailMovement lifetime="1" velocity="0 0 9"/></Object>)");
    RunFor(3);
    // A point lives for 1 second at a speed of 9, so the oldest is about 9 units away. After 3
    // seconds it would be at 27 if points did not expire.
    EXPECT_NEAR(object->GetComponent<Engine::LineRenderer>()->positions.back().z, -9, 0.4);
}

} // namespace
