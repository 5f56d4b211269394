/*
 * Runs the main menu, a state object that can begin several times. `Begin` readies profile, music
 * and volumes and then shows the start view; the `Select` methods build the next state and change
 * to it. The save and options states are given this same object to return to, so its flags carry
 * over from one `Begin` to the next and decide about the music, the logo and whether the view is
 * hidden. `Update` watches the profile and goes off to save whenever it is marked dirty.
 */
#include "flow/states/menu/StateMainMenu.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "engine/host/Application.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/StateSave.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTutorial.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "framework/application/ApplicationSession.h"
#include "framework/platform/GameSystem.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "ui/highscores/HighScoreManager.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/FrontViews.h"
#include "ui/widgets/list/UIItemData.h"
#include "ui/widgets/list/UIList.h"
#include "world/dioramas/DioramaModule.h"

namespace Vornhalt::Tovrask {
namespace {

// Seconds.
constexpr float logoFadeTime = 0.75f;
constexpr float plainFadeTime = 0.5f;
constexpr float listInDelay = 0.01f;
constexpr float idleMusicFadeTime = 1;

} // namespace

void StateMainMenu::Begin() {
    UserData& userData = ApplicationSession::OnlineUserData();
    // The multiplayer selection sets this to false on the shared session, so coming back here has
    // to reset it.
    gameSession->isSingleplayer = true;
    RemapInputHelper::AssignControllerMapToAllPlayers(Engine::ControllerType::Keyboard,
                                                      userData.gameplayKeyboardMap);
    StateMenuModuleBase::Begin();
    ApplicationSession::Current().GameSystem().SetPresence_MainMenu();
    // Reloading would drop the changes that the next update is about to save, and those that the player
    // chose to go on without saving: a later save may still write them.
    if (!userData.HasUnsavedChanges())
        userData.Load();

    // The flag is set before leaving for the options or for a save, and nothing here clears it, so
    // the idle song is not started again when this object begins again.
    if (!dontPlayIdleMusicOnBegin)
        AudioModule::AudioProvider().PlaySingleInstance(AudioShortcut::SONG_IDLE, true);
    MapSignal("SignalSelectOptions", &StateMainMenu::SelectOptions);
    GlobalSettings::Live().ApplyVolumes();
    // This marks the profile dirty, so a newcomer's first `Update` goes straight on to saving.
    if (gameSession->isInFirstBoot)
        FinishFirstBoot();
    ShowView();
}

void StateMainMenu::Update() {
    StateMenuModuleBase::Update();
    UserData& userData = ApplicationSession::OnlineUserData();
    if (!userData.isDirty)
        return;
    dontPlayIdleMusicOnBegin = true;
    // The callback holds this object strongly, so the menu survives the save and the same object
    // begins again with its flags intact.
    ChangeState(
        std::make_shared<StateSave>(userData, [self = shared_from_this()] { self->ChangeState(self); }));
}

void StateMainMenu::End() {
    StateMenuModuleBase::End();
    PlayMenuConfirmSound();
    // The confirmation dialog needs the view behind it, so `SelectQuit` turns this off for that
    // one exit.
    if (disableViewAtEnd)
        viewStartMenu->SetActive(false);
}

void StateMainMenu::SetupButtons() {
    using Item = std::shared_ptr<UIItemData>;
    UIList& list = *viewStartMenu->listStart;
    // The rows come from the content set up on the list itself. Each row, whatever its item,
    // submits to `SelectSingleplayer`.
    menuButtons =
        list.Populate<Item>(list.Owner().GetComponent<UIListContent>()->Content,
                            [](const Item& item, Engine::Button& row) { View::PopulateButton(*item, row); },
                            {this, [this](const Item&, Engine::Button&) { SelectSingleplayer(); }});
}

void StateMainMenu::FinishFirstBoot() {
    UserData& userData = ApplicationSession::OnlineUserData();
    userData.RegisterHasPlayedFirstBoot();
    // A newcomer starts on Easy.
    userData.SetDifficulty(Difficulty::Easy);
    userData.isDirty = true;
    // The session outlives this state, so clearing the flag keeps a later menu from resetting the
    // difficulty again.
    gameSession->isInFirstBoot = false;
}

void StateMainMenu::ShowView() {
    ShowDioramaScene(true, 0, DioramaModule::SCENE_INDEX_MAINMENU);
    viewStartMenu->SetActive(true);
    if (showLogoInTransition)
        menuSceneRoot->HighscoreManager().Hide();
    // The rows must exist before the list is moved out, so that it can then slide in from there.
    SetupButtons();
    View::OutInstantly(*viewStartMenu->listStart, true);

    if (showLogoInTransition)
        menuSceneRoot->FadeInWhite(logoFadeTime);
    else
        menuSceneRoot->FadeInBlack(plainFadeTime);
    viewStartMenu->TransitionIn(showLogoInTransition);
    View::In(*viewStartMenu->listStart, true, listInDelay);
    // Only the first showing has the logo and the white fade; a return from options or saving
    // fades in from black.
    showLogoInTransition = false;
}

void StateMainMenu::SelectSingleplayer() {
    gameSession->isSingleplayer = true;
    // The value returned by the outgoing list becomes the delay of the incoming song list, so the
    // two animations follow one another.
    const float inDelay = View::Out(*viewStartMenu->listStart, true, 0);
    if (ApplicationSession::OnlineUserData().HasNotFinishedTutorial()) {
        gameSession->isInTutorial = true;
        ChangeState(std::make_shared<StateTutorial>(gameSession));
    } else {
        ChangeState(std::make_shared<StateSelectSongSingleplayer>(gameSession, inDelay, true, false, true));
    }
}

void StateMainMenu::SelectOptions() {
    View::OutInstantly(*viewStartMenu->listStart, true);
    dontPlayIdleMusicOnBegin = true;
    // The options work on a copy of the live settings. Passing this object as the state to return
    // to keeps it alive meanwhile.
    ChangeState(std::make_shared<StateOptionsMenu>(gameSession, GlobalSettings::Live().Clone(), 0, true,
                                                   shared_from_this(), true, 0));
}

void StateMainMenu::SelectMultiplayer() {
    gameSession->isSingleplayer = false;
    const float inDelay = View::Out(*viewStartMenu->listStart, true, 0);
    // The idle song is faded out here, before the song selection plays its previews.
    AudioModule::AudioProvider().Stop(AudioShortcut::SONG_IDLE, idleMusicFadeTime, true);
    ChangeState(std::make_shared<StateSelectSongMultiplayer>(gameSession, inDelay, true, false, true));
}

void StateMainMenu::SelectQuit() {
    // The start view stays under the question.
    disableViewAtEnd = false;
    const auto self = std::static_pointer_cast<StateMainMenu>(shared_from_this());
    // Both return states are this menu. The last callback sets the flag back, so that a later exit
    // from the menu hides the view again.
    ChangeState(std::make_shared<StateOptionsConfirm>(
        gameSession, viewStartMenu->confirmDialog, self, self,
        [](StateOptionsConfirm&) { Engine::Application::Quit(); },
        [self](StateOptionsConfirm&) { self->disableViewAtEnd = true; }, "menu.quit.confirm"));
}

} // namespace Vornhalt::Tovrask
