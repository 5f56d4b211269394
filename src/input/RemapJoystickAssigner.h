#pragma once

#include "engine/input/InputPlayer.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Decides who holds which controller. Each has one holder; what no game player holds goes to the system
/// player, and a pad that comes back returns to its player. The mouse is never handed out.
class RemapJoystickAssigner final : public Engine::Component {
public:
    /// For a screen that must know when a pad is gone.
    static Callback<void(Engine::Controller&)>& OnControllerDisconnected();

    /// The mouse stands for the keyboard. Throws, after moving it, when it is registered to somebody else.
    static void AssignController(Ref<Engine::InputPlayer> player, Ref<Engine::Controller> controller);
    static void AssignLastUsedController(Ref<Engine::InputPlayer> player);
    /// Those that are connected later too.
    static void AssignAllControllers(Ref<Engine::InputPlayer> player);
    static bool HasAllControllersAssigned(Ref<Engine::InputPlayer> player);
    /// Records whom the controller returns to. Throws when that is somebody else already.
    static void RegisterController(Ref<Engine::InputPlayer> player, Ref<Engine::Controller> controller);

    /// Gives everybody's controllers, or one player's, to the system player.
    static void RemoveAllControllers();
    static void RemoveAllControllers(Ref<Engine::InputPlayer> player);

private:
    void OnCreate() override;
    void OnRemapInitialized();
    void OnControllerConnected(Engine::Controller& controller);
    void OnControllerPreDisconnected(Engine::Controller& controller);
};

} // namespace Vornhalt
