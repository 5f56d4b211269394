#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "support/InputEvents.h"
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

TEST_F(Frame, EachPressIsMetInAnUpdateThatEndsAtItsOwnMoment) {
    // Event i presses the key A + i; the probe notes the moment of the update in which it goes down.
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
        // At the moment of the last update, polled only after it: at once, in an update of no length.
        {1.0 / 60, {0}, {0}, 2},
        // Beyond the quarter second that is caught up, at once where the catching up begins.
        {1, {0.5, 0.8}, {0.75, 0.8}, 14},
    };
    std::vector<double> metAt;
    double start = 0;
    const auto probe = Add<Testing::Probe>();
    probe->on["update"] = [&] {
        for (int key = 0; key < 2; ++key)
            if (Input::State(static_cast<Key>(static_cast<int>(Key::A) + key)).down)
                metAt.push_back(Time::Moment() - start);
    };
    for (const auto& [frameSeconds, events, expected, updates] : cases) {
        start = host.Now();
        for (std::size_t i = 0; i < events.size(); ++i)
            host.Send(Testing::Press(static_cast<Key>(static_cast<int>(Key::A) + i)), events[i]);
        metAt.clear();
        const int before = Time::Frame();
        Step(1, frameSeconds);
        EXPECT_THAT(metAt, testing::Pointwise(testing::DoubleNear(1e-9), expected)) << frameSeconds;
        EXPECT_EQ(Time::Frame() - before, updates) << frameSeconds;
        EXPECT_LE(Time::Delta(), Time::longestUpdate + 1e-9);
        for (std::size_t i = 0; i < events.size(); ++i)
            host.Send(Testing::Release(static_cast<Key>(static_cast<int>(Key::A) + i)), frameSeconds);
        Step(1, frameSeconds);
    }
}

// A mouse that reports a thousand times a second, or a finger that drags, must not make an update of each
// report; the wheel and the focus have no moment that matters.
TEST_F(Frame, MovesEndAnUpdateAtMostEveryFewMillisecondsAndTheWheelAndFocusNone) {
    using Timed = std::pair<double, HostEvent>;
    const auto every = [](double first, double spacing, int count, auto event) {
        std::vector<Timed> events;
        for (int i = 0; i < count; ++i)
            events.emplace_back(first + i * spacing, event(i));
        return events;
    };
    const auto mouseTo = [](int i) -> HostEvent { return MouseMoveEvent{{i + 1.f, 0}}; };
    std::vector<Timed> drag = every(0.003, 0.002, 7, [](int i) -> HostEvent {
        return FingerEvent{5, FingerEvent::Kind::Move, {i + 1.f, 0}};
    });
    drag.insert(drag.begin(), {0.001, FingerEvent{5, FingerEvent::Kind::Down, {0, 0}}});
    const struct {
        std::string_view what;
        std::vector<Timed> events;
        int updates;
    } cases[] = {
        {"16 mouse moves 1 ms apart", every(0.001, 0.001, 16, mouseTo), 5},
        {"a lone mouse move", every(0.009, 0, 1, mouseTo), 2},
        {"a finger down and its moves 2 ms apart", drag, 6},
        {"the wheel and the focus",
         every(0.001, 0.001, 6,
               [](int i) -> HostEvent {
                   return i % 2 ? HostEvent(WheelEvent{{0, 1}}) : FocusEvent{i % 4 != 0};
               }),
         1},
    };
    // When the mouse was first seen at each position; it only goes right.
    std::map<float, double> seenAt;
    double start = 0;
    Add<Testing::Probe>()->on["update"] = [&] {
        seenAt.try_emplace(Input::MousePosition().x, Time::Moment() - start);
    };
    for (const auto& [what, events, updates] : cases) {
        start = host.Now();
        seenAt.clear();
        for (const auto& [delay, event] : events)
            host.Send(event, delay);
        const int before = Time::Frame();
        Step();
        EXPECT_EQ(Time::Frame() - before, updates) << what;
        for (const auto& [delay, event] : events)
            if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
                const auto met = seenAt.lower_bound(move->position.x);
                ASSERT_NE(met, seenAt.end()) << what;
                const double late = met->second - delay;
                EXPECT_LT(late, events.size() == 1 ? 1e-9 : Time::moveGrain + 1e-9)
                    << what << " at " << delay;
            }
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
    // 101 frames: the quit ends no update of its own.
    EXPECT_EQ(Time::Frame(), 101);
}

} // namespace
} // namespace Engine
