/*
 * Plays ten taps against a bell that rings once a second and checks the video latency stored in
 * the settings. One test walks through early, late and mixed taps in whole frames; the other
 * places its taps between frames to check the precision. In both, the metronome is reset and the
 * timing started before the first counted tap, and completion must be reported exactly once.
 */
#include "flow/session/GlobalSettings.h"
#include "input/calibration/CalibrationToolHandler.h"
#include "support/MenuTest.h"
#include "ui/views/ViewCalibrationTool.h"

namespace Vornhalt {
namespace {

using LatencyCalibration = Testing::MenuTest;

TEST_F(LatencyCalibration, TakesTheMeanOfTenTapsFromTheNearestBell) {
    // The taps alternate between two moments of the second, given in sixtieths.
    const struct {
        // A tap counts from the nearer bell: 18/60 is 0.3 late, while 42/60 is 0.7 after one bell
        // but 0.3 before the next, hence -0.3. Taps at 6 and 54 are 0.1 late and 0.1 early, and
        // their mean is 0.
        int even, odd;
        double latency;
    } cases[] = {{18, 18, 0.3}, {42, 42, -0.3}, {6, 54, 0}};
    ViewCalibrationTool& view = *menu->viewCalibrationTool;
    CalibrationToolHandler& tool = *view.calibrationToolHandler;
    int completions = 0;
    // Added once for all cases, since the tool is shared by them; the counter is what starts again
    // in each case.
    tool.OnCalibrationComplete.Add(&tool, [&] { ++completions; });

    for (const auto& [even, odd, latency] : cases) {
        const auto settings = std::make_shared<Tovrask::GlobalSettings>();
        completions = 0;
        view.TransitionIn();
        tool.Init(CalibrationToolHandler::CalibrationState::Music, 60, 120, settings, nullptr);
        tool.ResetMetronome(true);
        TapAt({10, 10});
        Step(58);
        tool.StartTiming();
        for (int tap = 0; tap < 10; ++tap) {
            EXPECT_EQ(view.countdownTimer->String(), fmt::format("{}/10", tap));
            const int moment = tap % 2 ? odd : even;
            // The two Step calls add up to 58 and leave two updates for the press and lift of
            // TapAt, so each pass spans sixty updates and the next bell keeps its place.
            Step(moment - 1);
            TapAt({10, 10});
            Step(59 - moment);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(settings->StoredVideoLatency(), latency, 0.02);

        // The same view serves the next case, so it has to be taken through its ending and out
        // before TransitionIn is called again.
        view.TransitionToComplete();
        EXPECT_TRUE(RunUntil([&] { return !view.IsAnimating(); }, 2));
        view.TransitionOutDirectly();
    }
}

TEST_F(LatencyCalibration, MeasuresATapBetweenFramesToTheMillisecond) {
    // Frames of a 32nd of a second add up to the bell's second exactly; the taps fall inside a frame.
    constexpr double frame = 1.0 / 32;
    // At 32 frames a second this is frame 9.28. Rounded to a frame, the tap would read 0.281 or
    // 0.3125, both outside the tolerance of 0.001.
    constexpr double late = 0.29;
    ViewCalibrationTool& view = *menu->viewCalibrationTool;
    CalibrationToolHandler& tool = *view.calibrationToolHandler;
    const auto settings = std::make_shared<Tovrask::GlobalSettings>();
    int completions = 0;
    tool.OnCalibrationComplete.Add(&tool, [&] { ++completions; });
    view.TransitionIn();
    tool.Init(CalibrationToolHandler::CalibrationState::Music, 60, 120, settings, nullptr);
    tool.ResetMetronome(true);
    tool.StartTiming();
    Step(32, frame);
    using Kind = Engine::FingerEvent::Kind;
    for (int tap = 0; tap < 10; ++tap) {
        // Both events are queued with their delay before the second is stepped through, and each
        // tap uses a new finger number.
        host.Send(Engine::FingerEvent{tap + 1, Kind::Down, {10, 10}}, late);
        host.Send(Engine::FingerEvent{tap + 1, Kind::Up, {10, 10}}, late + 0.05);
        Step(32, frame);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(settings->StoredVideoLatency(), late, 0.001);
}

} // namespace
} // namespace Vornhalt
