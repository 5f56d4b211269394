#pragma once

#include "framework/validation/PVBehaviour.h"

#include <array>

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Vornhalt {

/// The look of a pickup through its life, and its label while it is the one that raises the streak tier.
class AbstractPickupStates : public PVBehaviour {
public:
    enum class State { Spawn, Idle, Activate, Failed };

    static constexpr int LEVEL_COUNT = 4;

    static void PlayParticles(std::span<const Ref<Engine::ParticleSystem>> systems);

    void Describe(Engine::Fields& fields) override;

    /// For a pickup that has just been spawned.
    void Setup() { SetState(DefaultState()); }
    void SetState(State newState);
    /// The streak tier, which is held within those that there are.
    void SetLevel(int newLevel, bool force);
    void SetIsLevelUpShowing(bool isShowing, bool force);

    State state = State::Spawn;

protected:
    void OnValidation(const OperationResultHandler& handler) override;

    virtual State DefaultState() const { return State::Idle; }
    virtual void OnLevelChanged() {}
    virtual void SetStateSpawn() {}
    virtual void SetStateIdle() {}
    virtual void SetStateActivate() = 0;
    virtual void SetStateFailed() = 0;

    int level = 0;

private:
    void ShowLabel(bool isShown);

    /// The label for rising from each tier.
    std::array<Ref<Engine::Sprite>, LEVEL_COUNT - 1> levelUpTextSprites;
    Ref<Engine::SpriteRenderer> levelUpTextRenderer;
    bool isLevelUpShowing = false;
};

} // namespace Vornhalt
