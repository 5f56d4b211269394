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

TEST_F(Frame, EachEventIsMetInAnUpdateThatEndsAtItsOwnMoment) {
    // Each event turns the focus, so that the probe notes the moment of the update that delivers it.
    const struct {
        double frameSeconds;
        std::vector<double> events;
        std::vector<double> metAt;
        int updates;
    } cases[] = {
        {1.0 / 60, {0.004, 0.010}, {0.004, 0.010}, 3},
        {1.0 / 60, {0.004, 0.0045}, {0.004, 0.004}, 2},
        {1.0 / 15, {0.030}, {0.030}, 4},
        {1.0 / 144, {1.0 / 144}, {1.0 / 144}, 1},
        // Beyond the quarter second that is caught up, an event comes with the first update.
        {1, {0.5, 0.8}, {0.75 + 0.05 / 3, 0.8}, 13},
    };
    std::vector<double> metAt;
    const auto probe = Add<Testing::Probe>();
    probe->on["blur"] = probe->on["focus"] = [&] { metAt.push_back(Time::Moment()); };
    for (const auto& [frameSeconds, events, expected, updates] : cases) {
        const double start = host.Now();
        bool hasFocus = true;
        for (const double delay : events)
            host.Send(FocusEvent{hasFocus = !hasFocus}, delay);
        if (!hasFocus)
            host.Send(FocusEvent{true}, frameSeconds);
        metAt.clear();
        const int before = Time::Frame();
        Step(1, frameSeconds);
        ASSERT_GE(metAt.size(), expected.size()) << frameSeconds;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(metAt[i] - start, expected[i], 1e-9) << frameSeconds << " event " << i;
        EXPECT_EQ(Time::Frame() - before, updates) << frameSeconds;
        EXPECT_LE(Time::Delta(), Time::longestUpdate + 1e-9);
    }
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
    // 101 frames, the last cut at the moment of the quit.
    EXPECT_EQ(Time::Frame(), 102);
}

} // namespace
} // namespace Engine
