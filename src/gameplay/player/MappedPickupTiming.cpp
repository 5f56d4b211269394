/*
 * Matches lane button presses with one expected note and reports the outcome through a callback.
 * Each update first looks for a new press and judges it, and otherwise checks whether the note has
 * run out of time. The caller sets the note, its time and the callback; Reset clears the state
 * between notes, but not the callback.
 */
#include "gameplay/player/MappedPickupTiming.h"

#include "engine/input/InputPlayer.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/BattleHandler.h"

namespace Vornhalt {

MappedPickupTiming::MappedPickupTiming(std::span<const Button> laneButtons)
    : buttons(laneButtons.begin(), laneButtons.end()) {}

void MappedPickupTiming::Reset() {
    currentPickup = nullptr;
    hasLoggedModeEvent = false;
    pickupTime = none;
    tappedAtTime = none;
    tapMatch = none;
}

bool MappedPickupTiming::UpdateTiming(Tovrask::Player& player) {
    if (RecordPress(player))
        return JudgePress(player);

    if (pickupTime > none && player.PickupTime() > pickupTime + player.Timing().OkWindow) {
        if (!hasLoggedModeEvent) {
            FailPickup(currentPickup);
            FailStarPickup(player);
        }
        // Stops the wait, so the miss is handled once.
        pickupTime = none;
    }
    return false;
}

bool MappedPickupTiming::RecordPress(const Tovrask::Player& player) {
    const Engine::InputPlayer& input = player.RemapPlayer();
    const auto pressed =
        std::ranges::find_if(buttons, [&](Button button) { return input.Action(button.actionId).down; });
    if (pressed == buttons.end())
        return false;

    // Stored even when no note is waiting, so IsHoldingButton can report the press.
    tappedAtTime = player.PickupTime();
    tapColor = pressed->color;
    // Only lateness is limited; an early press has a negative difference and is judged too.
    return pickupTime != none && tappedAtTime - pickupTime < player.Timing().OkWindow;
}

bool MappedPickupTiming::JudgePress(Tovrask::Player& player) {
    const bool isGood = tapColor == PICKUP_COLOR;
    // Taking the tap time out marks the press as judged, so IsHoldingButton turns false.
    tapMatch = std::exchange(tappedAtTime, none) - pickupTime;
    OnPickupGoodOrBadAction(currentPickup, isGood, tapMatch);
    if (isGood) {
        pickupTime = none;
    } else {
        // The note stays open for a later correct press. The flag, which only Reset clears, keeps
        // its expiry from being reported as a second failure.
        hasLoggedModeEvent = true;
        FailStarPickup(player);
    }
    return isGood;
}

void MappedPickupTiming::FailStarPickup(Tovrask::Player& player) const {
    if (currentPickup && player.battleHandler->CanPickUpSet(currentPickup->StarPickupData()))
        player.battleHandler->FailStarPickup(currentPickup->StarPickupData().SetID);
}

} // namespace Vornhalt
