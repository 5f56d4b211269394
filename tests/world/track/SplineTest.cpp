/*
 * Checks the curve mathematics behind the track: splines with handles, plain Bezier paths and the
 * blending of fly areas. Most expected values can be worked out by hand, because the shapes are
 * circles, straight lines or evenly spaced points. The spline tests first build a length table and
 * then ask it for places by distance, since the curve parameter does not advance evenly with
 * distance.
 */
#include "support/Matchers.h"
#include "world/track/FlyArea.h"
#include "world/track/spline/BezierHelper.h"
#include "world/track/spline/ImprovedSpline.h"

namespace Vornhalt::Level {
namespace {

using Testing::IsNear;
using Testing::IsWithin;

// Both tangents stay at zero, so a test that needs a curve sets them itself or calls
// FillInTangents. The angles are in degrees.
ImprovedSplineHandle Handle(glm::vec3 position, glm::vec3 angles = {}) {
    return {{position, {}, {}}, Engine::FromEuler(angles)};
}

TEST(ChunkSpline, IsSampledEvenlyByDistanceAroundABankedQuarterCircle) {
    constexpr float radius = 100;
    // 0.5523 is close to 4/3 * (sqrt(2) - 1), the usual arm length with which one cubic Bezier
    // follows a quarter circle.
    constexpr float circularReach = 0.5523f * radius;
    ImprovedSpline spline{{Handle({0, 0, 0}), Handle({radius, 0, radius}, {0, 90, -30})}};
    spline.Handles[0].Point.LeftTangentPoint.LocalPosition.z = circularReach;
    // Tangents are given in the handle's own frame. The second handle is turned by 90 degrees, so
    // -z there points back along world -x, and its bank about z does not move the tangent.
    spline.Handles[1].Point.RightTangentPoint.LocalPosition.z = -circularReach;
    const ImprovedSplineLengthData table = spline.GetSplineLength();
    const auto poseAt = [&](float distance) {
        return SplineHelpers::GetSplinePositionAndRotationData(distance, table, spline);
    };
    EXPECT_NEAR(table.TotalLength, radius * Engine::pi / 2, 0.05);

    for (const float degrees : {0, 20, 45, 80}) {
        const float angle = degrees * Engine::radiansPerDegree;
        // The distance is the arc length radius * angle: 45 degrees is 78.54 units along, at about
        // x = 29.29 and z = 70.71. Equal steps in distance thus have to give equal steps in angle.
        const ImprovedSplineData pose = *poseAt(radius * angle);
        EXPECT_THAT(pose.Position,
                    IsWithin(0.05f, radius * glm::vec3(1 - std::cos(angle), 0, std::sin(angle))));
        EXPECT_THAT(pose.Rotation * Engine::Axis::forward,
                    IsWithin(0.01f, glm::vec3(std::sin(angle), 0, std::cos(angle))));
    }
    // The orientation at the end includes the bank of -30 degrees, which the forward axis above
    // cannot show.
    EXPECT_LT(Engine::Angle(poseAt(table.TotalLength)->Rotation, spline.Handles[1].LocalHandleOrientation),
              0.1f);
    // The two ends differ: a distance beyond the table gives an empty result, a negative one
    // throws.
    EXPECT_FALSE(poseAt(table.TotalLength + 0.01f));
    EXPECT_THROW(poseAt(-0.01f), std::out_of_range);
}

TEST(ChunkSpline, ServesTheVeryEndOfATinyLastIntervalFarAlong) {
    // Near 1400 neighbouring floats lie about 0.00012 apart, so rounding weighs far more on a last
    // interval of 0.3 than on the long one before it.
    ImprovedSpline spline{{Handle({0, 0, 0}), Handle({0, 0, 1400}), Handle({0, 0, 1400.3f})}};
    spline.FillInTangents();
    const ImprovedSplineLengthData table = spline.GetSplineLength();
    EXPECT_THAT(spline.PointAt(table.PlaceAt(table.TotalLength)), IsNear({0, 0, 1400.3f}));
    // A distance exactly on the end of the first interval still counts as part of it.
    EXPECT_EQ(table.PlaceAt(table.Intervals[0].EndLength).startHandleIndex, 0);
}

TEST(ChunkSpline, SpacesItsHandlesEvenlyByParameter) {
    const ImprovedSpline spline{std::vector<ImprovedSplineHandle>(5)};
    // Five handles make four spans, so t is scaled by 4: 0.625 becomes 2.5, halfway through the
    // span from handle 2. A whole number belongs to the end of the earlier span, so 0.5 gives
    // handle 1 at 1 and not handle 2 at 0.
    const struct {
        float t;
        int handle;
        float local;
    } cases[] = {{0, 0, 0}, {0.5f, 1, 1}, {0.625f, 2, 0.5f}, {1, 3, 1}};
    for (const auto& [t, handle, local] : cases) {
        const SplinePlace place = spline.GetHandles(t).value();
        EXPECT_EQ(std::pair(place.startHandleIndex, place.t), std::pair(handle, local)) << t;
    }
    // A single handle makes no span, so there is no place to return.
    EXPECT_FALSE(ImprovedSpline{{Handle({})}}.GetHandles(0));
}

TEST(ChunkSpline, KeepsAHandleWhereAnEditorPutItInTheWorldOfATurnedChunk) {
    const glm::quat chunkRotation = Engine::FromEuler({10, 90, 20});
    const glm::mat4 localToWorld = Engine::ComposeMatrix({10, 0, 5}, chunkRotation);
    const glm::mat4 worldToLocal = glm::inverse(localToWorld);
    const glm::vec3 position{40, 3, -7};
    const glm::quat rotation = Engine::FromEuler({-30, 45, 15});
    const glm::vec3 left{44, 2, -1};
    const glm::vec3 right{37, 4, -12};

    ImprovedSplineHandle handle = Handle({1, 2, 3}, {0, 30, 0});
    handle.UpdateHandlePosition(worldToLocal, position);
    handle.UpdateHandleRotation(chunkRotation, rotation);
    // The tangents are kept relative to the handle, so they are set once its position and rotation
    // are final.
    handle.UpdateLeftTangentPosition(worldToLocal, left);
    handle.UpdateRightTangentPosition(worldToLocal, right);
    EXPECT_THAT(handle.GetHandleWorldPosition(localToWorld), IsNear(position));
    EXPECT_LT(Engine::Angle(handle.GetHandleWorldRotation(chunkRotation), rotation), 0.01f);
    EXPECT_THAT(handle.GetHandleLeftTangentWorldPosition(localToWorld), IsNear(left));
    EXPECT_THAT(handle.GetHandleRightTangentWorldPosition(localToWorld), IsNear(right));
}

TEST(Bezier, WrapsAroundAClosedPathAndClampsOnlyItsDerivative) {
    // Six points form a closed path of two cubic segments. The one starting at index 3 takes its
    // end point from index 6, which wraps to path[0].
    const glm::vec3 path[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {1, -1, 0}};
    EXPECT_THAT(BezierHelper::CubicPositionInPath(path, 3, 1), IsNear(path[0]));
    // At 1.5 the derivative is that of t = 1, three times the last control arm: 3 * ((1, 0, 0) -
    // (1, -1, 0)).
    EXPECT_THAT(BezierHelper::CubicDerivative(path, 3, 1.5f), IsNear({0, 3, 0}));
    // Index -1 leads to path[3], where the last segment starts, and not to path[5].
    EXPECT_THAT(BezierHelper::CubicPositionInPath(path, -1, 0), IsNear({0, 0, 0}));
    EXPECT_THAT(BezierHelper::CatmullRom({0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, 0.5f),
                IsNear({1.5f, 1.125f, 0}));
    // 1.5 of 2 is in the slowing half: 10 + 8 * (1 - 2 * 0.25 * 0.25) = 17.
    EXPECT_FLOAT_EQ(BezierHelper::EaseInOutQuad(1.5f, 10, 8, 2), 17);
}

TEST(Bezier, CutsAPathIntoEqualLengthsAndARest) {
    // Evenly spaced points on a line make the parameter proportional to the length, so 5 of 12
    // units is 5 / 12.
    const std::vector<glm::vec3> path = {{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}};
    for (const float length : {3.001f, 5.f, 7.07f})
        EXPECT_NEAR(BezierHelper::FindSplitPosition_second(path, length, 0), length / 12, 1e-4) << length;

    std::vector rotations = {Engine::noRotation, Engine::FromEuler({0, 0, 120})};
    // The rotations are replaced in place, one for each node of the new path. Twelve units cut at
    // 5 give pieces of 5, 5 and 2: three segments with 3 * 3 + 1 = 10 points and 4 nodes.
    const std::vector<glm::vec3> cut = BezierHelper::SplitBeizerToFixedLength(path, rotations, 5);
    ASSERT_EQ(std::pair(cut.size(), rotations.size()), std::pair(10ul, 4ul));
    for (const auto& [node, distance] : {std::pair(1, 5.f), {2, 10.f}, {3, 12.f}}) {
        EXPECT_THAT(cut[3 * node], IsNear({0, 0, distance}));
        // The turn of 120 degrees is spread over 12 units, so each unit adds 10 degrees.
        EXPECT_NEAR(Engine::ToEuler(rotations[node]).z, 10 * distance, 0.1);
    }
}

TEST(FlyAreaKeys, BlendByDistanceAndHoldBeyondTheirEnds) {
    const FlyArea near{100, 0, 10, -2, {0, 0}};
    const FlyArea far{400, 6, 20, -4, {8, 2}};
    const FlyArea middle = FlyArea::InverseLerp(near, far, 250);
    EXPECT_EQ(std::tuple(middle.z, middle.circleY, middle.circleRadius, middle.groundY, middle.pickup.x),
              std::tuple(250, 3, 15, -3, 4));
    // z takes the requested 500 while the other values hold at the far key; carried on in a line,
    // the radius would be 23.3 instead of 20.
    const FlyArea beyond = FlyArea::InverseLerp(near, far, 500);
    EXPECT_EQ(std::pair(beyond.z, beyond.circleRadius), std::pair(500.f, 20.f));
    EXPECT_EQ(FlyArea::SortByZ(far, near), 1);
    // A key whose z is not a number sorts before a real one.
    EXPECT_EQ(FlyArea::SortByZ({NAN}, near), -1);
}

} // namespace
} // namespace Vornhalt::Level
