#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Vornhalt {

class ShipVariant;
struct PlayerLevelDefinition;

/// Holds the ship's three shapes, shows one at a time, and carries its decorations over from one to the next.
/// None is shown until the first `TransformInto`.
class ShipMount final : public PVBehaviour {
public:
    enum class ShipType { List, Doduvar, Freefly };

    void Describe(Engine::Fields& fields) override;

    void TransformInto(ShipType type);
    Ref<ShipVariant> CurrentShip() const { return currentShipVariant; }
    Ref<Engine::Animator> GetCurrentShipAnimator() const;

    void OnStreakTierChange(int tierIndex, const PlayerLevelDefinition& tierData, bool hasIncremented);
    void BoostValueChanged(float newValue, bool boostReady);
    void SetCurrentShipStreakEffectsVisible(bool isVisible);
    /// Marks the leader of a song for several players.
    void ShowIsInLead(bool isInLead);
    /// The panel rides on the ship from then on.
    void AddMultiplayerHud(Engine::Component& hud);

    Ref<ShipVariant> ShipList;
    /// The one that jumps, for Bounce sections.
    Ref<ShipVariant> ShipDoduvar;
    Ref<ShipVariant> ShipFreefly;
    Ref<Engine::ParticleSystem> SnowParticlesMountain;
    Ref<Engine::ParticleSystem> SnowParticlesCity;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnAwake() override;

    Ref<Engine::ParticleSystem> MultiplayerLeader;
    Ref<ShipVariant> currentShipVariant;
};

} // namespace Vornhalt
