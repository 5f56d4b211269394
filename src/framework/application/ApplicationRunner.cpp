/*
 * Starts the application and then drives its state machine. `OnCreate` publishes the runner and
 * calls the start hooks, `OnStart` brings up the game system and enters the first state, and
 * `OnUpdate` steps the machine. The hooks are called without a check, so they must be filled in
 * before the runner is created.
 */
#include "framework/application/ApplicationRunner.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/host/Application.h"
#include "engine/render/camera/Camera.h"
#include "framework/application/ApplicationLoadState.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/ApplicationState.h"

#include <utility>

namespace Vornhalt {

ENGINE_REGISTER(ApplicationRunner);

Ref<ApplicationRunner> ApplicationRunner::Current() {
    return Engine::Global<Ref<ApplicationRunner>>();
}

void ApplicationRunner::Describe(Engine::Fields& fields) {
    fields("DummyCamera", DummyCamera);
    fields("Logo", Logo);
    fields("splashAnimator", splashAnimator);
}

bool ApplicationRunner::HasFinishedAnimatingSplashes() const {
    return splashAnimator->CurrentState().normalizedTime >= 1;
}

void ApplicationRunner::SetDummyCameraActive(bool active) {
    if (DummyCamera)
        DummyCamera->Owner().SetActive(active);
    if (Logo)
        Logo->Owner().SetActive(active);
}

void ApplicationRunner::BackgroundCameraEnable(bool on) {
    if (const Ref<Engine::Camera> camera = Owner().GetComponentInChildren<Engine::Camera>())
        camera->SetEnabled(on);
}

void ApplicationRunner::OnCreate() {
    const ApplicationHooks& hooks = ApplicationHooks::Current();
    Engine::Scenes::KeepAcrossLoads(Owner());
    Engine::Global<Ref<ApplicationRunner>>() = this;
    // A factory set between `OnCreate` and `OnStart` wins; one set earlier is overwritten here.
    NewStartState = hooks.newStartState;

    hooks.startAnalytics();
    Engine::Log::SetEnabled(false);
    hooks.setUpInput(Transform());
    if (hooks.selectQualityLevel("MobileHigh"))
        Engine::Log::Info(
            "Had to change quality settings, wrong default was selected in project settings.\n");
}

void ApplicationRunner::OnStart() {
    ApplicationSession::Current().InitializeGameSystem();
    // Set before the first change, since that one may already need a loading state.
    asm_.CreateLoadState = {this, [] { return std::make_shared<Applications::ApplicationLoadState>(); }};
    asm_.ChangeState(NewStartState());
}

void ApplicationRunner::OnUpdate() {
    asm_.Update();
    // Read again after the update, which may have changed the state: the hook gets the new one.
    ApplicationHooks::Current().afterStateUpdate(*asm_.CurrentState());
    // The flag is touched only once quitting has begun, so the first such update runs the hook and
    // later ones do not.
    if (Engine::Application::IsQuitting() && !std::exchange(isQuitSeen, true))
        ApplicationHooks::Current().beforeQuit();
}

void ApplicationRunner::OnFocusChanged(bool hasFocus) {
    Applications::ApplicationState& state = *asm_.CurrentState();
    // Only the loss of focus is passed on. Nothing is sent when focus returns, so a state that
    // pauses here has to resume by other means.
    if (!hasFocus && ApplicationHooks::Current().pausesOnFocusLoss(state))
        state.OnApplicationPaused(true);
}

} // namespace Vornhalt
