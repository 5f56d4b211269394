#include "world/walker/Walker.h"

#include "support/Matchers.h"
#include "support/TrackTest.h"
#include "world/walker/LevelUpItemWalker.h"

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

    Ref<Walker> walker = LoadObjects(R"(
        <Object layer="Player2"><Walker walkerSpeed="0" CameraMount="Mount"/><Object name="Mount" position="0 4 -6"/></Object>)")
                             ->GetComponent<Walker>();
};

TEST_F(Walking, RollsTheShortWayToItsLaneButOnlyWhileTheSongAdvances) {
    walker->walkerSpeed = 25;
    walker->SetRotationLane(4, false);
    EXPECT_EQ(std::pair(walker->rotationLane, walker->previousRotationLane), std::pair(1, 0));
    Step(30);
    const float closedPerFrame = 0.6f / walker->musicHandler->SecondsPerBeat * frameSeconds;
    EXPECT_NEAR(walker->rotation, -120 * (1 - std::pow(1 - closedPerFrame, 30)), 2);
    EXPECT_EQ(walker->previousRotationLane, 1);

    walker->musicHandler->PauseMusic();
    Step();
    const std::pair held(walker->rotation, walker->PosInSplineZ());
    Step(30);
    EXPECT_EQ(std::pair(walker->rotation, walker->PosInSplineZ()), held);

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
    EXPECT_NEAR(walker->Speed(), 0.75 * (30 + 10), 0.2);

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
    EXPECT_THAT(walker->CameraMount->Forward(), IsWithin(0.01f, glm::normalize(glm::vec3(0, -4, 16))));

    walker->walkerSpeed = 60;
    walker->SetPosInSplineZ(5000);
    RunFor(1);
    EXPECT_THAT(walker->Transform().Position(), IsWithin(0.01f, place));
    EXPECT_NEAR(walker->PosInSplineZ(), 5060, 1.5);
}

TEST_F(Walking, SendsAnItemAheadOfThePlayerForTwoSeconds) {
    const auto item = LoadObjects(R"(<Object active="false"><Walker/><LevelUpItemWalker/></Object>)");
    walker->SetPosInSplineZ(50);
    item->GetComponent<LevelUpItemWalker>()->StartWalk(walker);
    EXPECT_THAT(item->Transform().Position(), IsWithin(1, glm::vec3(0, 0, 60)));
    EXPECT_EQ(item->layer, walker->Owner().layer);
    EXPECT_TRUE(RunUntil([&] { return !item->IsActive(); }, 2.1));
    EXPECT_THAT(item->Transform().Position(), IsWithin(1, glm::vec3(0, 0, 150)));
}

} // namespace
} // namespace Vornhalt
