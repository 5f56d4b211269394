/*
 * Turns the states set through AbstractPickupStates into what is seen: animation clips for air
 * notes, and meshes, particles and materials for the rest. The looks with a body share the steps
 * of PickupStatesWithBody, and strums and turns run those first and then add their own. These
 * steps reach the body through the virtual SetBaseMeshActive, so a derived look decides which
 * meshes belong to it. OnValidation finds the parts by their paths before it calls the base
 * version, which already applies the tier.
 */
#include "gameplay/pickups/looks/PickupStates.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Vornhalt {
namespace {

using Engine::MeshRenderer;

/// A part that the template lacks has been reported at validation, or is optional.
void Show(Ref<Engine::Renderer> part, bool isShown) {
    if (part)
        part->SetEnabled(isShown);
}

/// With whatever hangs on it.
void ShowWhole(Ref<Engine::Renderer> part, bool isShown) {
    Show(part, isShown);
    if (part)
        part->Owner().SetActive(isShown);
}

} // namespace

ENGINE_REGISTER(PickupStatesAir);
ENGINE_REGISTER(PickupStatesPickup);
ENGINE_REGISTER(PickupStatesStrum);
ENGINE_REGISTER(PickupStatesTurn);

void PickupStatesAir::Describe(Engine::Fields& fields) {
    AbstractPickupStates::Describe(fields);
    fields("spawnAnimation", spawnAnimation);
    fields("activateAnimation", activateAnimation);
    fields("failAnimation", failAnimation);
}

void PickupStatesAir::OnValidation(const OperationResultHandler& handler) {
    animation = GetElement<Engine::ClipPlayer>();
    // Only the clips use these.
    GetElement<MeshRenderer>("*/Base Mesh Outside");
    GetElement<MeshRenderer>("*/Base Mesh Inside");
    GetElement<Engine::ParticleSystem>("*/Inner Ring Particles");
    GetElement<Engine::ParticleSystem>("*/Energy Particles");
    AbstractPickupStates::OnValidation(handler);
}

void PickupStatesAir::Play(Ref<Engine::AnimationClip> clip) {
    // A state that has no clip leaves the running one as it is.
    if (!clip || !animation)
        return;
    animation->Stop();
    animation->clip = clip;
    animation->Play();
}

void PickupStatesWithBody::OnValidation(const OperationResultHandler& handler) {
    baseMeshRenderer = GetElement<MeshRenderer>("*/Base Mesh");
    baseMeshFailedRenderer = GetElement<MeshRenderer>("*/Base Mesh Failed");
    pickupEffectParticles = GetOptionalElement<Engine::ParticleSystem>("*/Pickup Effects");
    AbstractPickupStates::OnValidation(handler);
}

void PickupStatesWithBody::SetStateIdle() {
    ShowBody(true, false);
}

void PickupStatesWithBody::SetStateActivate() {
    // Both bodies go, so that only the burst is left of the note.
    SetBaseMeshActive(false);
    Show(baseMeshFailedRenderer, false);
    // The state is applied again when a star set fails, which must not restart the burst.
    if (pickupEffectParticles && !pickupEffectParticles->IsAlive())
        pickupEffectParticles->Play();
}

void PickupStatesWithBody::SetStateFailed() {
    ShowBody(false, true);
}

// Used for the idle and the failed body, which differ only in the mesh that is shown.
void PickupStatesWithBody::ShowBody(bool isWhole, bool isBroken) {
    SetBaseMeshActive(isWhole);
    Show(baseMeshFailedRenderer, isBroken);
    if (pickupEffectParticles) {
        // Stopping is followed by clearing, so that no particles of an earlier burst remain beside
        // the body.
        pickupEffectParticles->Stop();
        pickupEffectParticles->Clear();
    }
}

void PickupStatesWithBody::SetBaseMeshActive(bool isShown) {
    Show(baseMeshRenderer, isShown);
}

void PickupStatesPickup::Describe(Engine::Fields& fields) {
    AbstractPickupStates::Describe(fields);
    fields("baseMeshStarPowerRenderer", baseMeshStarPowerRenderer);
}

void PickupStatesPickup::SetStarPickupMode(StarPickupMode newMode) {
    mode = newMode;
    // The mode has an effect only through SetBaseMeshActive, so the current state is applied
    // again. After a hit both bodies stay hidden, whichever the mode.
    SetState(state);
}

void PickupStatesPickup::SetBaseMeshActive(bool isShown) {
    // At most one of the two is shown: the plain body in Normal mode, the star body in any other,
    // and neither when `isShown` is false.
    ShowWhole(baseMeshRenderer, isShown && mode == StarPickupMode::Normal);
    ShowWhole(baseMeshStarPowerRenderer, isShown && mode != StarPickupMode::Normal);
}

void PickupStatesStrum::Describe(Engine::Fields& fields) {
    AbstractPickupStates::Describe(fields);
    fields("activeMaterial", activeMaterial);
    fields("inactiveMaterial", inactiveMaterial);
    fields("failedMaterial", failedMaterial);
}

