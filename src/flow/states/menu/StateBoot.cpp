/*
 * Brings the program from the splash screens to its first menu. PreloadRoutine readies the
 * application session, audio, input and game session; Begin then loads the user data and picks the
 * next state from the outcome.
 */
#include "flow/states/menu/StateBoot.h"

#include "audio/AudioModule.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/InputMapping.h"
#include "flow/session/GameSession.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"

namespace Vornhalt::Tovrask {
namespace {

// Reuses a listener already in the scene and creates one only if none is found. Either way it is
// kept across scene loads.
void EnsureListener() {
    Ref<Engine::AudioListener> listener = Engine::FindFirst<Engine::AudioListener>();
    if (!listener)
        listener = AudioModule::AudioProvider().SetAudioListener(
            Engine::SceneObject::Create("AudioListener")->Transform());
    if (listener)
        Engine::Scenes::KeepAcrossLoads(listener->Owner());
}

} // namespace

std::shared_ptr<Applications::ApplicationState>
StateBoot::FirstMenu(const std::shared_ptr<GameSession>& session) {
    const auto mainMenu = std::make_shared<StateMainMenu>(session, true);
    if (!ApplicationSession::OnlineUserData().HasNotFinishedTutorial())
        return mainMenu;
    // The main menu is built beforehand and held by this callback, so it stays alive until the
    // language selection moves on to it.
    const auto goOn = [mainMenu] { ApplicationRunner::Current()->asm_.ChangeState(mainMenu); };
    return std::make_shared<StateLanguageSelect>(session, true, goOn, nullptr);
}

Routine StateBoot::WaitForSplash() {
    while (!ApplicationRunner::Current()->HasFinishedAnimatingSplashes())
        co_yield nextStep;
}

Routine StateBoot::PreloadRoutine() {
    ApplicationSession::Initialize();
    Ref<AudioModule> audioModule;
    co_yield LoadOrGetModule(audioModule);
    while (!Engine::InputMapping::Current().IsReady())
        co_yield nextStep;
    if (!nextStateOnlyInEditor)
        gameSession = GameSession::Create();
    // Waited for last, so that the loading above overlaps with the splash animation.
    co_yield WaitForSplash();
}

void StateBoot::Begin() {
    EnsureListener();
    UserData& userData = ApplicationSession::OnlineUserData();
    userData.Load();
    // Every way on from here starts sound, a developer's start straight into a song too.
    if (userData.settings)
        userData.settings->ApplyVolumes();
    // A state set for the editor wins over everything. Otherwise the data must be both loaded and
    // successfully so to reach FirstMenu; any other outcome leads to the title menu.
    if (nextStateOnlyInEditor)
        ChangeState(nextStateOnlyInEditor);
    else if (userData.isLoaded && userData.LoadWasSuccessful)
        ChangeState(FirstMenu(gameSession));
    else
        ChangeState(std::make_shared<StateTitleMenu>(gameSession, true));
}

} // namespace Vornhalt::Tovrask
