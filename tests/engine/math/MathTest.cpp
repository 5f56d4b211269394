/*
 * Checks the math helpers against values worked out by hand: Euler angles and rotations, rounding,
 * curves and gradients read from text, noise and random numbers. The tests share no state, and
 * most run a table of inputs through one function.
 */
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "support/Matchers.h"

#include <set>

namespace Engine {
namespace {

using Testing::IsNear;

TEST(Euler, TurnsAboutZThenXThenYAndReadsBackWithinOneTurn) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::forward, IsNear({0, -1, 0}));
    // Tells the order of the turns: about Z, right becomes up; about X, that becomes forward;
    // about Y, it is right again. The reverse order would end at (-1, 0, 0).
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::right, IsNear({1, 0, 0}));
    // Angles read back from 0 up to 360, so 450 becomes 90. With X at 90 the other two turn about
    // the same line and just their difference counts: 50 - 20 = 30 goes to Y, and Z is 0.
    const struct {
        glm::vec3 written, read;
    } cases[] = {{{0, -90, 0}, {0, 270, 0}},
                 {{0, 360, 0}, {0, 0, 0}},
                 {{-20, 450, 200}, {340, 90, 200}},
                 {{90, 50, 20}, {90, 30, 0}},
                 {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [written, read] : cases)
        EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read));
}

TEST(Rotation, LooksAlongAnyDirection) {
    // Straight up is the hard case, since it leaves no sideways direction to be found from the up
    // axis.
    for (const glm::vec3& direction : {glm::vec3(1, 2, 3), Axis::up, -Axis::forward})
        EXPECT_THAT(LookRotation(direction) * Axis::forward, IsNear(Normalized(direction)));
    EXPECT_THAT(LookRotation(Axis::right) * Axis::up, IsNear(Axis::up));
    EXPECT_EQ(LookRotation({0, 0, 0}), noRotation);
}

TEST(Rotation, BlendsTheShortestWayAndNoFurtherThanItsEnds) {
    // The short way from 350 to 30 is 40 degrees through 0, and a quarter of it ends at 360, which
    // is no turn.
    EXPECT_NEAR(Angle(Slerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.25f), noRotation), 0, 1e-3);
    EXPECT_NEAR(Angle(Slerp(noRotation, FromEuler({0, 30, 0}), 2), noRotation), 30, 1e-3);
    // The result is not wrapped: 350 + 0.5 * 40 = 370.
    EXPECT_FLOAT_EQ(LerpAngle(350, 30, 0.5f), 370);
}

TEST(Conversion, RoundsHalvesToEvenAndIsDefinedForEveryValue) {
    using Limits = std::numeric_limits<int>;
    // NaN gives 0, and values beyond the range of int give its nearest limit; a plain cast would
    // be undefined for them.
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {NAN, 0}, {1e30, Limits::max()}, {-INFINITY, Limits::min()}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Curve, FollowsItsKeysAsWritten) {
    // A key is "time value", and a word after it shapes the stretch that leads up to it. Ease is
    // 3t² - 2t³: 0.1875 - 0.03125 = 0.15625. Step holds the old value until the key's own time.
    // Two further numbers are the slopes before and after the key: 0.125 * 4 + 0.125 * 4 = 1.
    const struct {
        const char* curve;
        float time, value;
    } cases[] = {
        {"", 1, 0},
        {"1 2, 3 6", 0, 2},
        {"1 2, 3 6", 1.5f, 3},
        {"1 2, 3 6", 9, 6},
        {"0 0, 1 1 ease", 0.25f, 0.15625f},
        {"0 0, 1 1 in", 0.5f, 0.125f},
        {"0 0, 1 1 out", 0.5f, 0.875f},
        {"0 0, 1 1 step, 2 0", 0.99f, 0},
        {"0 0, 1 1 step, 2 0", 1, 1},
        {"0 0, 1 1 smooth, 2 0", 0.5f, 0.625f},
        {"0 0 0 4, 1 0 -4 0", 0.5f, 1},
        {"loop: 1 0, 3 2", 0.5f, 1.5f},
        {"pingpong: 0 0, 1 1", 1.25f, 0.75f},
    };
    // Times beyond the keys hold the end values unless the curve repeats: the loop from 1 to 3
    // takes 0.5 to 2.5, and the ping-pong takes 1.25 back to 0.75.
    for (const auto& [curve, time, value] : cases)
        EXPECT_NEAR(Curve::Parse(curve).Evaluate(time), value, 1e-6) << curve;
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsBeyondThem) {
    const Gradient gradient = Gradient::Parse("1 #f00, 3 #0000ff00");
    EXPECT_EQ(gradient.Evaluate(0), Color::red);
    // Alpha is blended on its own and does not weigh the colours.
    EXPECT_EQ(gradient.Evaluate(2), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST(Noise, IsSmoothAndUsesItsRange) {
    // They start at the wrong ends of the range, so that the first sample replaces both.
    float lowest = 1, highest = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, 0.37f * x);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0.37f * x), 0.02f) << x;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_TRUE(lowest < 0.3f && highest > 0.7f) << lowest << " " << highest;
}

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperBound) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int value = first.Range(-1, 2);
        ASSERT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(4, 4), 4);
}

} // namespace
} // namespace Engine
