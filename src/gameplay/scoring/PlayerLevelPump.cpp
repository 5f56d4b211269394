/*
 * Moves a meter between the limits of the current tier and raises events as it fills, empties or
 * changes tier. A full meter takes no more hits and waits for a level-up pickup.
 */
#include "gameplay/scoring/PlayerLevelPump.h"

#include "engine/math/Scalar.h"

namespace Vornhalt {

namespace {

constexpr float perfectPump = 3;
constexpr float imperfectPump = 1;

} // namespace

float PlayerLevelPump::GetProgress() const {
    const PlayerLevelDefinition& tier = CurrentLevelDefinition();
    // The lower limit is -1, so an empty meter at 0 already shows 1/6 and only a miss can show 0.
    return Engine::InverseLerp(tier.PumpDecreaseLimit, tier.PumpIncreaseLimit, pumpValue);
}

bool PlayerLevelPump::AddPump(bool isPerfect, bool isLevelUpPickup) {
    bool isBeyondTop = false;
    if (!IsFull()) {
        // In the first tier two perfect hits fill the meter: 0, 3, then 6 cut to 5.
        pumpValue = std::min(pumpValue + (isPerfect ? perfectPump : imperfectPump),
                             CurrentLevelDefinition().PumpIncreaseLimit);
        if (IsFull())
            OnPumpMeterMaxed();
    } else if (isLevelUpPickup) {
        pumpValue = 0;
        isBeyondTop = CurrentLevel == LevelCount() - 1;
        if (!isBeyondTop)
            ChangeLevel(CurrentLevel + 1, true);
    }
    OnPumpAdd();
    return isBeyondTop;
}

void PlayerLevelPump::FailedPump() {
    if (IsFull())
        OnPumpMeterNotMaxedAnymore();
    pumpValue = CurrentLevelDefinition().PumpDecreaseLimit;
    // Raised before the tier drops, so listeners still see the old one.
    OnPumpFail();
    if (!DisableLevelDown)
        LevelDown();
}

void PlayerLevelPump::Reset() {
    pumpValue = 0;
    DisableLevelDown = false;
    CurrentLevel = 0;
    // Raised directly, because `ChangeLevel` stays silent when the tier was 0 already.
    OnPumpLevelChange(CurrentLevel, CurrentLevelDefinition(), false);
}

void PlayerLevelPump::LevelDown() {
    if (CurrentLevel == 0)
        return;
    // Replaces the -1 of the miss, which therefore stays only in the lowest tier or while
    // `DisableLevelDown` is set.
    pumpValue = 0;
    ChangeLevel(CurrentLevel - 1, false);
}

void PlayerLevelPump::ChangeLevel(int level, bool hasIncremented) {
    if (std::exchange(CurrentLevel, level) != level)
        OnPumpLevelChange(level, CurrentLevelDefinition(), hasIncremented);
}

} // namespace Vornhalt
