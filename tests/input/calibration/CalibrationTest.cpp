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
        int even, odd;
        double latency;
    } cases[] = {{18, 18, 0.3}, {42, 42, -0.3}, {6, 54, 0}};
    ViewCalibrationTool& view = *menu->viewCalibrationTool;
    CalibrationToolHandler& tool = *view.calibrationToolHandler;
    int completions = 0;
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
            Step(moment - 1);
            TapAt({10, 10});
            Step(59 - moment);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(settings->StoredVideoLatency(), latency, 0.02);

        view.TransitionToComplete();
        EXPECT_TRUE(RunUntil([&] { return !view.IsAnimating(); }, 2));
        view.TransitionOutDirectly();
    }
}

} // namespace
} // namespace Vornhalt
