#pragma once

#include "engine/ui/events/EventSystem.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// The menus' event system. It reads the input, current or not, whenever no song is being played.
class MenuEventSystem final : public Engine::EventSystem {
public:
    /// Tells whether the game state is running; app/Wiring.cpp fills it in.
    static Predicate& IsInGameState();

    void Describe(Engine::Fields& fields) override;

private:
    void Process() override;

    bool servesGame = false; ///< Turns it round: it is the HUD's, and reads the input only during a song.
};

/// Puts the selection back when a click into empty space has taken it, so that keys and pads always have one.
class EventSystemSelectionEnforcer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Otherwise it only keeps note.
    bool active = false;
    Ref<Engine::SceneObject> lastSelected;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Engine::EventSystem> eventSystem;
};

} // namespace Vornhalt
