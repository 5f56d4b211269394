#pragma once

#include "framework/platform/GameSystem.h"

namespace Vornhalt::GameSystems {

/// The platform layer of a device without an online service. For developers, F3 logs in and out, F4 fakes the
/// network and F5 brings the faked network down and up.
class EngineGameSystem final : public GameSystem {
public:
    void Initialize() override {}
    void Update() override;
    bool IsInitialized() const override { return true; }

    std::string GetLoginToSeeHighscoresStringId() const override { return "menu.highscores.loginpsn"; }
    /// As wide as a name can be.
    std::string GetPlayerName() const override { return "WMWMWMWMWMWMWMW"; }
    /// For slots 0 to 6.
    Color GetPlayerColor(int slot) const override;
    std::string GetOnlineUserId() const override { return "1024"; }

private:
    void ReadDeveloperKeys();
    void Toggle(bool& fakeSetting);

    bool fakeInternetConnection = false;
    bool fakeInternetConnectionIsUp = true;
};

} // namespace Vornhalt::GameSystems
