#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Puts the saved quality level and frame-rate cap in force, and back in force after a declined change.
namespace Vornhalt::Tovrask::MenuHelpers {

/// The cap that stands for "no limit".
inline constexpr int MaximumFrameRate = 250;
inline constexpr int AvailableQualityProfilesCount = 3;

/// The engine's indexes of the mobile quality levels, which are those that the options offer.
const std::vector<int>& QualitySettingsIndexes();
/// Where an engine level stands among those.
std::optional<int> GetQualitySettingsIndex(int qualityLevel);

/// Selects the level of that name; true when that was a change.
bool SetDefaultQualitySettings(std::string_view defaultProfileName);

// A saved index that is not one of the offered levels stands for the first.

/// Selects the saved level and, only if that was a change, applies the saved cap.
void UpdateQualitySettingsOnLoad();
void RevertQualitySettingsChanges();

/// Makes the saved cap the target frame rate.
void ApplyOverridesToQualitySettings();
/// The same, also in the device's settings.
void RevertFramerateCapChanges();

} // namespace Vornhalt::Tovrask::MenuHelpers
