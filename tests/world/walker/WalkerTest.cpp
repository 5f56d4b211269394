/*
 * Drives a walker along a straight track frame by frame and checks where it, its camera mount, a
 * level-up item and the guide lines end up. The fixture supplies track, song and walker; a test
 * then sets speed, lane or spline position, lets time pass through Step, RunFor or RunUntil, and
 * reads the results.
 */
#include "world/walker/Walker.h"

#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "support/Matchers.h"
#include "support/TrackTest.h"
#include "world/trails/SplineGuideLine.h"
#include "world/trails/SplineGuideLineManager.h"
#include "world/walker/LevelUpItemWalker.h"

#include <set>

namespace Vornhalt {
namespace {

using Testing::IsWithin;

class Walking : public Testing::TrackTest {
public:
    Walking() {
        WriteStraightChunk("Straight", 1000);
        walker->levelManager = BuildTrack("Straight");
        walker->musicHandler = PlaySong();
    }

    // This initializer runs before the constructor body, so the body can already use walker. At
    // walkerSpeed 0 the walker stands still until a test sets a speed.
    Ref<Walker> walker = LoadObjects(R"(
        <Object layer="Player2"><Walker walkerSpeed="0" CameraMount="Mount"/><Object name="Mount" position="0 4 -6"/></Object>)")
                             ->GetComponent<Walker>();
};

TEST_F(Walking, RollsTheShortWayToItsLaneButOnlyWhileTheSongAdvances) {
    walker->walkerSpeed = 25;
    // Lanes wrap at three: 4 becomes 1 here, and -1 further down becomes 2.
    walker->SetRotationLane(4, false);
    EXPECT_EQ(std::pair(walker->rotationLane, walker->previousRotationLane), std::pair(1, 0));
    Step(30);
    const float closedPerFrame = 0.6f / walker->musicHandler->SecondsPerBeat * frameSeconds;
    // Lane 1 is reached through -120 degrees, not 240. Each frame closes a fixed share of the
    // remaining angle: a share of 0.02 would leave 0.98^30, about 0.545, and put the roll near
    // -54.5.
    EXPECT_NEAR(walker->rotation, -120 * (1 - std::pow(1 - closedPerFrame, 30)), 2);
    EXPECT_EQ(walker->previousRotationLane, 1);

    walker->musicHandler->PauseMusic();
    Step();
    const std::pair held(walker->rotation, walker->PosInSplineZ());
    Step(30);
    EXPECT_EQ(std::pair(walker->rotation, walker->PosInSplineZ()), held);

    // Passing true skips the easing, so the roll is at its target without another Step, even with
    // the music paused.
    walker->SetRotationLane(-1, true);
    EXPECT_EQ(std::pair(walker->rotationLane, walker->rotation), std::pair(2, 120.f));
    EXPECT_NEAR(Engine::ToEuler(walker->ZeroRot).z, 240, 0.01);
}

TEST_F(Walking, EasesItsSpeedUntilItIsReset) {
    walker->walkerSpeed = 20;
    walker->speedBoost = 10;
    walker->SetSpeed(30);
    walker->LerpSpeedScale(0.5f);
    RunFor(2);
    // The boost is added before scaling: 0.75 * 40 gives 30, while scaling the base speed alone
    // would give 32.5.
    EXPECT_NEAR(walker->Speed(), 0.75 * (30 + 10), 0.2);

    // The tween has to end before the scale is written, or the next Step could overwrite the 1.
    walker->ResetSpeedTween();
    walker->speedScale = 1;
    GameTime::Instance().Reset();
    Step();
    EXPECT_EQ(walker->speedScale, 1);
}

TEST_F(Walking, AimsTheCameraDownTheTrackAndStaysPutWhereThereIsNone) {
    walker->SetPosInSplineZ(100);
    Step();
    const glm::vec3 place(0, -2.5f, 100);
    EXPECT_THAT(walker->Transform().Position(), IsWithin(0.01f, place));
    // The mount sits 4 above and 6 behind the walker, so (0, -4, 16) points at a spot 10 ahead at
    // the walker's own height.
    EXPECT_THAT(walker->CameraMount->Forward(), IsWithin(0.01f, glm::normalize(glm::vec3(0, -4, 16))));

    walker->walkerSpeed = 60;
    walker->SetPosInSplineZ(5000);
    RunFor(1);
    EXPECT_THAT(walker->Transform().Position(), IsWithin(0.01f, place));
    // The distance keeps counting where the transform cannot follow: 5000 + 60 * 1.
    EXPECT_NEAR(walker->PosInSplineZ(), 5060, 1.5);
}

TEST_F(Walking, SendsAnItemAheadOfThePlayerForTwoSeconds) {
    const auto item = LoadObjects(R"(<Object active="false"><Walker/><LevelUpItemWalker/></Object>)");
    walker->SetPosInSplineZ(50);
    item->GetComponent<LevelUpItemWalker>()->StartWalk(walker);
    EXPECT_THAT(item->Transform().Position(), IsWithin(1, glm::vec3(0, 0, 60)));
    EXPECT_EQ(item->layer, walker->Owner().layer);
    EXPECT_TRUE(RunUntil([&] { return !item->IsActive(); }, 2.1));
    // The player stays at 50, so the item goes from 10 ahead to 100 ahead before it deactivates.
    EXPECT_THAT(item->Transform().Position(), IsWithin(1, glm::vec3(0, 0, 150)));
}

TEST_F(Walking, CarriesItsGuideLinesAheadOnceTheyAreShownAndPulsesThem) {
    walker->SetPosInSplineZ(100);
    const auto guides = LoadObjects(R"(
        <Object active="false"><SplineGuideLineManager zOffset="80"/>
          <Object><MeshRenderer/><SplineGuideLine Color="#ffffff80"/></Object></Object>)");
    guides->Transform().SetParent(walker->Transform());
    guides->SetActive(true);
    const auto manager = guides->GetComponent<SplineGuideLineManager>();
    const auto line = guides->GetComponentInChildren<SplineGuideLine>();
    const auto tint = [&] {
        return line->Owner().GetComponent<Engine::Renderer>()->OwnMaterial().GetColor("_TintColor");
    };
    Step();
    EXPECT_TRUE(manager->IsHidden() && line->IsHidden());
    EXPECT_EQ(tint().a, 0);

    // Without the parent, reaching 180 (100 + zOffset 80) has to be the manager's own doing.
    guides->Transform().SetParent(nullptr);
    manager->ShowFlybyLines();
    std::set<float> alphas;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        alphas.insert(tint().a);
    }
    // The set is sorted, so its ends are the pulse's extremes; a single frame still at alpha 0
    // would fail this.
    EXPECT_NEAR(*alphas.begin(), 0.1f, 0.01f);
    EXPECT_NEAR(*alphas.rbegin(), 0.5f, 0.01f);
    EXPECT_THAT(guides->Transform().Position(), IsWithin(0.01f, glm::vec3(0, 0, 180)));

    walker->SetPosInSplineZ(2050);
    Step();
    EXPECT_THAT(guides->Transform().Position(), IsWithin(0.01f, glm::vec3(0, 0, 180)));
    // Hiding comes before the move back onto the track; shown lines would go to 380 instead of
    // staying at 180.
    manager->HideFlybyLines();
    walker->SetPosInSplineZ(300);
    Step();
    EXPECT_EQ(tint().a, 0);
    EXPECT_THAT(guides->Transform().Position(), IsWithin(0.01f, glm::vec3(0, 0, 180)));
}

} // namespace
} // namespace Vornhalt
