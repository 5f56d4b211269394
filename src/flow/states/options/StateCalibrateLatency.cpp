/*
 * Guides the player through the latency calibration and then changes to nextState. Begin sets up
 * the view and the calibration handler and queues the opening transition in chainReaction, which
 * Update advances. OnTap then moves from the video instructions to the input instructions and from
 * there to the timing, whose end the handler reports through OnCalibrationComplete. Going back and
 * completing are queued in the same chain, so the state change waits for the view's animation.
 * Nothing resets isLeaving or stateActive, so one object serves one calibration.
 */
#include "flow/states/options/StateCalibrateLatency.h"

#include "audio/visuals/TimedScrollingUVs.h"
#include "engine/animation/Animator.h"
#include "flow/session/GlobalSettings.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"
#include "input/calibration/CalibrationToolHandler.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewCalibrationTool.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt::Tovrask {

StateCalibrateLatency::StateCalibrateLatency(std::shared_ptr<GameSession> session,
                                             std::shared_ptr<GlobalSettings> pendingSettings,
                                             std::shared_ptr<ApplicationState> nextState)
    : StateMenuModuleBase(std::move(session)),
      nextState(std::move(nextState)),
      pendingSettings(std::move(pendingSettings)) {}

Routine StateCalibrateLatency::PreloadRoutine() {
    co_yield StateMenuModuleBase::PreloadRoutine();
    viewCalibrationTool = menuSceneRoot->viewCalibrationTool;
    calibrationHandler = viewCalibrationTool->calibrationToolHandler;
}

void StateCalibrateLatency::Begin() {
    StateMenuModuleBase::Begin();
    ViewCalibrationTool& view = *viewCalibrationTool;
    const ControlType controlType = ControlTypeHelper::GetLastUsedControlTypeAll();
    view.SetControlType(controlType, *menuModule->GetInputIndicator("CalibrationButton"));
    view.originPoint->Owner().SetActive(true);

    const Ref<Engine::Animator> tickAnimator = view.pickup2Model->GetComponent<Engine::Animator>();
    // At 60 beats a minute the bell has one beat a second; the evaluation's 120 make one every
    // half second. The handler gets the same pending settings object that this state holds.
    calibrationHandler->Init(CalibrationToolHandler::CalibrationState::Music, MetronomeBpm, EvaluationBpm,
                             pendingSettings, tickAnimator);
    calibrationHandler->OnCalibrationComplete.Add(this, &StateCalibrateLatency::OnCalibrationComplete);

    view.pressToStartAnimator->Owner().SetActive(true);
    view.pickup2Model->SetActive(true);
    view.videoInstructionsContent->Owner().SetActive(true);
    view.scrollingPlane->Owner().SetActive(true);
    view.inputInstructionsContent->Owner().SetActive(false);
    // Continue is a hint without an action here; going on is read as a tap in Update.
    view.inputIndicators->Populate(menuModule->GetInputIndicators({"Continue", "Back"}),
                                   {this, [this](const std::string& action) {
                                        if (action == "Back")
                                            GoBack();
                                    }});
    // The view belongs to the scene root and not to this state, so handlers left from an earlier
    // visit are dropped first.
    view.closeButton->onClick.Clear();
    view.closeButton->onClick.Add(this, &StateCalibrateLatency::GoBack);

    // The queued step raises inTransition and the last one lowers it once the view stands still,
    // so taps in between do not reach OnTap.
    chainReaction.AddAction({this, [this] {
                                 viewCalibrationTool->TransitionIn();
                                 viewCalibrationTool->pressToStartAnimator->SetEnabled(true);
                                 viewCalibrationTool->pressToStartAnimator->SetTrigger("In");
                                 inTransition = true;
                             }});
    chainReaction.WaitUntil({this, [this] { return !viewCalibrationTool->IsAnimating(); }});
    chainReaction.AddAction({this, [this] { inTransition = false; }});
}

