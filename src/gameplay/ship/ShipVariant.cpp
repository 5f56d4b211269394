/*
 * Switches one ship shape on or fires its animator, and copies the shown state of another shape
 * onto it. TransformIn comes before ApplySettings, because it prepares the decorations whose look
 * is then set.
 */
#include "gameplay/ship/ShipVariant.h"

#include "engine/animation/Animator.h"
#include "gameplay/ship/ShipAnimation.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"

namespace Vornhalt {

ENGINE_REGISTER(ShipVariant);

void ShipVariant::OnValidation(const OperationResultHandler& /*handler*/) {
    streakSettings = GetElement<ShipPickupStreakSettings>();
    shipAnimator = Owner().GetComponent<Engine::Animator>();
}

void ShipVariant::TransformIn() {
    Owner().SetActive(true);
    if (shipAnimator)
        shipAnimator->SetTrigger(ShipAnimation::forceIdle);
    // Left to their own start, the decorations would wipe the look that they are about to be given.
    streakSettings->Prepare();
}

void ShipVariant::ApplySettings(const ShipVariant& other) {
    const ShipPickupStreakSettings& look = *other.streakSettings;
    streakSettings->SetIsVisible(look.IsVisible());
    streakSettings->SetCurrentPlayerLevel(look.CurrentPlayerLevel(), false);
    streakSettings->BoostValueChanged(look.CurrentBoostLevel(), look.CurrentBoostReady());
    // Trails are not taken over: they start hidden, whatever the other shape shows.
    streakSettings->ShowFreeflyTrails(false);
}

Routine ShipVariant::TransformShip(std::string animationName) {
    if (shipAnimator)
        shipAnimator->SetTrigger(animationName);
    // The wait is outside the check, so a shape without an animator takes just as long.
    co_yield nextStep;
}

} // namespace Vornhalt
