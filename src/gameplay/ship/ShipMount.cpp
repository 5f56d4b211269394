/*
 * Owns the switch between the ship's shapes and passes streak, boost and visibility changes on to
 * the one on show. All shapes are put away on awake, and `TransformInto` then picks the current
 * one. Until that first call there is no current shape, so changes passed on before it are
 * dropped, not stored.
 */
#include "gameplay/ship/ShipMount.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/extensions/TransformExtensions.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "gameplay/ship/ShipVariant.h"

namespace Vornhalt {

ENGINE_REGISTER(ShipMount);

void ShipMount::Describe(Engine::Fields& fields) {
    fields("ShipList", ShipList);
    fields("ShipDoduvar", ShipDoduvar);
    fields("ShipFreefly", ShipFreefly);
    fields("SnowParticlesMountain", SnowParticlesMountain);
    fields("SnowParticlesCity", SnowParticlesCity);
    fields("MultiplayerLeader", MultiplayerLeader);
}

void ShipMount::OnValidation(const OperationResultHandler& /*handler*/) {
    AssertNotNull(ShipList, "ShipList");
    AssertNotNull(ShipDoduvar, "ShipDoduvar");
    AssertNotNull(ShipFreefly, "ShipFreefly");
    AssertNotNull(SnowParticlesMountain, "SnowParticles Mountain");
    AssertNotNull(SnowParticlesCity, "SnowParticles City");
}

void ShipMount::OnAwake() {
    for (const Ref<ShipVariant>& variant : {ShipList, ShipDoduvar, ShipFreefly})
        if (variant)
            variant->TransformOut();
    // The leader effect is optional, and validation does not ask for it. It is switched off before
    // `playOnEnable` is set, so from then on `ShowIsInLead` starts it merely by activating its
    // object.
    if (MultiplayerLeader) {
        MultiplayerLeader->Owner().SetActive(false);
        MultiplayerLeader->playOnEnable = true;
    }
}

void ShipMount::TransformInto(ShipType type) {
    const Ref<ShipVariant> next = type == ShipType::Freefly   ? ShipFreefly
                                  : type == ShipType::Doduvar ? ShipDoduvar
                                                              : ShipList;
    // The new shape is recorded first, and the old one is kept in hand for the two steps below
    // that still need it. Asking for the shape already on show ends here, so two List sections in
    // a row cause no second transformation.
    const Ref<ShipVariant> previous = std::exchange(currentShipVariant, next);
    if (next == previous)
        return;
    if (previous)
        previous->TransformOut();
    next->TransformIn();
    // The first shape has no predecessor to take settings from.
    if (previous)
        next->ApplySettings(*previous);
}

Ref<Engine::Animator> ShipMount::GetCurrentShipAnimator() const {
    // Null before the first `TransformInto`, so callers must check.
    return currentShipVariant ? currentShipVariant->GetShipAnimator() : nullptr;
}

void ShipMount::OnStreakTierChange(int tierIndex, const PlayerLevelDefinition& /*tierData*/,
                                   bool hasIncremented) {
    if (currentShipVariant)
        currentShipVariant->streakSettings->SetCurrentPlayerLevel(tierIndex, hasIncremented);
}

void ShipMount::BoostValueChanged(float newValue, bool boostReady) {
    if (currentShipVariant)
        currentShipVariant->streakSettings->BoostValueChanged(newValue, boostReady);
}

void ShipMount::SetCurrentShipStreakEffectsVisible(bool isVisible) {
    if (currentShipVariant)
        currentShipVariant->streakSettings->SetIsVisible(isVisible);
}

void ShipMount::ShowIsInLead(bool isInLead) {
    if (MultiplayerLeader)
        MultiplayerLeader->Owner().SetActive(isInLead);
}

void ShipMount::AddMultiplayerHud(Engine::Component& hud) {
    Engine::Transform& panel = hud.Transform();
    // Parented to the mount, not to a shape, so the panel is not tied to the shape being replaced.
    panel.SetParent(Transform(), Engine::Keep::LocalPose);
    TransformExtensions::SetLayerToThisAndChildren(panel, Owner().layer);
    // The local pose kept by `SetParent` is overwritten here, so the panel sits exactly at the
    // mount's origin, whatever offset, turn or scale it came with.
    panel.SetLocalPosition(glm::vec3(0));
    panel.SetLocalRotation(Engine::noRotation);
    panel.SetLocalScale(glm::vec3(1));
}

} // namespace Vornhalt
