#pragma once

#include "services/profile/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vornhalt::Modules::ProgressionModules {

/// How far the player has come in one world. Saved with the profile.
struct WorldProgression {
    explicit WorldProgression(int worldIndex) : worldIndex(worldIndex) {}

    /// The sum of its levels' points.
    int Progress() const {
        std::int64_t sum = 0;
        for (const auto& [levelId, points] : levelProgress)
            sum += points;
        return static_cast<int>(sum);
    }

    void SetLevelProgress(const std::string& levelId, int progress) { levelProgress[levelId] = progress; }

    bool operator==(const WorldProgression&) const = default;

    int worldIndex;
    bool isLocked = true;
    OrderedMap<std::string, int> levelProgress;
};

/// The player's worlds by index.
using Worlds = OrderedMap<int, std::shared_ptr<WorldProgression>>;

} // namespace Vornhalt::Modules::ProgressionModules