void StateCalibrateLatency::Update() {
    StateMenuModuleBase::Update();
    chainReaction.Update();
    if (RemapInputHelper::GetButtonDownAll(RemapInputHelper::ActionIdCancel))
        return GoBack();
    // Once stateActive is set, taps no longer advance this state.
    if (!inTransition && !isLeaving && !stateActive && CalibrationToolHandler::IsInputApplied())
        OnTap();
}

void StateCalibrateLatency::GoBack() {
    // A second Back, or one after the measuring is complete, ends here and cannot queue another
    // change of state.
    if (std::exchange(isLeaving, true))
        return;
    calibrationHandler->OnCalibrationComplete.Remove(this, &StateCalibrateLatency::OnCalibrationComplete);
    calibrationHandler->ResetMetronome(false);
    PlayMenuCancelSound();
    GotoNextState();
}

void StateCalibrateLatency::End() {
    StateMenuModuleBase::End();
    // Also covers exits that bypass GoBack and OnCalibrationComplete, such as
    // SwitchToInputCalibration, so that the subscription and the timing end with the state.
    calibrationHandler->OnCalibrationComplete.Remove(this, &StateCalibrateLatency::OnCalibrationComplete);
    calibrationHandler->StopTiming();
    calibrationHandler->UpdateUITickPosition(1);
}

void StateCalibrateLatency::GotoStateTitle() {
    // The view is empty until PreloadRoutine has filled it, so a call before then must skip it.
    if (viewCalibrationTool)
        viewCalibrationTool->TransitionOutDirectly();
    StateMenuModuleBase::GotoStateTitle();
}

void StateCalibrateLatency::OnButtonValueUpdate(float newValue) {
    // An entry of 120 ms is stored as 0.12 s.
    pendingSettings->SetVideoLatency(newValue / 1000);
}

void StateCalibrateLatency::SwitchToInputCalibration() {
    // The new state gets the same pending settings and destination, so it ends up where this one
    // would have.
    LeaveFor(std::make_shared<StateCalibrateLatency>(gameSession, pendingSettings, nextState));
}

void StateCalibrateLatency::GotoNextState() {
    LeaveFor(nextState);
}

void StateCalibrateLatency::LeaveFor(std::shared_ptr<ApplicationState> state) {
    viewCalibrationTool->TransitionOut();
    chainReaction.WaitUntil({this, [this] { return !viewCalibrationTool->IsAnimating(); }});
    // The copied pointer keeps the target state alive until the animation has ended.
    chainReaction.AddAction({this, [this, state] {
                                 viewCalibrationTool->TransitionOutDirectly();
                                 ChangeState(state);
                             }});
}

void StateCalibrateLatency::OnTap() {
    ViewCalibrationTool& view = *viewCalibrationTool;
    // The active video instructions mark the first tap; hiding them makes the next tap the second
    // one.
    if (view.videoInstructionsContent->Owner().IsActive()) {
        view.videoInstructionsContent->Owner().SetActive(false);
        view.inputInstructionsContent->Owner().SetActive(true);
        view.pressToStartAnimator->SetEnabled(false);
        calibrationHandler->ResetMetronome(true);
    } else {
        // From here on the count says how far the measuring is.
        view.pressToStartAnimator->Owner().SetActive(false);
        calibrationHandler->StartTiming();
        stateActive = true;
    }
}

void StateCalibrateLatency::OnCalibrationComplete() {
    // Set before the queue is filled, so Back is ignored from here on and cannot compete with the
    // change to nextState below.
    isLeaving = true;
    calibrationHandler->OnCalibrationComplete.Remove(this, &StateCalibrateLatency::OnCalibrationComplete);
    chainReaction.AddAction({this, [this] {
                                 inTransition = true;
                                 viewCalibrationTool->TransitionToComplete();
                             }});
    chainReaction.WaitUntil({this, [this] { return !viewCalibrationTool->IsAnimating(); }});
    chainReaction.AddAction({this, [this] { ChangeState(nextState); }});
}

} // namespace Vornhalt::Tovrask
