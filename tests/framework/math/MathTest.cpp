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
    EXPECT_EQ(Math::Repeat(7, 0), 7);
    EXPECT_EQ(Math::Mod(-1.0, 3.0), 2);
    EXPECT_EQ(Math::Mod(-1.f, 3.f), 2);
    EXPECT_EQ(Math::Mod(-1, 3), 2);
    EXPECT_EQ(Math::Mod(7, 0), 7);
    for (const auto& [value, wrapped] : {std::pair{1, 11}, {12, 2}, {-19, 11}, {5, 5}}) {
        EXPECT_EQ(NumberWrapExtensions::Wrap(value, 2, 12), wrapped);
        EXPECT_EQ(NumberWrapExtensions::Wrap(static_cast<float>(value), 2.f, 12.f), wrapped);
    }
}

TEST(GameMath, NumbersExtrapolateAndVectorsDoNot) {
    EXPECT_EQ(Math::Lerp(1, 3, 2), 5);
    EXPECT_EQ(Math::Lerp(glm::vec2(1), glm::vec2(3), 2), glm::vec2(3));
    EXPECT_EQ(Math::Lerp(Color::red, Color::blue, -1), Color::red);
    EXPECT_EQ(Easing::EaseInOutQuad(1, 9, 0.25f), 2);
    EXPECT_EQ(Easing::EaseInOutQuad(1, 9, 0.75f), 8);
    EXPECT_FLOAT_EQ(Easing::EaseOutExpo(1, 9, 0.2f), 7);
}

TEST(GameMath, RollsTheUpAxisAboutTheRotationsOwnForward) {
    const glm::quat facingRight = Engine::FromEuler({0, 90, 0});
    using namespace QuaternionExtensions;
    EXPECT_LT(glm::distance(GetForwardVectorBasedOnRightAndUp(facingRight), {1, 0, 0}), 1e-5);
    EXPECT_LT(glm::distance(RotateUpVectorAlongForwardVector(facingRight, 90, 2), {0, 0, 2}), 1e-5);
}

TEST(GameMath, PointsRoundWhenMadeAndTruncateWhenMoved) {
    EXPECT_EQ(Point3(glm::vec3(0.5, 1.5, -2.6)).ToString(), "00,02,-03");
    EXPECT_EQ(Point2::Up + glm::vec2(1.9, -1.9), Point2::Right);
    EXPECT_EQ(Point2::Wrap({-1, 4}, Point2::Zero, {4, 4}), Point2(3, 0));
}

TEST(HSBColors, EverySectorConvertsBothWays) {
    const std::pair<float, Color> cases[] = {{15, {0.8, 0.35, 0.2}},  {75, {0.65, 0.8, 0.2}},
                                             {135, {0.2, 0.8, 0.35}}, {195, {0.2, 0.65, 0.8}},
                                             {255, {0.35, 0.2, 0.8}}, {315, {0.8, 0.2, 0.65}}};
    for (const auto& [degrees, color] : cases) {
        const HSBColor converted(color);
        EXPECT_NEAR(converted.h * 360, degrees, 1e-3);
        EXPECT_NEAR(converted.s, 0.75, 1e-6);
        EXPECT_LT(glm::distance(converted.ToColor().ToVector(), color.ToVector()), 1e-5) << degrees;
    }
    EXPECT_EQ(HSBColor(1.1f, 1, 1).ToColor(), Color::black);
    EXPECT_EQ(HSBColor(Color::gray).ToColor(), Color::gray);
}

TEST(HSBColors, LerpTakesTheShortWayAndNoHueFromBlackOrGrey) {
    EXPECT_NEAR(HSBColor::Lerp({0.9f, 1, 1}, {0.1f, 1, 1}, 0.75f).h, 0.05, 1e-5);
    EXPECT_NEAR(HSBColor::Lerp({0.1f, 1, 1}, {0.9f, 1, 1}, 0.75f).h, 0.95, 1e-5);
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
    machine.ChangeState(std::make_shared<Leaving>(trace));
    machine.Update();
    machine.Update();
    EXPECT_EQ(trace, "onBegin begin onEnd end left gone");
}

} // namespace
} // namespace Vornhalt::InCommon
