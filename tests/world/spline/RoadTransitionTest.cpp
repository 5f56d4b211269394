/*
 * Plays a road's transition in and out against the game clock and reads the result from the
 * material that the road's piece draws with. The fixture starts a song, loads a road with its
 * transition beside it, and keeps hold of both and of that shared material. Each test hands the
 * player to Setup before it expects a change.
 */
#include "world/spline/RoadTransition.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "support/PlayerTest.h"
#include "world/spline/SplineMesh.h"
#include "world/spline/SplineMeshUvScroll.h"
#include "world/track/meshes/RoadFade.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

/// A road of one piece, and its transition, beside a song that is being played.
class RoadTransitionTest : public Testing::PlayerTest {
public:
    RoadTransitionTest() {
        Start({});
        const auto roads = LoadObjects(R"(<Object name="Roads">
            <Object name="Road"><SplineMesh/>
              <Object name="Piece"><MeshFilter/><MeshRenderer material="track/Road#Surface"/></Object></Object>
            <Object name="Transition"><RoadTransition road="../Road" fadeBehindCamera="-40" fadeFar="80"
                                                      duration="0.75"/></Object></Object>)");
        transition = roads->Transform().Find("Transition")->Owner().GetComponent<RoadTransition>();
        road = roads->Transform().Find("Road")->Owner().GetComponent<SplineMesh>();
        material = road->Owner().GetComponentInChildren<Engine::MeshRenderer>()->SharedMaterial();
    }

    // While the road is shown x runs from -40 to 80 and y stays 0; once it is hidden both stand at
    // 160.
    glm::vec2 Fade() const {
        return {material->GetFloat(RoadFade::fadeStartFarId), material->GetFloat(RoadFade::fadeStartId)};
    }

    Ref<RoadTransition> transition;
    Ref<SplineMesh> road;
    Ref<Engine::Material> material;
};

TEST_F(RoadTransitionTest, ShowsTheRoadHalfASecondLaterOverItsDuration) {
    transition->Setup(player);
    EXPECT_FALSE(road->Owner().IsActive());
    transition->StartHideRoad();
    EXPECT_FALSE(road->Owner().IsActive());

    transition->StartShowRoad();
    // The repeated request must change nothing: the delay and the fade below run once.
    transition->StartShowRoad();
    EXPECT_TRUE(road->Owner().IsActive());
    const double start = GameTime::Instance().Time();
    RunFor(0.45);
    EXPECT_EQ(Fade(), glm::vec2(-40, 0));
    // Half a second of delay plus half of the 0.75 duration, so the far value is midway: -40 + 120
    // / 2 = 20.
    ASSERT_TRUE(RunUntil([&] { return GameTime::Instance().Time() >= start + 0.5 + 0.375; }));
    EXPECT_NEAR(Fade().x, 20, 2);
    RunFor(0.5);
    EXPECT_EQ(Fade(), glm::vec2(80, 0));

    transition->StartHideRoad();
    // The road goes out between 1.2 and 1.3 seconds, which fits 0.5 + 0.75 = 1.25.
    RunFor(1.2);
    EXPECT_TRUE(road->Owner().IsActive());
    RunFor(0.1);
    EXPECT_FALSE(road->Owner().IsActive());
    EXPECT_EQ(Fade(), glm::vec2(160, 160));

    // A copy takes a copy of the road along, and the originals go out.
    const Ref<RoadTransition> copy = transition->Copy();
    EXPECT_NE(copy->road, road);
    EXPECT_EQ(copy->road->Transform().Parent(), road->Transform().Parent());
    EXPECT_TRUE(copy->road->Owner().IsActive());
    EXPECT_FALSE(transition->Owner().IsActive());
}

TEST_F(RoadTransitionTest, ScrollsTheTextureWithTheWalker) {
    const auto scroll = Add<SplineMeshUvScroll>();
    scroll->Setup(player, *road);
    const float speed = player->placePickups->Speed();
    Step();
    const float z = player->walker->PosInSplineZ();
    // The remainder of z by speed, from 0 up to speed, for a negative z too because floor rounds
    // down. One repeat of the texture spans speed units, so the offset stays above -1.
    const float r = z - std::floor(z / speed) * speed;
    EXPECT_NEAR(material->GetTextureOffset(Engine::mainTextureId).y, -r / speed, 1e-4);
    EXPECT_NEAR(material->GetTextureScale(Engine::mainTextureId).y, 1 / speed, 1e-6);
}

} // namespace
} // namespace Vornhalt
