/*
 * Checks where the camera controller puts the walker's mount in each steering mode, and how it
 * moves between modes. A small scene with fixed offsets and a ship at rest lets each expected
 * place be worked out by hand. The tests change the mode, let time run and then ask for one
 * movement update before they compare.
 */
#include "world/camera/CameraController.h"

#include "framework/time/GameTime.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

class CameraPlacement : public Testing::EngineTest {
public:
    CameraPlacement() {
        // The members declared below are already set here, since their initialisers run before
        // this body, in the order they are declared.
        controller->Setup(walker, ship, false);
        GameTime::Instance().StartGameTime();
    }

    void ExpectMountAfter(double seconds, glm::vec3 expected) {
        RunFor(seconds);
        controller->UpdateMovement();
        // The mount's origin, and 0.2 forward for the wide view.
        EXPECT_THAT(walker->CameraMount->LocalPosition() - glm::vec3(0, 1, 0.2f),
                    Testing::IsWithin(0.1f, expected));
    }

    Ref<Engine::SceneObject> root = LoadObjects(R"(
        <Object>
          <Walker CameraMount="Mount"/>
          <CameraController><CameraProfiles>
            <Profile profileType="Portrait" DefaultFOV="100"/>
            <Profile profileType="Landscape" DefaultFOV="70" rollCameraFollow="0" rollOffset="0 2 -6" coastCameraFollow="0"
                     coastOffset="0 4 -8" coastLookAhead="0 0 20" flyCameraFollow="0.5" flyOffset="0 0 -10"
                     flyOffsetAtPickup="0 0 -14" flyCameraFollowPickup="0"/>
          </CameraProfiles></CameraController>
          <Object name="Mount" position="0 1 0"><Camera fieldOfView="100"/></Object>
          <Object name="Ship" position="4 2 0"/>
        </Object>)");
    Ref<Walker> walker = root->GetComponent<Walker>();
    Ref<CameraController> controller = root->GetComponent<CameraController>();
    Ref<Engine::Transform> ship = root->Transform().Find("Ship");
};

TEST_F(CameraPlacement, BlendsBetweenModesExceptAtASongsStartOrAcrossARestart) {
    RunFor(0.8);
    controller->ChangeMode(SteerMode::Coast);
    // With no time gone by, the mount is already at the coast offset: this first change is not
    // blended.
    ExpectMountAfter(0, {0, 4, -8});

    RunFor(0.4);
    controller->ChangeMode(SteerMode::Roll);
    // Halfway from coast to roll: the middle of (0, 4, -8) and (0, 2, -6).
    ExpectMountAfter(0.25, {0, 3, -7});
    EXPECT_NEAR(walker->lookAhead.z, 15, 0.6);

    // The reset comes in the middle of the blend, and the next update must stand at the roll
    // offset at once.
    GameTime::Instance().Reset();
    ExpectMountAfter(0, {0, 2, -6});
}

TEST_F(CameraPlacement, FollowsTheShipInFlightAndSwingsOutOnceForHits) {
    controller->ChangeMode(SteerMode::Fly);
    // Half of the ship's (4, 2, 0) plus the offset (0, 0, -10).
    ExpectMountAfter(0, {2, 1, -10});
    EXPECT_EQ(walker->lookAtTransform, ship);

    controller->DidPickupInFlyMode();
    RunFor(0.5);
    controller->DidPickupInFlyMode();
    // The swing heads for (0, 0, -14) with no following, and one second after the first hit it is
    // halfway there from (2, 1, -10). The second hit in between must not change that.
    ExpectMountAfter(0.5, {1, 0.5f, -12});
    controller->Setup(walker, ship, true);
    // The new setup drops the swing, so z is back at -10. The ship now counts for more than the
    // profile's 0.5: x is 1.1 times its 4.
    ExpectMountAfter(0, {4.4f, 2, -10});

    RunFor(0.5);
    controller->ChangeMode(SteerMode::Roll);
    ExpectMountAfter(0.6, {0, 2, -6});
    EXPECT_FALSE(walker->lookAtTransform);
}

TEST_F(CameraPlacement, TakesTheProfileOfTheScreensShape) {
    // A square screen counts as landscape.
    for (const auto& [size, fieldOfView] : {std::pair(glm::ivec2(1080, 1920), 100), {{1080, 1080}, 70}}) {
        host.screen.size = size;
        Step();
        EXPECT_EQ(controller->GetFOV(), fieldOfView);
    }
}

} // namespace
} // namespace Vornhalt
