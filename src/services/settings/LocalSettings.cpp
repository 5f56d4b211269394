#include "services/settings/LocalSettings.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/math/Scalar.h"
#include "flow/session/MenuHelpers.h"

namespace Vornhalt {
namespace {

constexpr int defaultRefreshRate = 60;
constexpr int defaultFullScreenMode = 1;

/// What each stored number may be. Anything else was not written by the game.
constexpr int lowestFrameLimit = 1;
constexpr int highestRefreshRate = 1000;
/// In pixels; 0 is no resolution chosen.
constexpr int widestScreen = 16384;
/// Exclusive, borderless, maximised and windowed.
constexpr int fullScreenModes = 4;

/// The stored number under the key, or the fallback when the number is none that the setting may be. The
/// fallback then replaces it in the store, so that it is told once.
int Checked(std::string_view key, int fallback, int lowest, int highest) {
    const int stored = LocalSettings::GetInt(key, fallback);
    if (stored >= lowest && stored <= highest)
        return stored;
    Engine::Log::Warning("The preference \"{} {}\" is not from {} to {}, and is {} again", key, stored,
                         lowest, highest, fallback);
    LocalSettings::SetInt(key, fallback);
    return fallback;
}

/// Only a language that the game speaks shows texts.
Globalizer::Language CheckedLanguage(std::string_view key, Globalizer::Language fallback) {
    const int stored = LocalSettings::GetInt(key, static_cast<int>(fallback));
    const Globalizer::Language language{stored};
    if (!Globalizer::LanguageToLocale(language).empty())
        return language;
    Engine::Log::Warning("The preference \"{} {}\" is no language of the game, and is {} again", key, stored,
                         static_cast<int>(fallback));
    LocalSettings::SetInt(key, static_cast<int>(fallback));
    return fallback;
}

struct AppliedSettings : LocalSettings {
    AppliedSettings() {
        Load();
        Apply();
    }
};

} // namespace

LocalSettings& LocalSettings::Instance() {
    return Engine::Global<AppliedSettings>();
}

void LocalSettings::Load() {
    const LocalSettings defaults;
    vsync = GetBool("vsync", defaults.vsync);
    frameLimit =
        Checked("frameLimit", defaults.frameLimit, lowestFrameLimit, Tovrask::MenuHelpers::MaximumFrameRate);
    // Every number is a preset: any but 0 is a wireless one.
    audioProfile = GetInt("audioprofile", defaults.audioProfile);
    selectedLanguage = CheckedLanguage("selectedLanguage", Globalizer::GetSystemLanguage());
    resolution = {Checked("resolutionx", 0, 0, widestScreen), Checked("resolutiony", 0, 0, widestScreen)};
    refreshRate = Checked("refreshrate", defaultRefreshRate, 1, highestRefreshRate);
    fullScreenMode = Checked("fullscreenmode", defaultFullScreenMode, 0, fullScreenModes - 1);
}

void LocalSettings::Save() const {
    SetBool("vsync", vsync);
    SetInt("frameLimit", frameLimit);
    SetInt("selectedLanguage", static_cast<int>(selectedLanguage));
    SetInt("resolutionx", Engine::ToInt(resolution.x));
    SetInt("resolutiony", Engine::ToInt(resolution.y));
    SetInt("refreshrate", refreshRate);
    SetInt("fullscreenmode", fullScreenMode);
    SetInt("audioprofile", audioProfile);
    Engine::Preferences::Save();
}

void LocalSettings::Apply() const {
    Engine::Application::SetTargetFrameRate(frameLimit);
}

int LocalSettings::GetInt(std::string_view key, int fallback) {
    if (!Engine::Preferences::Has(key))
        SetInt(key, fallback);
    return Engine::Preferences::GetInt(key);
}

void LocalSettings::SetInt(std::string_view key, int value) {
    Engine::Preferences::SetInt(key, value);
}

} // namespace Vornhalt
