#pragma once

#include "engine/physics/Collider.h"
#include "framework/Vocabulary.h"
#include "world/level/UpdateListener.h"

namespace Engine {
class Animator;
}

namespace Vornhalt {

/// Switches objects when a ship enters its trigger, and, if it is active itself, when a song starts.
class SetActiveTrigger final : public StartListener, public Engine::TriggerListener {
public:
    enum class StartAction { Nothing, Activate, Inactivate };

    void Describe(Engine::Fields& fields) override;
    void OnStartGame(Tovrask::GameSession& gameSession) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void SetObjectsActive(bool active) const;

    std::vector<Ref<Engine::SceneObject>> Objects;
    bool OnEnterSetActiveValue = true;
    StartAction ActiveStateOnStart = StartAction::Nothing;
};

/// Sets an animator's trigger when a ship enters.
class AnimationTrigger final : public UpdateListener, public Engine::TriggerListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnStartGame(Tovrask::GameSession& gameSession) override;
    void UpdateGame(double, float) override {}
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Ref<Engine::Animator> animator;
    /// Cleared when a song starts, lest one left from the song before should fire.
    std::string startTrigger;
    std::string enterTrigger;
};

} // namespace Vornhalt
