/*
 * Plays one video between two states. Preloading fetches the module and the scene on first use,
 * picks the definition for the selected language and gives the scene to the module; `Begin` then
 * takes a clip from that definition and starts it, and the clip's end leads to the state that the
 * `nextState` callback builds. The scene and module sit in a global holder, not in the state, so
 * `End` cleans the scene up but leaves it loaded.
 */
#include "flow/states/menu/StateCutscene.h"

#include "audio/cutscene/CutsceneModule.h"
#include "audio/cutscene/FMVCutsceneRoot.h"
#include "audio/cutscene/FMVDefinition.h"
#include "engine/core/Global.h"
#include "engine/math/Scalar.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/menu/StateMainMenu.h"
#include "framework/application/DeveloperStates.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuSceneRoot.h"
#include "world/dioramas/DioramaModule.h"

namespace Vornhalt::Tovrask {
namespace {

using Modules::CutsceneModules::CutsceneModule;

constexpr float fadeInTime = 0.5f;

/// The video's scene and its module are loaded by the first cutscene of a run, and kept for the others.
struct LoadedCutscene {
    Ref<FMVCutsceneRoot> cutsceneRoot;
    Ref<CutsceneModule> cutsceneModule;
};

LoadedCutscene& Loaded() {
    return Engine::Global<LoadedCutscene>();
}

// With `introWorld` the 0 for the cutscene plays no part. The lambda keeps the session alive until
// the menu takes it over.
std::shared_ptr<Applications::ApplicationState> IntroThenMenus() {
    const std::shared_ptr<GameSession> session = GameSession::Create();
    return std::make_shared<StateCutscene>(
        session, StateCutscene::introWorld, 0,
        [session] { return std::make_shared<StateMainMenu>(session, true); }, nullptr);
}

const bool isListed =
    Applications::DeveloperStates::Add("intro", "The intro video, then the menus", IntroThenMenus);

} // namespace

StateCutscene::StateCutscene(std::shared_ptr<GameSession> gameSession, int worldId, int cutsceneId,
                             NextState nextState, Action onLoaded)
    : StateMenuModuleBase(std::move(gameSession)),
      worldId(worldId),
      cutsceneId(cutsceneId),
      nextState(std::move(nextState)),
      onLoadedCallback(std::move(onLoaded)) {}

Routine StateCutscene::PreloadRoutine() {
    co_yield StateMenuModuleBase::PreloadRoutine();
    LoadedCutscene& loaded = Loaded();
    // The holder outlives this state, so a later cutscene finds both parts and skips both waits.
    if (!loaded.cutsceneModule)
        co_yield LoadOrGetModule(loaded.cutsceneModule);
    if (!loaded.cutsceneRoot)
        co_yield LoadOrGetScene<FMVCutsceneRoot>(
            "FMV Cutscene", true, {this, [](Ref<FMVCutsceneRoot> root) { Loaded().cutsceneRoot = root; }});
    const PRDatabase& database = loaded.cutsceneModule->database;
    const Globalizer::Language language = Globalizer::SelectedLanguage();
    fmvDefinition = database.GetFirstAttribute<FMVDefinition>(
        [language](const FMVDefinition& definition) { return definition.Language == language; });
    // Without a definition in the selected language, the first one in the database is used.
    if (!fmvDefinition)
        fmvDefinition = database.GetFirstAttribute<FMVDefinition>();
    loaded.cutsceneModule->SetLoadedCutscene(loaded.cutsceneRoot);
    // Taken out of the member before it runs, so preloading this state again does not repeat it.
    if (const Action onLoaded = std::exchange(onLoadedCallback, nullptr))
        onLoaded();
}

void StateCutscene::Begin() {
    StateMenuModuleBase::Begin();
    dioramaModule->HideDiorama();
    menuSceneRoot->FadeInBlack(fadeInTime);
    menuSceneRoot->ShowVignetteBorder(false);

    const LoadedCutscene& loaded = Loaded();
    const std::vector<FMVAsset>& videos = fmvDefinition->fmv;
    // With three videos, `cutsceneId` 7 becomes 2 and -4 becomes 0. An empty list must go to the
    // intro, because its upper bound would be -1.
    const FMVAsset& video = worldId < 0 || videos.empty()
                                ? fmvDefinition->intro
                                : videos[Engine::Clamp(cutsceneId, 0, std::ssize(videos) - 1)];
    loaded.cutsceneRoot->SetupCutscene(video, GlobalSettings::Live().subtitlesEnabled);
    loaded.cutsceneRoot->StartCutscene({this, &StateCutscene::GotoNextState}, *loaded.cutsceneModule);
}

void StateCutscene::End() {
    if (const Ref<FMVCutsceneRoot> root = Loaded().cutsceneRoot)
        root->CleanupCutscene();
    StateMenuModuleBase::End();
    // Undoes the hiding in `Begin`, as the menu scene is shared with other states.
    menuSceneRoot->ShowVignetteBorder(true);
}

void StateCutscene::GotoNextState() {
    ChangeState(nextState());
}

} // namespace Vornhalt::Tovrask
