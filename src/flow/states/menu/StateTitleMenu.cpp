/*
 * Runs the title screen from the fade-in to the first menu. Begin clears the loaded mark of the
 * online user data, and an input then makes SignInUser start a load and set gotoNextState. Update
 * polls for the outcome once the input guard is over and the data is not busy: a failed load
 * brings up the notice, a successful one lets TryGotoNextState change state. Cancel on the notice
 * leads to StartAfresh, which marks the data as loaded without another load.
 */
#include "flow/states/menu/StateTitleMenu.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "flow/states/menu/StateBoot.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "services/saves/UserDataWindows.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/FrontViews.h"
#include "ui/views/StatusViews.h"

namespace Vornhalt::Tovrask {
namespace {

// In seconds.
constexpr float fadeIn = 0.5f;
constexpr float inputGuard = 0.1f;
constexpr float musicFade = 1;

// While there are touches, the first one decides alone, and it counts on release, so one tap gives
// one input. Without touches RemapInputHelper is asked.
bool HasInput() {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    return touches.empty() ? RemapInputHelper::AnyInputAll()
                           : touches.front().phase == Engine::TouchPhase::Ended;
}

} // namespace

Routine StateTitleMenu::PreloadRoutine() {
    co_yield StateMenuModuleBase::PreloadRoutine();
    co_yield StateBoot::WaitForSplash();
}

void StateTitleMenu::Begin() {
    StateMenuModuleBase::Begin();
    viewStartMenu->TransitionIn();
    menuSceneRoot->FadeInBlack(fadeIn);
    ApplicationSession::OnlineUserData().isLoaded = false;
    gotoNextState = false;
    interactiveAt = Engine::Time::Real() + inputGuard;
    // Comes after the resets above, which would otherwise wipe out the request that SignInUser
    // makes.
    if (signsInAtOnce)
        SignInUser();
}

void StateTitleMenu::Update() {
    StateMenuModuleBase::Update();
    const UserData& userData = ApplicationSession::OnlineUserData();
    if (Engine::Time::Real() < interactiveAt || userData.IsBuzy())
        return;

    ViewLoadFailed& failure = *menuSceneRoot->viewLoadFailed;
    // The notice answers one attempt: with gotoNextState cleared, this branch stays shut until
    // SignInUser asks for another load.
    if (gotoNextState && userData.isLoaded && !userData.LoadWasSuccessful && !failure.Owner().IsActive()) {
        failure.TellWhereKept(UserDataWindows::UnreadableFileKeptAt().string());
        failure.TransitionIn();
        gotoNextState = false;
    }
    // Any other input tries again, also a tap beside the answers.
    const bool isCanceled = failure.TakeTappedAnswer() == ViewNotice::Answer::Cancel ||
                            RemapInputHelper::GetButtonDownAll(RemapInputHelper::ActionIdCancel);
    // Cancel without the notice is no answer and falls through to the input check.
    if (failure.Owner().IsActive() && isCanceled)
        StartAfresh();
    else if (HasInput())
        SignInUser();
    else
        TryGotoNextState();
}

void StateTitleMenu::End() {
    PlayMenuConfirmSound();
    AudioModule::AudioProvider().Stop(AudioShortcut::SONG_IDLE, musicFade);
    menuSceneRoot->viewTitleMenu->TransitionOut();
    viewStartMenu->TransitionOutDirectly();
    StateMenuModuleBase::End();
}

void StateTitleMenu::SignInUser() {
    menuSceneRoot->viewLoadFailed->TransitionOut();
    ApplicationSession::OnlineUserData().Load();
    gotoNextState = true;
}

void StateTitleMenu::StartAfresh() {
    UserData& userData = ApplicationSession::OnlineUserData();
    userData.isLoaded = true;
    userData.LoadWasSuccessful = true;
    userData.ResetProgression();
    menuSceneRoot->viewLoadFailed->TransitionOut();
    gotoNextState = true;
    TryGotoNextState();
}

void StateTitleMenu::TryGotoNextState() {
    const UserData& userData = ApplicationSession::OnlineUserData();
    // Holds back until a load was asked for in this visit, has ended and went well.
    if (!gotoNextState || !userData.isLoaded || !userData.LoadWasSuccessful)
        return;
    Engine::Log::Info(Engine::Format("hasnot {0}", userData.HasNotFinishedTutorial()));
    ChangeState(StateBoot::FirstMenu(gameSession));
}

} // namespace Vornhalt::Tovrask
