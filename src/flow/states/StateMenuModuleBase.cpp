/*
 * Loads the modules behind the menu scene, then wires the scene up for the state that derives from
 * this class. The preload fills the module references and builds the signal mapper, Begin takes
 * the views from the scene root, and End drops the listeners. Begin and MapSignal therefore need a
 * finished preload, while End and GotoStateTitle also cope with one that has not got that far.
 */
#include "flow/states/StateMenuModuleBase.h"

#include "audio/AudioModule.h"
#include "flow/session/LevelCollectionModule.h"
#include "framework/application/ApplicationLoadState.h"
#include "framework/application/ApplicationRunner.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/progression/ProgressionModule.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/widgets/MenuSound.h"
#include "world/dioramas/DioramaModule.h"

namespace Vornhalt::Tovrask {

StateMenuModuleBase::StateMenuModuleBase(std::shared_ptr<GameSession> gameSession)
    : gameSession(std::move(gameSession)) {}

Routine StateMenuModuleBase::PreloadRoutine() {
    co_yield LoadOrGetModule(menuModule);
    MenuModule::Loaded() = menuModule;
    co_yield LoadOrGetModule(levelCollectionModule);
    co_yield LoadOrGetModule(audioModule);
    co_yield LoadOrGetModule(dioramaModule);
    co_yield LoadOrGetModule(progressionModule);
    // Has to follow the diorama module, whose database lists the scenes and which receives each
    // one loaded.
    co_yield LoadDioramas();

    menuSceneRoot = menuModule->GetSceneRoot<MenuSceneRoot>();
    menuBadges = menuModule->database.GetFirstAttribute<BadgeDefinitions>();
    menuSceneRoot->dioramaModule = dioramaModule;
    signalMapper.emplace(menuModule->database);
}

void StateMenuModuleBase::Begin() {
    viewStartMenu = menuSceneRoot->viewStartMenu;
    viewSongMenu = menuSceneRoot->viewSongMenu;
    viewSettingsMenu = menuSceneRoot->viewSettingsMenu;

    ApplicationRunner& runner = *ApplicationRunner::Current();
    // Captures the view and not this state, because the runner keeps the function and may call it
    // after the state has gone.
    runner.asm_.CreateLoadState = [view = menuSceneRoot->viewGameLoading] {
        return std::make_shared<Applications::ApplicationLoadState>(view);
    };
    runner.SetDummyCameraActive(false);
    menuSceneRoot->StartMenu();
}

void StateMenuModuleBase::End() {
    // Without a finished preload there is no mapper, and nothing to unmap.
    if (signalMapper)
        signalMapper->ClearListeners();
}

void StateMenuModuleBase::GotoStateTitle() {
    if (menuSceneRoot)
        menuSceneRoot->TransitionOutDirectly();
    ApplicationState::GotoStateTitle();
}

void StateMenuModuleBase::MapSignal(std::string_view signal, SignalObject::Listener action) {
    // Throws std::bad_optional_access when called before the preload has built the mapper, so
    // derived states map their signals after it.
    signalMapper.value().MapSignal(signal, std::move(action));
}

void StateMenuModuleBase::PlayMenuConfirmSound() {
    PlayMenuSound(AudioShortcut::SFX_MENU_CONFIRM);
}

void StateMenuModuleBase::PlayMenuCancelSound() {
    PlayMenuSound(AudioShortcut::SFX_MENU_CANCEL);
}

void StateMenuModuleBase::ShowDioramaScene(bool isSingleplayer, int dioramaIndex, int dioramaScene) {
    dioramaModule->ShowDioramaScene(isSingleplayer, dioramaIndex, dioramaScene);
    // Adjusts the menu camera from the diorama module, so it comes after the module has been told
    // which scene to show.
    menuSceneRoot->SetMenuCameraClearFlagsAndNoBloom(*dioramaModule);
}

Routine StateMenuModuleBase::LoadDioramas() {
    const Callback<void(Ref<DioramaSceneRoot>)> add(dioramaModule.Get(), &DioramaModule::AddDioramaScene);
    for (const std::string& scene : dioramaModule->database.GetFirstAttribute<DioramaDatabase>()->dioramas)
        co_yield LoadOrGetScene<DioramaSceneRoot>(scene, true, add);
}

} // namespace Vornhalt::Tovrask
