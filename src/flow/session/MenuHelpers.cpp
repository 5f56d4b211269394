/*
 * Brings the engine's quality level and frame rate in line with the saved settings. The saved
 * quality is a position in the list of mobile levels, not an engine index, and
 * QualitySettingsIndexes and GetQualitySettingsIndex translate between the two. Loading and
 * reverting share SelectSavedLevel, which sets the frame rate again after a change of level.
 */
#include "flow/session/MenuHelpers.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "flow/session/GlobalSettings.h"
#include "services/settings/LocalSettings.h"

#include <algorithm>

namespace Vornhalt::Tovrask::MenuHelpers {
namespace {

using namespace Engine;

std::vector<int> InitiateQualityIndexing() {
    constexpr std::array<std::string_view, AvailableQualityProfilesCount> names{"MobileLow", "MobileMedium",
                                                                                "MobileHigh"};
    std::vector<int> indexes;
    // Walks the engine's levels, so the result keeps their order and not that of the names. If the
    // mobile levels stand at 1, 2 and 3, it is {1, 2, 3}; a name the engine lacks makes it
    // shorter.
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level)
        if (std::ranges::count(names, Quality::Levels()[level].name) > 0)
            indexes.push_back(level);
    return indexes;
}

struct MobileLevels {
    std::vector<int> indexes = InitiateQualityIndexing();
};

/// True when that was a change.
bool SelectSavedLevel() {
    const std::vector<int>& levels = QualitySettingsIndexes();
    if (levels.empty())
        return false;
    const int saved = GlobalSettings::Live().qualitySettingsIndex;
    // With levels {1, 2, 3}, a saved 2 selects engine level 3, while -1 or 7 is out of range and
    // falls back to the first entry, 1.
    const int level = levels[saved >= 0 && saved < std::ssize(levels) ? saved : 0];
    if (level == Quality::Index())
        return false;
    Quality::Select(level);
    ApplyOverridesToQualitySettings();
    return true;
}

} // namespace

const std::vector<int>& QualitySettingsIndexes() {
    return Global<MobileLevels>().indexes;
}

std::optional<int> GetQualitySettingsIndex(int qualityLevel) {
    const std::vector<int>& levels = QualitySettingsIndexes();
    const auto found = std::ranges::find(levels, qualityLevel);
    // The reverse lookup: with {1, 2, 3}, engine level 3 gives 2, and level 0 gives none.
    return found != levels.end() ? std::optional<int>(found - levels.begin()) : std::nullopt;
}

bool SetDefaultQualitySettings(std::string_view defaultProfileName) {
    // Searches from the last level down, so the later of two equal names wins and -1 means not
    // found.
    int target = std::ssize(Quality::Levels()) - 1;
    while (target >= 0 && Quality::Levels()[target].name != defaultProfileName)
        --target;
    if (target < 0)
        Log::Info("QualitySettings \"{}\" not found.\n", defaultProfileName);
    if (target < 0 || target == Quality::Index())
        return false;
    Quality::Select(target);
    return true;
}

void UpdateQualitySettingsOnLoad() {
    if (SelectSavedLevel())
        Log::Info("Applied quality level \"{}\".\n", Quality::Current().name);
}

void RevertQualitySettingsChanges() {
    SelectSavedLevel();
}

void ApplyOverridesToQualitySettings() {
    Application::SetTargetFrameRate(GlobalSettings::Live().framerateCap);
}

void RevertFramerateCapChanges() {
    const int cap = GlobalSettings::Live().framerateCap;
    LocalSettings& device = LocalSettings::Instance();
    // Skipped only when both the running rate and the stored limit equal the cap; if either
    // differs, the limit is stored and applied again.
    if (Application::TargetFrameRate() == cap && device.frameLimit == cap)
        return;
    device.frameLimit = cap;
    device.Save();
    device.Apply();
}

} // namespace Vornhalt::Tovrask::MenuHelpers
