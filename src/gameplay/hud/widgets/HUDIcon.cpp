/*
 * Turns what happens to an attack into triggers for a `HUDAnimator`, and runs a callback when that
 * animator reports an end. Triggers that come before the start are queued. The holder only checks
 * its list of sprites.
 */
#include "gameplay/hud/widgets/HUDIcon.h"

#include "engine/content/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/texture/Sprite.h"
#include "gameplay/hud/widgets/HUDAnimator.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDIcon);
ENGINE_REGISTER(HUDIconHolder);

void HUDIcon::Describe(Engine::Fields& fields) {
    fields("IconImage", IconImage);
    fields("UseAnimatorInParent", UseAnimatorInParent);
}

void HUDIcon::OnValidation(const OperationResultHandler& /*handler*/) {
    // An icon without an authored renderer falls back on the one on its own object.
    if (!IconImage)
        IconImage = Owner().GetComponent<Engine::SpriteRenderer>();
    AssertNotNull(IconImage, "IconImage");
}

void HUDIcon::OnStart() {
    // The search begins at the parent, so with this flag the icon must have one.
    hudAnimator = UseAnimatorInParent ? Transform().Parent()->Owner().GetComponentInParent<HUDAnimator>()
                                      : Owner().GetComponent<HUDAnimator>();
    hudAnimator->AnimationComplete.Add(this, &HUDIcon::OnComplete);
    // Replayed in the order in which they came; from here on `TriggerAnimation` reaches the
    // animator directly.
    for (const std::string& name : preStartQueue)
        hudAnimator->SetTrigger(name);
}

void HUDIcon::TriggerAnimation(std::string_view name) {
    if (hudAnimator)
        hudAnimator->SetTrigger(name);
    else
        preStartQueue.emplace_back(name);
}

void HUDIcon::RunFailAnimation() {
    TriggerAnimation("Despawn");
    // This takes the callback away, so the end of the "Despawn" clip does not run it a second
    // time.
    OnComplete();
}

void HUDIcon::RunGetAffected(BattleHandler::AfflictionType type) {
    TriggerAnimation(BattleHandler::IsAttackPositive(type) ? "SpawnGood" : "SpawnBad");
}

void HUDIcon::Dispose() {
    // An icon that never started has no animator and never began to listen.
    if (hudAnimator)
        hudAnimator->AnimationComplete.Remove(this, &HUDIcon::OnComplete);
}

void HUDIconHolder::Describe(Engine::Fields& fields) {
    fields("playerIcons", playerIcons);
}

void HUDIconHolder::OnValidation(const OperationResultHandler& /*handler*/) {
    AssertTrue(std::ssize(playerIcons) == iconCount, "Invalid amount of player icons, should be 4");
    // Goes by the real size, so a list of the wrong length is still checked without reading past
    // its end.
    for (int i = 0; i < std::ssize(playerIcons); ++i)
        AssertNotNull(playerIcons[i], Engine::Format("Player {0} icon", i));
}

} // namespace Vornhalt
