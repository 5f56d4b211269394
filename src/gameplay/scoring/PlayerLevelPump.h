#pragma once

#include "framework/Vocabulary.h"

#include <array>

namespace Vornhalt {

/// One streak tier.
struct PlayerLevelDefinition {
    int Multiplier = 1;
    float GroundBoost = 0;
    float GroundFOV = 0;
    float BoostFOV = 0;
    float BaseShake = 0;
    /// The meter when it is full, and after a miss.
    float PumpIncreaseLimit = 0;
    float PumpDecreaseLimit = 0;
    float Speed = 0;
};

/// A player's streak tier and its meter, the pump. Hits fill the meter, a level-up pickup turns a full one
/// into the next tier, and a miss empties it and costs a tier.
class PlayerLevelPump : public Engine::Tracked {
public:
    static constexpr int LevelCount() { return levels.size(); }
    const PlayerLevelDefinition& CurrentLevelDefinition() const { return levels.at(CurrentLevel); }
    /// The meter from 0, after a miss, to 1.
    float GetProgress() const;

    /// One hit. True when a level-up pickup finds the meter full and no tier left to rise to.
    bool AddPump(bool isPerfect, bool isLevelUpPickup);
    /// One miss that breaks the streak.
    void FailedPump();
    void Reset();

    // For the first-boot journey, which shows the tiers off.
    void LevelDownCheats() { LevelDown(); }
    void LevelUpToLevel3() { ChangeLevel(LevelCount() - 2, true); }
    void LevelUpToMax() { ChangeLevel(LevelCount() - 1, true); }

    /// The tier's index, its record, and whether it is a rise. Also raised by `Reset`.
    Event<int, const PlayerLevelDefinition&, bool> OnPumpLevelChange;
    Event<> OnPumpMeterMaxed;
    Action OnPumpAdd;
    Action OnPumpFail;
    /// A miss has emptied a full meter.
    Action OnPumpMeterNotMaxedAnymore;

    int CurrentLevel = 0;
    /// While set, a miss costs no tier.
    bool DisableLevelDown = false;

private:
    static constexpr std::array<PlayerLevelDefinition, 4> levels{{
        {1, 0.1f, 0, 20, 0, 5, -1, 25},
        {2, 0.2f, 10, 20, 0, 5, -1, 30},
        {3, 0.3f, 15, 20, 0.01f, 5, -1, 35},
        {4, 0.4f, 30, 20, 0.02f, 30, -1, 40},
    }};

    bool IsFull() const { return pumpValue >= CurrentLevelDefinition().PumpIncreaseLimit; }
    void LevelDown();
    void ChangeLevel(int level, bool hasIncremented);

    float pumpValue = 0;
};

} // namespace Vornhalt
