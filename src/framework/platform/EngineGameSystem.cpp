/*
 * Tracks the network state, real or faked, and reports its changes. Each update reads the
 * developer keys first, so a switch made there already counts in the same update.
 */
#include "framework/platform/EngineGameSystem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"

namespace Vornhalt::GameSystems {

void EngineGameSystem::Update() {
    ReadDeveloperKeys();
    const bool isUp = fakeInternetConnection ? fakeInternetConnectionIsUp : Engine::Application::IsOnline();
    // The new state is stored before the event is raised, so listeners that read
    // `IsNetworkConnected` see it. As the field starts out false, a network that is up at the
    // first update is reported as a change.
    if (std::exchange(IsNetworkConnected, isUp) != isUp)
        OnNetworkStateChanged(isUp);
}

Color EngineGameSystem::GetPlayerColor(int slot) const {
    static constexpr std::array fakeColors{Color::red,  Color::green, Color::blue, Color::magenta,
                                           Color::cyan, Color::gray,  Color::black};
    // `at` throws for a slot outside the array.
    return fakeColors.at(slot);
}

void EngineGameSystem::ReadDeveloperKeys() {
    if (Engine::Input::State(Engine::Key::F3).up) {
        IsLoggedInForRanking = !IsLoggedInForRanking;
        Engine::Log::Info(Engine::Format("IsLoggedInForRanking is {0}", IsLoggedInForRanking));
    }
    if (Engine::Input::State(Engine::Key::F4).up)
        Toggle(fakeInternetConnection);
    // Has no effect on the reported state until the fake connection is switched on.
    if (Engine::Input::State(Engine::Key::F5).up)
        Toggle(fakeInternetConnectionIsUp);
}

void EngineGameSystem::Toggle(bool& fakeSetting) {
    fakeSetting = !fakeSetting;
    Engine::Log::Info(Engine::Format("fakeInternetConnection is {0} and internet is {1}",
                                     fakeInternetConnection, fakeInternetConnectionIsUp));
}

} // namespace Vornhalt::GameSystems
