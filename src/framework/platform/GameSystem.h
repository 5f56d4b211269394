#pragma once

#include "framework/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vornhalt::GameSystems {

/// The platform layer: who the player is online, and whether the network is there.
class GameSystem : public Engine::Tracked {
public:
    /// This platform's layer, with the object that updates it.
    static std::shared_ptr<GameSystem> Create();

    /// Stays true for a quarter of a second after focus has returned, and after the start.
    static bool FocusLost();
    static void SetFocusLost(bool isLost);

    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual bool IsInitialized() const = 0;

    /// The text that asks the player to log in to see highscores.
    virtual std::string GetLoginToSeeHighscoresStringId() const = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual Color GetPlayerColor(int slot) const = 0;
    /// "0" for a player without an online identity.
    virtual std::string GetOnlineUserId() const = 0;

    // What the player's friends are told, on a platform that tells them.
    virtual void SetPresence_MainMenu() {}
    virtual void SetPresence_Splitscreen(std::string_view /*song*/) {}
    virtual void SetPresence_SplitscreenMenu() {}
    virtual void SetPresence_Playing(std::string_view /*song*/) {}
    virtual void SetPresence_Result(std::string_view /*visualPercent*/) {}

    bool IsLoggedInForRanking = false;
    bool IsNetworkConnected = false;
    Event<bool> OnNetworkStateChanged;
};

} // namespace Vornhalt::GameSystems
