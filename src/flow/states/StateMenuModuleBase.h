#pragma once

#include "framework/application/ApplicationState.h"
#include "framework/signals/SignalMapper.h"

#include <optional>

namespace Vornhalt {
class BadgeDefinitions;
class MenuModule;
class MenuSceneRoot;
class ViewSettingsMenu;
class ViewSongMenu;
class ViewStartMenu;
} // namespace Vornhalt

namespace Vornhalt::Modules {
namespace AudioModules {
class AudioModule;
}
namespace DioramaModules {
class DioramaModule;
}
namespace LevelCollectionModules {
class LevelCollectionModule;
}
namespace ProgressionModules {
class ProgressionModule;
}
} // namespace Vornhalt::Modules

namespace Vornhalt::Tovrask {

class GameSession;

/// Base of the states that show the menu scene. It loads what all of them need, and unmaps their signals when
/// they end. An override of any of its operations calls the base's.
class StateMenuModuleBase : public Applications::ApplicationState {
public:
    explicit StateMenuModuleBase(std::shared_ptr<GameSession> gameSession);

    Routine PreloadRoutine() override;
    void Begin() override;
    void End() override;
    void GotoStateTitle() override;

    /// Called after each update, to show which players are connected.
    virtual void UpdateConnectedUI() {}

protected:
    /// Has the menu's signal of that name call back until the state ends.
    void MapSignal(std::string_view signal, SignalObject::Listener action);
    template <class State>
    void MapSignal(std::string_view signal, void (State::*handler)()) {
        MapSignal(signal,
                  {this, [this, handler](SignalObject&) { (static_cast<State*>(this)->*handler)(); }});
    }

    static void PlayMenuConfirmSound();
    static void PlayMenuCancelSound();
    /// Shows one view of a diorama behind the menu.
    void ShowDioramaScene(bool isSingleplayer, int dioramaIndex, int dioramaScene);

    std::shared_ptr<GameSession> gameSession;

    // Set by the preload.
    Ref<MenuModule> menuModule;
    Ref<Modules::AudioModules::AudioModule> audioModule;
    Ref<Modules::LevelCollectionModules::LevelCollectionModule> levelCollectionModule;
    Ref<Modules::DioramaModules::DioramaModule> dioramaModule;
    Ref<Modules::ProgressionModules::ProgressionModule> progressionModule;
    Ref<MenuSceneRoot> menuSceneRoot;
    Ref<BadgeDefinitions> menuBadges;
    std::optional<SignalMapper> signalMapper;

    // Set by `Begin`.
    Ref<ViewSettingsMenu> viewSettingsMenu;
    Ref<ViewStartMenu> viewStartMenu;
    Ref<ViewSongMenu> viewSongMenu;

private:
    Routine LoadDioramas();
};

} // namespace Vornhalt::Tovrask
