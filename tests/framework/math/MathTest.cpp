/*
 * Checks the small maths helpers with values that can be worked out by hand: wrapping,
 * interpolation, easing curves, points on a grid, rotations and colours by hue. Many cases sit
 * where two plausible rules differ, such as a negative remainder, a half to be rounded or a hue
 * that crosses zero. The last test is about lifetime instead: a state that leaves its machine from
 * inside its own update.
 */
#include "framework/math/Easing.h"
#include "framework/math/HSBColor.h"
#include "framework/math/NumberWrapExtensions.h"
#include "framework/math/Point.h"
#include "framework/math/QuaternionExtensions.h"
#include "framework/math/StateMachine.h"

#include <gmock/gmock.h>

namespace Vornhalt::InCommon {
namespace {

TEST(GameMath, OnlyRepeatKeepsANegativeRemainder) {
    EXPECT_EQ(Math::Repeat(-1, 3), -1);
    EXPECT_EQ(Math::Repeat(7, 3), 1);
    // A length of zero gives the value back instead of dividing by zero; Mod does the same below.
    EXPECT_EQ(Math::Repeat(7, 0), 7);
    EXPECT_EQ(Math::Mod(-1.0, 3.0), 2);
    EXPECT_EQ(Math::Mod(-1.f, 3.f), 2);
    EXPECT_EQ(Math::Mod(-1, 3), 2);
    EXPECT_EQ(Math::Mod(7, 0), 7);
    // The range includes 2 but not 12 and has the length 10. For -19 the offset from 2 is -21,
    // which wraps to 9 and gives 11.
    for (const auto& [value, wrapped] : {std::pair{1, 11}, {12, 2}, {-19, 11}, {5, 5}}) {
        EXPECT_EQ(NumberWrapExtensions::Wrap(value, 2, 12), wrapped);
        EXPECT_EQ(NumberWrapExtensions::Wrap(static_cast<float>(value), 2.f, 12.f), wrapped);
    }
}

TEST(GameMath, NumbersExtrapolateAndVectorsDoNot) {
    // A factor of 2 runs past the end, 1 + 2 * 2 = 5, while the vector and colour versions stop at
    // their ends.
    EXPECT_EQ(Math::Lerp(1, 3, 2), 5);
    EXPECT_EQ(Math::Lerp(glm::vec2(1), glm::vec2(3), 2), glm::vec2(3));
    EXPECT_EQ(Math::Lerp(Color::red, Color::blue, -1), Color::red);
    // A quarter of the way gives 2 * 0.25 * 0.25 = 0.125 of the distance 8, so 1 + 1 = 2.
    EXPECT_EQ(Easing::EaseInOutQuad(1, 9, 0.25f), 2);
    EXPECT_EQ(Easing::EaseInOutQuad(1, 9, 0.75f), 8);
    // 1 - 2^(-10 * 0.2) is 0.75, and 0.75 of 8 added to 1 gives 7.
    EXPECT_FLOAT_EQ(Easing::EaseOutExpo(1, 9, 0.2f), 7);
}

TEST(Easings, RunFromStartToEndAndInOutCurvesTurnAtTheMiddle) {
    using namespace Easing;
    using Curve = float (*)(float, float, float);
    // The half column is the value at 0.5 on the way from 0 to 1, for example 0.5 cubed = 0.125
    // for InCubic. The inOut flag marks curves that are symmetric about their middle, which
    // includes Linear and Clerp.
    const struct {
        const char* name;
        Curve curve;
        float half;
        bool inOut;
    } cases[] = {
        {"Linear", Linear, 0.5f, true},
        {"Clerp", Clerp, 0.5f, true},
        {"Spring", Spring, 1 - 0.125f * std::cos(1.25f * Engine::pi), false},
        {"InQuad", EaseInQuad, 0.25f, false},
        {"OutQuad", EaseOutQuad, 0.75f, false},
        {"InOutQuad", EaseInOutQuad, 0.5f, true},
        {"InCubic", EaseInCubic, 0.125f, false},
        {"OutCubic", EaseOutCubic, 0.875f, false},
        {"InOutCubic", EaseInOutCubic, 0.5f, true},
        {"InQuart", EaseInQuart, 0.0625f, false},
        {"OutQuart", EaseOutQuart, 0.9375f, false},
        {"InOutQuart", EaseInOutQuart, 0.5f, true},
        {"InQuint", EaseInQuint, 0.03125f, false},
        {"OutQuint", EaseOutQuint, 0.96875f, false},
        {"InOutQuint", EaseInOutQuint, 0.5f, true},
        {"InSine", EaseInSine, 1 - std::sqrt(0.5f), false},
        {"OutSine", EaseOutSine, std::sqrt(0.5f), false},
        {"InOutSine", EaseInOutSine, 0.5f, true},
        {"InExpo", EaseInExpo, 0.03125f, false},
        {"OutExpo", EaseOutExpo, 0.96875f, false},
        {"InOutExpo", EaseInOutExpo, 0.5f, true},
        {"InCirc", EaseInCirc, 1 - std::sqrt(0.75f), false},
        {"OutCirc", EaseOutCirc, std::sqrt(0.75f), false},
        {"InOutCirc", EaseInOutCirc, 0.5f, true},
        {"InBounce", EaseInBounce, 0.234375f, false},
        {"OutBounce", EaseOutBounce, 0.765625f, false},
        {"InOutBounce", EaseInOutBounce, 0.5f, true},
        {"InBack", EaseInBack, 0.25f * (0.5f - 1.70158f / 2), false},
        {"OutBack", EaseOutBack, 1 - 0.25f * (0.5f - 1.70158f / 2), false},
        {"InOutBack", EaseInOutBack, 0.5f, true},
    };
    for (const auto& [name, curve, half, inOut] : cases) {
        // The exponential curves start and stop a thousandth away from their ends.
        EXPECT_NEAR(curve(0, 1, 0), 0, 1e-3) << name;
        EXPECT_NEAR(curve(0, 1, 1), 1, 1e-3) << name;
        EXPECT_NEAR(curve(0, 1, 0.5f), half, 1e-6) << name;
        // Starting at 2 shows that the second argument is the end and not the distance: InQuad
        // must give 2 + 4 * 0.25 = 3.
        EXPECT_NEAR(curve(2, 6, 0.5f), 2 + 4 * half, 1e-5) << name;
        if (!inOut)
            continue;
        // Symmetry means that the values at equal distances from both ends add up to 1.
        for (const float value : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(curve(0, 1, value) + curve(0, 1, 1 - value), 1, 1e-5) << name << " " << value;
    }
    // Clerp takes the short way round the circle, 20 degrees through 360, a quarter of which leads
    // to 355. The other direction gives 10 - 15 = -5, which is not wrapped back into 0 to 360.
    EXPECT_NEAR(Clerp(350, 10, 0.25f), 355, 1e-4);
    EXPECT_NEAR(Clerp(10, 350, 0.75f), -5, 1e-4);
    // The Back curves overshoot, above the end here and below the start in the next line, so
    // callers cannot rely on results between the two ends.
    EXPECT_GT(EaseOutBack(0, 1, 0.8f), 1);
    EXPECT_LT(EaseInBack(0, 1, 0.2f), 0);
    EXPECT_GT(Spring(0, 1, 0.4f), 1.2f);
    // A punch starts and ends at rest; in between it swings out by almost its amplitude of 3 and
    // then dies down.
    for (const float value : {0.f, 1.f})
        EXPECT_EQ(Punch(3, value), 0) << value;
    EXPECT_GT(Punch(3, 1 / 12.f), 2.5f);
    EXPECT_LT(std::abs(Punch(3, 0.9f)), 0.3f);
    // Vectors are eased component by component, also where one component rises and the other
    // falls.
    EXPECT_EQ(EaseInOutExpo(glm::vec2(0, 2), glm::vec2(4, 0), 0.5f), glm::vec2(2, 1));
    EXPECT_EQ(Linear(glm::vec3(0, 2, 4), glm::vec3(4), 0.25f), glm::vec3(1, 2.5f, 4));
}

TEST(GameMath, RollsTheUpAxisAboutTheRotationsOwnForward) {
    const glm::quat facingRight = Engine::FromEuler({0, 90, 0});
    using namespace QuaternionExtensions;
    EXPECT_LT(glm::distance(GetForwardVectorBasedOnRightAndUp(facingRight), {1, 0, 0}), 1e-5);
    // Forward is the x axis here, so a quarter turn about it carries up from y to z. Rolling about
    // the world's z axis would end on -x instead.
    EXPECT_LT(glm::distance(RotateUpVectorAlongForwardVector(facingRight, 90, 2), {0, 0, 2}), 1e-5);
}

TEST(GameMath, PointsRoundWhenMadeAndTruncateWhenMoved) {
    // Halves go to the even neighbour, so 0.5 becomes 0 but 1.5 becomes 2.
    EXPECT_EQ(Point3(glm::vec3(0.5, 1.5, -2.6)).ToString(), "00,02,-03");
    // Truncation turns the offset into (1, -1), which leads from (0, 1) to (1, 0); rounding would
    // have ended at (2, -1).
    EXPECT_EQ(Point2::Up + glm::vec2(1.9, -1.9), Point2::Right);
    // The upper bound is exclusive: -1 comes back in as 3, and 4 as 0.
    EXPECT_EQ(Point2::Wrap({-1, 4}, Point2::Zero, {4, 4}), Point2(3, 0));
    // 4097 squared is 16785409, an odd number above 2^24 that a float cannot hold, so float
    // arithmetic would miss the result.
    EXPECT_EQ(Point2(4097, 1).SqrMagnitude(), 16785410);
    EXPECT_EQ(Point3(3, 4, 12).Magnitude(), 13);
}

TEST(HSBColors, EverySectorConvertsBothWays) {
    // One hue from each of the six 60 degree sectors; the saturation is (0.8 - 0.2) / 0.8 = 0.75
    // throughout.
    const std::pair<float, Color> cases[] = {{15, {0.8, 0.35, 0.2}},  {75, {0.65, 0.8, 0.2}},
                                             {135, {0.2, 0.8, 0.35}}, {195, {0.2, 0.65, 0.8}},
                                             {255, {0.35, 0.2, 0.8}}, {315, {0.8, 0.2, 0.65}}};
    for (const auto& [degrees, color] : cases) {
        const HSBColor converted(color);
        EXPECT_NEAR(converted.h * 360, degrees, 1e-3);
        EXPECT_NEAR(converted.s, 0.75, 1e-6);
        EXPECT_LT(glm::distance(converted.ToColor().ToVector(), color.ToVector()), 1e-5) << degrees;
    }
    // A hue above 1 is not wrapped but gives black.
    EXPECT_EQ(HSBColor(1.1f, 1, 1).ToColor(), Color::black);
    EXPECT_EQ(HSBColor(Color::gray).ToColor(), Color::gray);
}

TEST(HSBColors, LerpTakesTheShortWayAndNoHueFromBlackOrGrey) {
    // From 0.9 up to 0.1 the short way is 0.2 through 1; three quarters of it reach 1.05, which
    // wraps to 0.05.
    EXPECT_NEAR(HSBColor::Lerp({0.9f, 1, 1}, {0.1f, 1, 1}, 0.75f).h, 0.05, 1e-5);
    EXPECT_NEAR(HSBColor::Lerp({0.1f, 1, 1}, {0.9f, 1, 1}, 0.75f).h, 0.95, 1e-5);
    // Black has neither hue nor saturation of its own, so both come from the other colour and
    // brightness alone is blended. White in the next line lends no hue either, but its saturation
    // of 0 does count.
    EXPECT_EQ(HSBColor::Lerp({0, 0, 0}, {0.25f, 1, 1}, 0.5f).ToString(), "H:0.25 S:1 B:0.5");
    EXPECT_EQ(HSBColor::Lerp({0.25f, 1, 1}, {0, 0, 1}, 0.5f).ToString(), "H:0.25 S:0.5 B:1");
}

/// Leaves the machine without a state from inside its first update.
struct Leaving final : StateMachines::IState {
    explicit Leaving(std::string& trace) : trace(trace) {}
    ~Leaving() override { trace += "gone"; }

    void Begin() override { trace += "begin "; }
    void Update() override {
        changeState(nullptr);
        // Runs after the machine has let go of this state and still reads a member, so the object
        // has to live until Update returns.
        trace += "left ";
    }
    void FixedUpdate() override {}
    void End() override { trace += "end "; }
    void OnApplicationPause(bool) override {}
    void SetChangeState(Callback<void(StateMachines::StatePointer)> change) override { changeState = change; }

    std::string& trace;
    Callback<void(StateMachines::StatePointer)> changeState;
};

TEST(SmallStateMachine, StateOutlivesTheCallInWhichItIsReplaced) {
    std::string trace;
    StateMachines::StateMachine machine;
    machine.OnBegin = [&trace](StateMachines::IState&) { trace += "onBegin "; };
    machine.OnEnd = [&trace](StateMachines::IState&) { trace += "onEnd "; };
    // The machine gets the only pointer to the state, which makes the destructor's mark show when
    // the machine releases it.
    machine.ChangeState(std::make_shared<Leaving>(trace));
    machine.Update();
    // There is no state any more, so this update adds nothing to the trace.
    machine.Update();
    EXPECT_EQ(trace, "onBegin begin onEnd end left gone");
}

} // namespace
} // namespace Vornhalt::InCommon