void PickupStatesStrum::OnValidation(const OperationResultHandler& handler) {
    baseMeshFakeAA = GetElement<MeshRenderer>("*/Base Mesh/Fake AA");
    splineMesh = GetOptionalElement<MeshRenderer>("*/Spline Mesh");
    PickupStatesWithBody::OnValidation(handler);
}

void PickupStatesStrum::SetStateIdle() {
    // The base version shows the body and this adds the line, whose material alone tells the three
    // states apart.
    PickupStatesWithBody::SetStateIdle();
    PaintLine(inactiveMaterial);
}

void PickupStatesStrum::SetStateActivate() {
    PickupStatesWithBody::SetStateActivate();
    PaintLine(activeMaterial);
}

void PickupStatesStrum::SetStateFailed() {
    PickupStatesWithBody::SetStateFailed();
    PaintLine(failedMaterial);
}

void PickupStatesStrum::SetBaseMeshActive(bool isShown) {
    Show(baseMeshRenderer, isShown);
    // Show switches a single renderer and not what hangs below it, so the glow needs a call of its
    // own although it is a child of the body.
    Show(baseMeshFakeAA, isShown);
}

void PickupStatesStrum::PaintLine(Ref<Engine::Material> material) {
    // The spline mesh is optional; without one only the body shows the state.
    if (splineMesh)
        splineMesh->SetSharedMaterial(material);
}

void PickupStatesTurn::LevelSettings::Describe(Engine::Fields& fields) {
    fields("glowColor", glowColor);
}

void PickupStatesTurn::Describe(Engine::Fields& fields) {
    AbstractPickupStates::Describe(fields);
    fields("levelSettings", levelSettings);
}

void PickupStatesTurn::OnValidation(const OperationResultHandler& handler) {
    tobleroneActivatedRenderer = GetElement<MeshRenderer>("*/Turn Toblerone Activated");
    tobleroneGhostRenderer = GetElement<MeshRenderer>("*/Turn Toblerone Ghost");
    bounceActivatedRenderer = GetElement<MeshRenderer>("*/Turn Bounce Activated");
    bounceGhostRenderer = GetElement<MeshRenderer>("*/Turn Bounce Ghost");
    levelGroundOutline = GetElement<Engine::SpriteRenderer>("*/Level Ground Outline");
    // Comes after the outline has been looked up, because the base ends by setting the tier, and
    // OnLevelChanged then colours that outline.
    PickupStatesWithBody::OnValidation(handler);
}

void PickupStatesTurn::SetTurnMode(TurnMode newMode) {
    mode = newMode;
    // Spawn has no step in this look, so for a pickup still in that state the ghost set here is
    // what remains. In the other states the SetState below chooses the guide's look anew.
    UpdateMode(ModeVisibility::Ghost);
    SetState(state);
}

// All four guides are set in each call, so a change of mode also hides the guide of the old one.
// Bounce with Activated shows only the activated bounce guide, and Hidden matches neither flag and
// shows none.
void PickupStatesTurn::UpdateMode(ModeVisibility visibility) {
    const bool isActivated = visibility == ModeVisibility::Activated;
    const bool isGhost = visibility == ModeVisibility::Ghost;
    Show(tobleroneActivatedRenderer, mode == TurnMode::Toblerone && isActivated);
    Show(tobleroneGhostRenderer, mode == TurnMode::Toblerone && isGhost);
    Show(bounceActivatedRenderer, mode == TurnMode::Bounce && isActivated);
    Show(bounceGhostRenderer, mode == TurnMode::Bounce && isGhost);
}

void PickupStatesTurn::OnLevelChanged() {
    UpdateOutline();
    // Tier 0 has no settings, so the entries are shifted by one: tier 1 takes entry 0 and tier 3
    // takes entry 2. The clamp in SetLevel keeps the index within the array.
    if (level > 0 && levelGroundOutline)
        levelGroundOutline->color = levelSettings[level - 1].glowColor;
}

void PickupStatesTurn::SetStateIdle() {
    PickupStatesWithBody::SetStateIdle();
    UpdateMode(ModeVisibility::Ghost);
    UpdateOutline();
}

void PickupStatesTurn::SetStateActivate() {
    PickupStatesWithBody::SetStateActivate();
    UpdateMode(ModeVisibility::Activated);
    UpdateOutline();
}

void PickupStatesTurn::SetStateFailed() {
    PickupStatesWithBody::SetStateFailed();
    // A failed turn shows no guide at all, only the broken body.
    UpdateMode(ModeVisibility::Hidden);
    UpdateOutline();
}

void PickupStatesTurn::UpdateOutline() {
    // SetState stores the new state before it calls the step, so this already sees it. The outline
    // therefore goes as soon as the note is hit or missed, and at tier 0 it is never shown.
    Show(levelGroundOutline, state == State::Idle && level > 0);
}

} // namespace Vornhalt
