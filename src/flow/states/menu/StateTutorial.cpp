/*
 * Steps through the tutorial pages by touch and then opens the song selection. Begin shows the
 * view and, when the session is in its tutorial, registers it as finished and clears that flag.
 * Update sends dirty user data to StateSave, which returns here, and passes taps to TurnPage until
 * the last page is done.
 */
#include "flow/states/menu/StateTutorial.h"

#include "engine/input/Input.h"
#include "flow/session/GameSession.h"
#include "flow/states/StateSave.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewTutorial.h"

namespace Vornhalt::Tovrask {
namespace {

constexpr float fadeInTime = 0.5f;

bool WasTapped() {
    const auto touches = Engine::Input::Touches();
    return !touches.empty() && touches.front().phase == Engine::TouchPhase::Began;
}

} // namespace

void StateTutorial::Begin() {
    StateMenuModuleBase::Begin();
    menuSceneRoot->viewTutorial->TransitionIn();
    menuSceneRoot->FadeInBlack(fadeInTime);
    tutorialFinished = false;
    if (gameSession->isInTutorial) {
        ApplicationSession::OnlineUserData().RegisterFinishedTutorial(true);
        gameSession->isInTutorial = false;
    }
}

void StateTutorial::Update() {
    StateMenuModuleBase::Update();
    UserData& userData = ApplicationSession::OnlineUserData();
    // The callback holds a shared pointer to this state, so it outlives the save and the same
    // object can be entered again.
    if (userData.isDirty)
        ChangeState(
            std::make_shared<StateSave>(userData, [self = shared_from_this()] { self->ChangeState(self); }));
    if (!tutorialFinished && WasTapped())
        TurnPage();
}

void StateTutorial::End() {
    PlayMenuConfirmSound();
    StateMenuModuleBase::End();
}

void StateTutorial::TurnPage() {
    // True means there was no further page; it also stops Update from reading more taps.
    tutorialFinished = menuSceneRoot->viewTutorial->ShowNextTutorial();
    if (!tutorialFinished)
        return;
    menuSceneRoot->viewTutorial->SetActive(false);
    ChangeState(std::make_shared<StateSelectSongSingleplayer>(gameSession, 0, true, false, true));
}

} // namespace Vornhalt::Tovrask
