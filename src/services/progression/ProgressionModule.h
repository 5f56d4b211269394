#pragma once

#include "framework/modules/ApplicationModule.h"
#include "services/progression/Progression.h"

namespace Vornhalt::Modules::ProgressionModules {

/// Builds the rules of progression from the definitions in its database.
class ProgressionModule final : public ApplicationModule {
public:
    /// A level earns its points from this share of its notes on.
    static constexpr float RequiredPercent = 0.75f;
    static constexpr int ProgressionPointsPerLevel = 100;

    Routine Load() override;

    /// Throws before the module has loaded.
    const Progression& CurrentProgression() const { return currentProgression.value(); }
    int LastCutsceneId() const { return CurrentProgression().GetLastCutsceneId(); }

    /// For timing a load: appends what the step before `name` took, and gives `elapsedMs` as the next
    /// `lastMs`.
    static long long LogTime(std::string_view name, std::string& text, long long elapsedMs, long long lastMs);

private:
    std::optional<Progression> currentProgression;
};

} // namespace Vornhalt::Modules::ProgressionModules
