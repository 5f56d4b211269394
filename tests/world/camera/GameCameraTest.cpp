/*
 * Plays a player's camera through its fly-in, end shot, tier changes, start comet and shake in a
 * running game. The fixture gives the first player's camera, starts a fly-in from a rig, and tells
 * where the filming camera stands. Most checks step the game and then compare which camera is the
 * main one, or how far it moved. Effects that need a frame to appear or to go are looked at only
 * after a step.
 */
#include "world/camera/GameCamera.h"

#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/post/Bloom.h"
#include "engine/render/post/DepthOfField.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/ui/canvas/Canvas.h"
#include "gameplay/scoring/PlayerLevelPump.h"
#include "gameplay/ship/ShipMount.h"
#include "support/Pictures.h"
#include "support/PlayerTest.h"
#include "world/level/LayerUtil.h"
#include "world/walker/LevelUpItemWalker.h"
#include "world/walker/Walker.h"

namespace {

using namespace Vornhalt;

class PlayersCamera : public Testing::PlayerTest {
public:
    GameCamera& Own() const { return *player->gameCamera; }

    // The animator on the loaded rig's root is handed to the player's camera together with the
    // number of the shot to play.
    void FlyIn(int shot, const std::string& path = "world/FlyIn") const {
        const auto rig = Engine::Assets::Load<Engine::SceneObject>(path);
        Own().AddStartAnimation(rig->GetComponent<Engine::Animator>(), *player, 1, shot);
    }

