#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace Engine {
namespace {

using Frame = Testing::EngineTest;

struct FixedCounter final : Component {
    void OnFixedUpdate() override { ++steps; }
    int steps = 0;
};

TEST_F(Frame, IsSplitIntoEqualUpdatesAndCatchesUpAtMostAQuarterSecond) {
    const struct {
        double seconds;
        int updates;
        float delta;
    } cases[] = {{1.0 / 144, 1, 1.f / 144},
                 {0.02, 1, 0.02f},
                 {0.021, 2, 0.0105f},
                 {0.1, 5, 0.02f},
                 {3, 13, 0.25f / 13}};
    for (const auto& [seconds, updates, delta] : cases) {
        const int before = Time::Frame();
        Step(1, seconds);
        EXPECT_EQ(Time::Frame() - before, updates) << seconds;
        EXPECT_NEAR(Time::Delta(), delta, 1e-6) << seconds;
        EXPECT_EQ(Time::Moment(), host.Now());
    }
    EXPECT_NEAR(Time::Real() - Time::Unscaled(), 2.75, 1e-5);
}

TEST_F(Frame, EachUpdateOfASlowFrameSeesTheEventsOfItsOwnMoment) {
    int blurredIn = 0;
    Add<Testing::Probe>()->on["blur"] = [&] { blurredIn = Time::Frame(); };
    host.Send(FocusEvent{false}, 0.05);
    Step(1, 0.1);
    EXPECT_EQ(blurredIn, 3);
}

TEST_F(Frame, TheTimeScaleSlowsScaledTimeAndFixedStepsAlone) {
    const auto counter = Add<FixedCounter>();
    Time::SetScale(0.5f);
    RunFor(2);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_NEAR(Time::Now(), 1, 1e-5);
    EXPECT_NEAR(Time::Unscaled(), 3, 1e-5);
}

TEST_F(Frame, RunsAtTheTargetRateUntilTheHostSaysQuit) {
    Application::SetTargetFrameRate(100);
    host.Send(QuitEvent{}, 0.995);
    runtime->Run();
    EXPECT_EQ(Time::Frame(), 101);
}

} // namespace
} // namespace Engine
