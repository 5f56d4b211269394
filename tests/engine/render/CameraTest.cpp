/*
 * Checks that a camera converts points between world, viewport and screen consistently in both
 * projections, and which camera counts as the main one.
 */
#include "engine/render/camera/Camera.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using Cameras = Testing::EngineTest;

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-2f;
}

TEST_F(Cameras, MapBetweenWorldViewportAndScreen) {
    host.screen.size = {800, 200};
    const Ref<Camera> camera = LoadObjects(R"(<Object position="1 2 3" rotation="0 90 0" scale="5">
        <Camera fieldOfView="90" viewport="0.5 0 0.5 1" nearClip="1" orthographicSize="20"/></Object>)")
                                   ->GetComponent<Camera>();
    // Seen from the camera, which looks along +x, the point is 10 ahead, 10 right and 5 up. In
    // perspective the half height there is 10, so y is (1 + 5/10) / 2 * 200 = 150; the right half
    // of the screen gives x = 400 + 0.75 * 400 = 700. The object's scale has no effect.
    const glm::vec3 point(11, 7, -7);
    const std::pair<bool, glm::vec3> cases[] = {{false, {700, 150, 10}}, {true, {650, 125, 10}}};
    for (const auto& [isOrthographic, onScreen] : cases) {
        camera->isOrthographic = isOrthographic;
        EXPECT_THAT(camera->WorldToScreenPoint(point), IsAt(onScreen));
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsAt(point));

        const Ray ray = camera->ScreenPointToRay(glm::vec2(onScreen));
        // Rays start on the near plane, one unit ahead of x = 1.
        EXPECT_NEAR(ray.origin.x, 2, 1e-4f);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsAt(point));

        const glm::vec4 clip = camera->CurrentView().WorldToClip() * glm::vec4(point, 1);
        EXPECT_THAT(glm::vec2(clip) / clip.w / 2.f + 0.5f,
                    IsAt(glm::vec2(camera->WorldToViewportPoint(point))));
    }
}

TEST_F(Cameras, StillProjectAtAHalfTurnOfView) {
    const Ref<Camera> camera = Add<Camera>();
    camera->fieldOfView = 180;
    // The tangent of 90 degrees has no finite value; 0.0087 is what a view of 179 degrees gives.
    EXPECT_NEAR(camera->ProjectionMatrix()[1][1], 0.0087f, 1e-4f);
}

TEST_F(Cameras, TheMainOneIsTheFirstEnabledWithTheTag) {
    LoadObjects(R"(<Object name="Plain"><Camera/></Object>
                   <Object name="Off" tag="MainCamera"><Camera enabled="false"/></Object>
                   <Object name="First" tag="MainCamera"><Camera/></Object>
                   <Object name="Second" tag="MainCamera"><Camera/></Object>)");
    EXPECT_EQ(Camera::Main()->Name(), "First");
    DestroyImmediate(Camera::Main());
    EXPECT_EQ(Camera::Main()->Name(), "Second");
}

} // namespace