    /// Where the camera that is filming stands, as the ship's walker sees it.
    glm::vec3 Eye() const {
        // Measured from the walker, so that its travel along the track does not count as a move of
        // the camera.
        return player->Transform().InverseTransformPoint(Engine::Camera::Main()->Transform().Position());
    }
};

// Shots 0 to 3 come from the usual rig and shot 4 from the first journey's. The main camera
// changes within the measured frames, so a jump at the handover would show up as one long move.
TEST_F(PlayersCamera, EveryFlyInHandsOverWithoutAJump) {
    Start({});
    for (int shot = 0; shot <= 4; ++shot) {
        Replay();
        FlyIn(shot, shot < 4 ? "world/FlyIn" : "world/FirstFlyIn");
        Step();
        EXPECT_NE(Engine::Camera::Main(), Own().Camera());
        float longestMove = 0;
        // The 420 frames must take in the whole shot and its handover, as the checks after the
        // loop expect the player's own camera to film again.
        for (int frame = 0; frame < 7 * 60; ++frame) {
            const glm::vec3 before = Eye();
            Step();
            longestMove = std::max(longestMove, glm::distance(Eye(), before));
            if (frame == 90)
                Testing::TakePicture(fmt::format("FlyIn{}", shot));
        }
        EXPECT_LT(longestMove, 1) << shot;
        EXPECT_EQ(Engine::Camera::Main(), Own().Camera()) << shot;
        EXPECT_TRUE(player->canvas->IsEnabled());
    }
}

// Six seconds of frames must not finish the shot while the game clock stands. The reset then has
// to give the view back from a fly-in that never ended.
TEST_F(PlayersCamera, TheFlyInWaitsForTheGameClock) {
    Start({});
    GameTime::Instance().Pause();
    FlyIn(0);
    RunFor(6);
    EXPECT_FALSE(Own().IsStartLerpCompleted());
    Own().Reset();
    Step();
    EXPECT_EQ(Engine::Camera::Main(), Own().Camera());
}

TEST_F(PlayersCamera, TheEndShotComesToRestAlsoWhenTheTrackIsGone) {
    Start({});
    RunFor(1);
    // Both the music and the game clock stand still from here, yet the end shot must go on: two
    // seconds later the eye is more than 2 further back.
    clock->PauseMusic();
    GameTime::Instance().Pause();
    // Taken before the end shot begins, so the first comparison shows that the change of camera
    // makes no jump.
    const glm::vec3 before = Eye();
    Own().AddEndAnimation();
    EXPECT_EQ(Engine::Camera::Main(), Own().EndCamera());
    EXPECT_LT(glm::distance(Eye(), before), 1);
    RunFor(2);
    EXPECT_FALSE(player->canvas->IsEnabled());
    EXPECT_LT(Eye().z, before.z - 2);

    // Without the level the walker has no track left to run on, and its speed must still come down
    // to exactly 0 within the limit.
    player->walker->levelManager->Dispose();
    EXPECT_TRUE(RunUntil([&] { return player->walker->walkerSpeed == 0; }, 90));
    // The reference is kept from before the removal, so that it can be seen to turn false once the
    // camera is gone.
    const Ref<Engine::Camera> end = Own().EndCamera();
    Own().RemoveEndAnimation();
    Step();
    EXPECT_FALSE(end);
}

TEST_F(PlayersCamera, EachOfFourHasAQuarterItsOwnLayersAndItsOwnBloom) {
    Start({}, 4);
    // Only the second player's tier rises. A bloom shared between the cameras would show the same
    // intensity for all four, instead of 0.13 for this one and 0.05 for the rest.
    players[1]->gameCamera->OnStreakTierChange(2, {}, true);
    const glm::vec2 corners[] = {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
    for (int index = 0; index < 4; ++index) {
        const Engine::Camera& camera = *players[index]->gameCamera->Camera();
        EXPECT_EQ(camera.viewport.Min(), corners[index]);
        // Sees to all sixteen pairs: a camera draws its own player's layers and none of another's.
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(camera.cullingMask.Contains(LayerUtil::PlayerLayer(other)), other == index);
            EXPECT_EQ(camera.cullingMask.Contains(LayerUtil::EntityLayer(other)), other == index);
        }
        EXPECT_EQ(camera.Owner().GetComponent<Engine::PostProcessVolume>()->Find<Engine::Bloom>()->intensity,
                  index == 1 ? 0.13f : 0.05f);
    }
}

// Uses a rig of its own whose focus starts with radii 4 and 8, and follows the outer one in each
// frame until the component is gone.
TEST_F(PlayersCamera, TheFlyInsFocusComesToTheShipAndOpensAsItHandsOver) {
    WriteContent("FocusedFlyIn.xml", R"(<Object name="FlyIn"><Animator controller="world/FlyInShots"/>
        <Object name="Camera" template="world/SkyCamera" tag="MainCamera">
          <LumethNaturalBloomAndDirtyLens shader="shaders/post/DirtyLens" bloomIntensity="0" lensDirtIntensity="0"/>
          <DepthOfField nearRadius="4" farRadius="8"/></Object></Object>)");
    Start({});
    Replay();
    FlyIn(0, "FocusedFlyIn");
    const Ref<Engine::DepthOfField> focus =
        Engine::Camera::Main()->Owner().GetComponent<Engine::DepthOfField>();
    ASSERT_TRUE(focus);
    std::vector<float> radii;
    bool isOnTheShip = false;
    // The reference turns false when the focus is removed, which ends the loop. The limit of 600
    // frames makes a focus that never goes fail the test instead of hanging it.
    while (focus && radii.size() < 10 * 60) {
        radii.push_back(focus->farRadius);
        EXPECT_NEAR(focus->nearRadius, focus->farRadius / 2, 1e-4);
        // The target may be unset at first; once it is there, it must be the ship's mount itself.
        if (focus->focus) {
            EXPECT_EQ(&*focus->focus, &player->shipMount->Transform());
            isOnTheShip = true;
        }
        Step();
    }
    EXPECT_FALSE(focus);
    EXPECT_TRUE(isOnTheShip);
    EXPECT_EQ(radii.front(), 8);
    // Sorted by greater, equal neighbours pass but a radius that grows again does not.
    EXPECT_TRUE(std::ranges::is_sorted(radii, std::greater{}));
    EXPECT_LT(radii.back(), 0.5f);
    // More than 30 frames strictly between the two ends show that the radius shrinks gradually and
    // does not drop in one go.
    EXPECT_GT(std::ranges::count_if(radii, [](float radius) { return radius > 0.5f && radius < 7.5f; }), 30);
}

TEST_F(PlayersCamera, TierSoundsPlayWhileTheClockRunsOutsideTheFirstJourney) {
    Start({});
    const auto hash = [](const char* name) {
        return Engine::Assets::Load<Modules::AudioModules::AudioItem>(std::string("audio/items/Ship#") + name)
            ->NameHash();
    };
    // Steps once before it asks, so that a sound called for just before has had a frame to begin.
    const auto heard = [&](const char* name) {
        Step();
        return AudioModule::AudioProvider().IsInstancePlaying(hash(name));
    };
    Own().OnStreakTierChange(1, {}, true);
    EXPECT_TRUE(heard("LevelUp"));
    Own().OnStreakTierChange(0, {}, false);
    EXPECT_TRUE(heard("LevelDown"));
    // The two sounds from above may still be playing and would be taken for new ones in the silent
    // cases below.
    AudioModule::AudioProvider().StopAll();
    Step();

    GameTime::Instance().Pause();
    Own().OnStreakTierChange(1, {}, true);
    Own().OnStreakTierChange(0, {}, false);
    EXPECT_FALSE(heard("LevelUp") || heard("LevelDown"));
    // The clock runs again, so that only the first journey can be what keeps the sounds away.
    GameTime::Instance().Resume();
    session->isInFirstBoot = true;
    Own().OnStreakTierChange(1, {}, true);
    Own().OnStreakTierChange(0, {}, false);
    EXPECT_FALSE(heard("LevelUp") || heard("LevelDown"));
}

TEST_F(PlayersCamera, TheStartCometShootsAheadOfTheShipExceptOnTheFirstJourney) {
    Start({});
    Own().StartStartWalker();
    const Ref<LevelUpItemWalker> comet = Engine::FindFirst<LevelUpItemWalker>();
    ASSERT_TRUE(comet);
    const auto lead = [&] {
        return comet->Owner().GetComponent<Walker>()->PosInSplineZ() - player->walker->PosInSplineZ();
    };
    EXPECT_EQ(comet->Owner().layer, player->walker->Owner().layer);
    RunFor(1);
    EXPECT_TRUE(comet->Owner().IsActive());
    // After one second the comet is about 76 ahead of the ship along the track, give or take 3.
    EXPECT_NEAR(lead(), 6 + 70, 3);
    RunFor(1.6);
    // After 2.6 seconds it is switched off but still exists, as the reference can still be
    // followed.
    EXPECT_FALSE(comet->Owner().IsActive());

    // Takes the first comet away, so that one found afterwards could only come from the second
    // start.
    Own().Cleanup();
    Step();
    session->isInFirstBoot = true;
    Own().StartStartWalker();
    Step();
    EXPECT_FALSE(Engine::FindFirst<LevelUpItemWalker>());
    EXPECT_FALSE(comet);
}

// The local position is the offset from the mount. It must pass 0.2 at some time, which shows that
// there was a shake, and be exactly zero after 65 frames, so that no remainder is left behind.
TEST_F(PlayersCamera, AShakeEndsAtTheMount) {
    Start({});
    Own().PlayCameraShake(1, 5, 2);
    float farthest = 0;
    for (int frame = 0; frame < 65; ++frame) {
        Step();
        farthest = std::max(farthest, glm::length(Own().Transform().LocalPosition()));
    }
    EXPECT_GT(farthest, 0.2f);
    EXPECT_EQ(Own().Transform().LocalPosition(), glm::vec3(0));
}

} // namespace
