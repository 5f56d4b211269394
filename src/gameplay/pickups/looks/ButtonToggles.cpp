/*
 * Lets parts of a pickup react while the button of its colour is held. Both components look up
 * their pickup when they start and then ask IsButtonDown in each update, one to open the pickup
 * and the other to hide a renderer.
 */
#include "gameplay/pickups/looks/ButtonToggles.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"

namespace Vornhalt {
namespace {

constexpr int AnimatorHashBoolIsOpen = Engine::NameHash("IsOpen");

// False for a pickup without a player. Otherwise a button must be held and its colour index must
// equal that of the pickup's type, so holding another colour does not count.
bool IsButtonDown(const Pickup& pickup) {
    if (!pickup.player)
        return false;
    const MappedPickupTiming& buttons = pickup.player->steering->mappedPickupTiming.value();
    return buttons.IsHoldingButton() &&
           static_cast<int>(buttons.tapColor) == Pickup::ConvertToColorIndex(pickup.pos.type);
}

} // namespace

ENGINE_REGISTER(ToggleAnimatorTriggerOnButtonDown);
ENGINE_REGISTER(ToggleRendererOnButtonDown);

void ToggleAnimatorTriggerOnButtonDown::OnStart() {
    pickup = Owner().GetComponentInParent<Pickup>();
    animator = Owner().GetComponent<Engine::Animator>();
}

void ToggleAnimatorTriggerOnButtonDown::OnUpdate() {
    // Written to the pickup in each update, so a value set elsewhere is soon replaced.
    pickup->isOpen = IsButtonDown(*pickup);
    animator->SetBool(AnimatorHashBoolIsOpen, pickup->isOpen);
}

void ToggleRendererOnButtonDown::OnStart() {
    pickup = Owner().GetComponentInParent<Pickup>();
    rend = Owner().GetComponent<Engine::Renderer>();
}

void ToggleRendererOnButtonDown::OnUpdate() {
    rend->SetEnabled(!IsButtonDown(*pickup));
}

} // namespace Vornhalt
