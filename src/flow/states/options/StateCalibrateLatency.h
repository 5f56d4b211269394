#pragma once

#include "flow/states/StateMenuModuleBase.h"
#include "framework/chains/ChainReaction.h"

namespace Vornhalt {
class CalibrationToolHandler;
class ViewCalibrationTool;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

class GlobalSettings;

/// The player taps along with a bell: a first tap shows how, a second starts the measuring, and once the tool
/// has its samples the measured latency is in the pending settings and the state goes back to the options.
/// Back, at any time before that, goes back to them with the pending settings as they were.
class StateCalibrateLatency final : public StateMenuModuleBase {
public:
    /// The bell's and the evaluation's beats a minute.
    static constexpr float MetronomeBpm = 60;
    static constexpr float EvaluationBpm = 120;

    StateCalibrateLatency(std::shared_ptr<GameSession> session,
                          std::shared_ptr<GlobalSettings> pendingSettings,
                          std::shared_ptr<ApplicationState> nextState);

    Routine PreloadRoutine() override;
    void Begin() override;
    void Update() override;
    void End() override;
    void GotoStateTitle() override;

    /// By hand, in milliseconds.
    void OnButtonValueUpdate(float newValue);
    /// Starts over in a new calibration.
    void SwitchToInputCalibration();
    /// Leaves without measuring.
    void GotoNextState();

private:
    /// Stops the bell and the measuring, and leaves without measuring.
    void GoBack();
    void OnCalibrationComplete();
    void LeaveFor(std::shared_ptr<ApplicationState> state);
    void OnTap();

    std::shared_ptr<ApplicationState> nextState;
    Ref<ViewCalibrationTool> viewCalibrationTool;
    Ref<CalibrationToolHandler> calibrationHandler;
    ChainReaction chainReaction;
    /// A view transition runs, and taps are not read.
    bool inTransition = false;
    /// Measured or gone back: nothing more is read.
    bool isLeaving = false;
    /// The measuring has started.
    bool stateActive = false;
    std::shared_ptr<GlobalSettings> pendingSettings;
};

} // namespace Vornhalt::Tovrask
