#pragma once

#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/looks/AbstractPickupStates.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
class Material;
class MeshRenderer;
} // namespace Engine

namespace Vornhalt {

/// The look of an air note: a clip for each state.
class PickupStatesAir final : public AbstractPickupStates {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    State DefaultState() const override { return State::Spawn; }
    void SetStateSpawn() override { Play(spawnAnimation); }
    void SetStateActivate() override { Play(activateAnimation); }
    void SetStateFailed() override { Play(failAnimation); }
    void Play(Ref<Engine::AnimationClip> clip);

    Ref<Engine::AnimationClip> spawnAnimation;
    Ref<Engine::AnimationClip> activateAnimation;
    Ref<Engine::AnimationClip> failAnimation;
    Ref<Engine::ClipPlayer> animation;
};

/// Base of the looks that show one body until the note is judged, and then a burst or a broken body.
class PickupStatesWithBody : public AbstractPickupStates {
protected:
    void OnValidation(const OperationResultHandler& handler) override;
    void SetStateIdle() override;
    void SetStateActivate() override;
    void SetStateFailed() override;
    virtual void SetBaseMeshActive(bool isShown);

    Ref<Engine::MeshRenderer> baseMeshRenderer;

private:
    void ShowBody(bool isWhole, bool isBroken);

    Ref<Engine::MeshRenderer> baseMeshFailedRenderer;
    /// Optional.
    Ref<Engine::ParticleSystem> pickupEffectParticles;
};

/// The look of a lane note, which is a star for as long as its star set can be completed.
class PickupStatesPickup final : public PickupStatesWithBody {
public:
    using StarPickupMode = Vornhalt::StarPickupMode;

    void Describe(Engine::Fields& fields) override;
    void SetStarPickupMode(StarPickupMode newMode);

private:
    void SetBaseMeshActive(bool isShown) override;

    StarPickupMode mode = StarPickupMode::Normal;
    Ref<Engine::MeshRenderer> baseMeshStarPowerRenderer;
};

/// The look of a strum, or of a hold with its line.
class PickupStatesStrum final : public PickupStatesWithBody {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void SetStateIdle() override;
    void SetStateActivate() override;
    void SetStateFailed() override;
    void SetBaseMeshActive(bool isShown) override;
    void PaintLine(Ref<Engine::Material> material);

    /// The soft glow that hides the body's hard edges.
    Ref<Engine::MeshRenderer> baseMeshFakeAA;
    /// A hold's line, and its materials while the note is held, before that, and after a failure.
    Ref<Engine::MeshRenderer> splineMesh;
    Ref<Engine::Material> activeMaterial;
    Ref<Engine::Material> inactiveMaterial;
    Ref<Engine::Material> failedMaterial;
};

/// The look of a turn, with a guide that shows its way around the tunnel or across the road.
class PickupStatesTurn final : public PickupStatesWithBody {
public:
    /// For List and for Bounce sections.
    enum class TurnMode { Toblerone, Bounce };
    enum class ModeVisibility { Ghost, Activated, Hidden };

    struct LevelSettings {
        /// That of the outline on the ground.
        Color glowColor = Color::white;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;
    void SetTurnMode(TurnMode newMode);
    /// Shows that look of the guide.
    void UpdateMode(ModeVisibility visibility);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnLevelChanged() override;
    void SetStateIdle() override;
    void SetStateActivate() override;
    void SetStateFailed() override;
    void UpdateOutline();

    TurnMode mode = TurnMode::Toblerone;
    /// From the second tier up.
    std::array<LevelSettings, LEVEL_COUNT - 1> levelSettings;
    Ref<Engine::MeshRenderer> tobleroneActivatedRenderer;
    Ref<Engine::MeshRenderer> tobleroneGhostRenderer;
    Ref<Engine::MeshRenderer> bounceActivatedRenderer;
    Ref<Engine::MeshRenderer> bounceGhostRenderer;
    Ref<Engine::SpriteRenderer> levelGroundOutline;
};

} // namespace Vornhalt
