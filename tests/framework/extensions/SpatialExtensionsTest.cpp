/*
 * Checks the conversion between world points and normalized viewport points in both directions,
 * and the overlap of a sphere with a box that is rotated and scaled. Both tests use tables of
 * positions whose answers can be worked out by hand.
 */
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "framework/extensions/CameraExtensions.h"
#include "framework/extensions/ColliderExtensions.h"
#include "support/EngineTest.h"

namespace Vornhalt::InCommon::CameraExtensions {
namespace {

using SpatialExtensions = Testing::EngineTest;

TEST_F(SpatialExtensions, DepthRunsFromMinusOneToOneAndBack) {
    const auto camera = LoadObjects(R"(<Object><Camera fieldOfView="90" nearClip="1" farClip="3"/></Object>)")
                            ->GetComponent<Engine::Camera>();
    // Half of 90 degrees has the tangent 1, so the height is 2 * 1 * 1.
    EXPECT_FLOAT_EQ(FrustumHeightAtDistance(*camera, 1), 2);

    const struct {
        bool isOrthographic;
        // With the planes at 1 and 3, perspective depth is 2 - 3 / distance, so distance 2 gives
        // 0.5. Orthographic depth is linear, distance - 2, and gives 0 there.
        float distance, depth;
    } cases[] = {{false, 1, -1}, {false, 2, 0.5}, {false, 3, 1}, {true, 1, -1}, {true, 2, 0}, {true, 3, 1}};
    for (const auto& [isOrthographic, distance, depth] : cases) {
        camera->isOrthographic = isOrthographic;
        const glm::vec3 point{0.5, -0.25, distance};
        const glm::vec3 seen = WorldToNormalizedViewportPoint(*camera, point);
        EXPECT_NEAR(seen.z, depth, 1e-5);
        // Going back must also undo the uneven perspective depth, or the point would return at
        // another distance.
        EXPECT_LT(glm::distance(NormalizedViewportToWorldPoint(*camera, seen), point), 1e-5);
    }
}

TEST_F(SpatialExtensions, SphereMeetsATurnedAndScaledBox) {
    // The box spans x from -1 to 1, y from 0 to 4 and z from -1 to 1; the sphere's radius is 1.
    const auto box =
        LoadObjects(R"(<Object rotation="0 0 90" scale="4 2 2"><BoxCollider center="0.5 0 0"/></Object>)")
            ->GetComponent<Engine::BoxCollider>();
    // The radius follows the x scale of 2: the default 0.5 becomes 1, and the 9s are ignored.
    const auto sphere = LoadObjects(R"(<Object scale="2 9 9"><SphereCollider/></Object>)")
                            ->GetComponent<Engine::SphereCollider>();
    // The last two positions lie off the corner (1, 4). At 0.7 on both axes the distance is 0.99,
    // which touches; at 0.8 it is 1.13, which does not, though a test of each axis alone would
    // accept it.
    const std::pair<glm::vec3, bool> cases[] = {{{0, 2, 0}, true},     {{0, 4.9, 0}, true},
                                                {{0, -1.1, 0}, false}, {{2.1, 2, 0}, false},
                                                {{1.7, 4.7, 0}, true}, {{1.8, 4.8, 0}, false}};
    for (const auto& [position, overlaps] : cases) {
        sphere->Transform().SetPosition(position);
        EXPECT_EQ(ColliderExtensions::Overlaps(*sphere, *box), overlaps) << position.x << " " << position.y;
    }
}

} // namespace
} // namespace Vornhalt::InCommon::CameraExtensions
