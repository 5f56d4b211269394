#pragma once

#include "framework/validation/PRDataAsset.h"
#include "gameplay/chart/TimingSetting.h"

namespace Vornhalt {

/// The timing windows of every difficulty.
class GlobalTimingSettings final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// By position, whichever difficulty the entry there names. Throws when the list is too short.
    const TimingSetting& For(Difficulty difficulty) const {
        return TimingSettings.at(static_cast<int>(difficulty));
    }

    /// In the order of `Difficulty`.
    std::vector<TimingSetting> TimingSettings = std::vector<TimingSetting>(difficultyCount);

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
