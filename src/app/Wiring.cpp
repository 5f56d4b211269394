/*
 * Joins the layers by filling in `ApplicationHooks` and two static hooks of the menu and level
 * code, so that the framework can create states, sessions and user data whose types it does not
 * name. `WireLayers` sets the regular hooks, with the splash as the start. `WireDeveloperStart`
 * may then replace that one start hook. The functions stored here run later, when the framework
 * calls them.
 */
#include "app/Wiring.h"

#include "app/CommandLine.h"
#include "engine/content/Assets.h"
#include "engine/scene/Transform.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/MenuHelpers.h"
#include "flow/states/game/StateFirstBootJourney.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateBoot.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/DeveloperStates.h"
#include "input/RemapInputHelper.h"
#include "services/analytics/Analytics.h"
#include "services/profile/UserData.h"
#include "services/settings/LocalSettings.h"
#include "ui/localization/StringDatabase.h"
#include "ui/widgets/selection/MenuEventSystem.h"
#include "world/level/LevelSceneRoot.h"

namespace Vornhalt {
namespace {

void LoadSession(ApplicationSession& session) {
    Globalizer::SetSelectedLanguage(LocalSettings::Instance().selectedLanguage);
    session.stringDatabase = Engine::Resources::Load<StringDatabase>("StringDatabase");
    ApplicationSession::OnlineUserData().SetDefaults();
}

// Gives an empty text while the session has no database, so a lookup before `LoadSession` does not
// fail.
std::string LookUpString(std::string_view id, Globalizer::Language language) {
    const Ref<StringDatabase> database = ApplicationSession::Current().stringDatabase;
    return database ? database->GetFirstMatch(id, language) : "";
}

void WireStates(ApplicationHooks& hooks) {
    using namespace Tovrask;
    using Applications::ApplicationState;
    hooks.newStartState = [] { return std::make_shared<StateBoot>(); };
    hooks.newTitleState = [] { return std::make_shared<StateTitleMenu>(GameSession::Current()); };
    hooks.afterStateUpdate = [](ApplicationState& state) {
        // Other states pass through here too; the cast picks out the menus, and nothing happens
        // while there is no session.
        if (auto* menu = dynamic_cast<StateMenuModuleBase*>(&state); menu && GameSession::Current())
            menu->UpdateConnectedUI();
    };
    hooks.pausesOnFocusLoss = [](ApplicationState& state) { return bool(Ref(state).As<StateGame>()); };
    // The results, for one, are saved only on the way to the next screen.
    hooks.beforeQuit = [] {
        UserData& userData = ApplicationSession::OnlineUserData();
        if (userData.HasUnsavedChanges())
            userData.Save([](bool) {});
    };
    MenuEventSystem::IsInGameState() = StateGame::IsInGameState;
    // The session decides the state: one in its first boot gets the journey, any other the plain
    // game. Either is handed to a `StateBoot`, not returned by itself.
    LevelSceneRoot::StartStateHook() = [](std::shared_ptr<GameSession> session) {
        if (session->isInFirstBoot)
            return std::make_shared<StateBoot>(std::make_shared<StateFirstBootJourney>(std::move(session)));
        return std::make_shared<StateBoot>(std::make_shared<StateGame>(std::move(session)));
    };
}

// Searches by the id inside each level, not by its path, and the first match wins. Paths that give
// no level definition are skipped. The ids passed on the way go into the error, such as "There is
// no level c; there are a, b".
Ref<Tovrask::LevelDefinition> FindLevel(const std::string& levelId) {
    std::string known;
    for (const std::string& path : Engine::Assets::Expand("levels/*")) {
        const auto level = Engine::Assets::Find<Tovrask::LevelDefinition>(path);
        if (level && level->levelId == levelId)
            return level;
        if (level)
            known += (known.empty() ? "" : ", ") + level->levelId;
    }
    throw std::runtime_error("There is no level " + levelId + "; there are " + known);
}

} // namespace

void WireDeveloperStart(const CommandLine& line) {
    ApplicationHooks& hooks = ApplicationHooks::Current();
    // A level goes before a named state. With neither, or with a name that is not listed, the
    // start hook stays as it was.
    if (line.level) {
        const LevelStart start = *line.level;
        // Looked up now and not in the hook, so that an unknown id throws before the first scene
        // loads. The hook holds copies and does not depend on `line`.
        const Ref<Tovrask::LevelDefinition> level = FindLevel(start.levelId);
        hooks.newStartState = [start, level] {
            // `StartStateFor` gives a function, which is called at once for the state. Two players
            // get the multiplayer scene, one player gets the ordinary one.
            return LevelSceneRoot::StartStateFor(
                {.level = level,
                 .scene = start.players > 1 ? level->multiplayerScene : level->sceneDefinition,
                 .players = start.players,
                 .difficulties = {start.difficulty},
                 .startAt = start.startAt,
                 .isFirstBoot = start.isFirstBoot})();
        };
    } else if (const auto* entry = Applications::DeveloperStates::Find(line.startState)) {
        // Copies the maker out of the entry; the state itself is made only when the hook runs.
        hooks.newStartState = [make = entry->make] { return std::make_shared<Tovrask::StateBoot>(make()); };
    }
}

void WireLayers() {
    ApplicationHooks& hooks = ApplicationHooks::Current();
    hooks.startAnalytics = [] { Services::Analytics::GetService(); };
    hooks.setUpInput = RemapInputHelper::SetupRemap;
    hooks.selectQualityLevel = Tovrask::MenuHelpers::SetDefaultQualitySettings;

    hooks.newUserData = [] { return std::make_shared<Tovrask::UserData>(); };
    hooks.loadSession = LoadSession;
    hooks.selectedLanguage = Globalizer::SelectedLanguage;
    hooks.lookUpString = LookUpString;
    WireStates(hooks);
}

} // namespace Vornhalt
