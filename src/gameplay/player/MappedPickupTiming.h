#pragma once

#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"

#include <span>
#include <vector>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Pickup;

/// Remembers which lane button was pressed last, and judges presses against the note that it is handed.
class MappedPickupTiming {
public:
    /// The button whose press counts as a good tap.
    static constexpr EntityType PICKUP_COLOR = EntityType::PickupLeft;
    /// For a time or a difference that there is not.
    static constexpr double none = -1;

    struct Button {
        int actionId;
        EntityType color;
    };

    /// Of several pressed at once, the earliest in the list counts.
    explicit MappedPickupTiming(std::span<const Button> laneButtons);

    void Reset();
    /// Reads this update's presses; true when one hit the note.
    bool UpdateTiming(Tovrask::Player& player);

    /// From a press until it is judged, or else until `Reset`.
    bool IsHoldingButton() const { return tappedAtTime != none; }
    /// How late the latest good tap was, in seconds.
    double GetTapMatch() const { return tapColor == PICKUP_COLOR ? tapMatch : none; }
    void ResetTapMatch() { tapMatch = none; }

    /// The kind of note of the button that was pressed last.
    EntityType tapColor = EntityType::PickupLeft;
    /// The note that it waits for, and that note's song time.
    Ref<Pickup> currentPickup;
    double pickupTime = none;
    /// Gets the note, whether it was hit, and how late.
    Callback<void(Ref<Pickup>, bool, double)> OnPickupGoodOrBadAction;

private:
    /// True when there was one, in time for the note.
    bool RecordPress(const Tovrask::Player& player);
    bool JudgePress(Tovrask::Player& player);
    void FailPickup(Ref<Pickup> pickup) const { OnPickupGoodOrBadAction(pickup, false, 0); }
    void FailStarPickup(Tovrask::Player& player) const;

    std::vector<Button> buttons;
    double tappedAtTime = none;
    double tapMatch = none;
    bool hasLoggedModeEvent = false;
};

} // namespace Vornhalt
