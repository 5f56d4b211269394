#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Vornhalt::Modules::ProgressionModules {

struct ProgressionReward {
    void Describe(Engine::Fields& fields);

    /// The points that it costs on top of the rewards before it.
    int deltaProgression = 0;
    bool cutscene = false;
    int cutsceneIndex = 0;
    /// Whether it unlocks the next world.
    bool world = false;
};

/// What the points of one world earn, in order. A cost of -1 means that there is no such reward.
class ProgressionDefinition final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<int> GetCutscenesAvailable(int progress) const;
    std::vector<int> GetCutscenesAvailableProgressCost() const;
    int GetProgressNeededToUnlockNextCutscene(int currentProgress) const;

    std::vector<int> GetWorldUnlocks() const;
    int GetProgressNeededToUnlockWorld(int unlockWorldIndex) const;

    std::string ToString() const;

    int WorldIndex = 0;
    std::vector<ProgressionReward> Rewards;

private:
    /// The whole cost of each reward that has the flag.
    std::vector<int> CostsOf(bool ProgressionReward::*flag) const;
};

} // namespace Vornhalt::Modules::ProgressionModules
