/*
 * Creates the session and the profile on first use and keeps one of each for the process. Loading
 * has to wait for the platform layer, so `Load` schedules itself again until that is initialized
 * and then calls the session hook. Until then a caller of `Current` gets a session whose texts and
 * language may not be set up yet.
 */
#include "framework/application/ApplicationSession.h"

#include "framework/time/DelayedAction.h"

namespace Vornhalt {
namespace {

constexpr float secondsBetweenTries = 0.1f;

struct Statics {
    std::unique_ptr<ApplicationSession> current;
    std::shared_ptr<Tovrask::UserData> onlineUserData;
};

} // namespace

ApplicationSession& ApplicationSession::Current() {
    Initialize();
    return *Engine::Global<Statics>().current;
}

void ApplicationSession::Initialize() {
    auto& current = Engine::Global<Statics>().current;
    if (current)
        return;
    // Stored before `Load` runs, so a hook that asks for `Current` gets this session instead of
    // starting another.
    current = std::make_unique<ApplicationSession>();
    current->Load();
}

Tovrask::UserData& ApplicationSession::OnlineUserData() {
    auto& userData = Engine::Global<Statics>().onlineUserData;
    if (!userData)
        userData = ApplicationHooks::Current().newUserData();
    if (!userData)
        throw std::logic_error("The layers have not been wired");
    return *userData;
}

std::string ApplicationSession::OnlinePlayerName() {
    return Current().GameSystem().GetPlayerName();
}

std::string ApplicationSession::OnlineUserId() {
    return Current().GameSystem().GetOnlineUserId();
}

void ApplicationSession::Load() {
    // `GameSystem` also creates the layer if need be. With tries 0.1 s apart, a layer that is
    // ready after 0.25 s is noticed at about 0.3 s.
    if (GameSystem().IsInitialized())
        ApplicationHooks::Current().loadSession(*this);
    else
        DelayedAction::UnscaledTime().Delay(secondsBetweenTries, {this, &ApplicationSession::Load});
}

void ApplicationSession::InitializeGameSystem() {
    // Both the runner and `GameSystem` come through here; only the first call creates anything.
    if (gameSystem)
        return;
    gameSystem = GameSystems::GameSystem::Create();
    gameSystem->Initialize();
}

GameSystems::GameSystem& ApplicationSession::GameSystem() {
    InitializeGameSystem();
    return *gameSystem;
}

std::string ApplicationSession::GetString(std::string_view id) const {
    return GetString(id, ApplicationHooks::Current().selectedLanguage());
}

std::string ApplicationSession::GetString(std::string_view id, Globalizer::Language language) const {
    return ApplicationHooks::Current().lookUpString(id, language);
}

} // namespace Vornhalt
