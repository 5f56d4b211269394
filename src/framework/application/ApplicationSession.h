#pragma once

#include "framework/application/ApplicationHooks.h"
#include "framework/platform/GameSystem.h"

namespace Vornhalt {

class StringDatabase;

/// The process-wide owner of the platform layer, the player's profile and the texts.
class ApplicationSession : public Engine::Tracked {
public:
    /// Made and loaded on first use.
    static ApplicationSession& Current();
    static void Initialize();

    /// The one profile, with its defaults until a save is loaded into it.
    static Tovrask::UserData& OnlineUserData();
    static std::string OnlinePlayerName();
    static std::string OnlineUserId();

    /// Sets up language, texts and the default profile, as soon as the platform layer is ready.
    void Load();
    /// The session itself holds nothing to save.
    void Save() {}

    void InitializeGameSystem();
    GameSystems::GameSystem& GameSystem();

    /// In the selected language, or in the one given; empty when there is no such text.
    std::string GetString(std::string_view id) const;
    std::string GetString(std::string_view id, Globalizer::Language language) const;

    Ref<StringDatabase> stringDatabase;

private:
    std::shared_ptr<GameSystems::GameSystem> gameSystem;
};

} // namespace Vornhalt
