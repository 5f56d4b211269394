#pragma once

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// A note's place in a star set, whose completion fills the boost meter.
struct StarPickupData {
    /// 0 or less for a note outside any set.
    int SetID = 0;
    bool IsLastInSet = false;

    bool IsActivePowerup() const { return SetID > 0; }
    bool CanBePickedUp(int activePickupSet) const { return activePickupSet == SetID && IsActivePowerup(); }

    void Describe(Engine::Fields& fields);
    bool operator==(const StarPickupData&) const = default;
};

} // namespace Vornhalt
