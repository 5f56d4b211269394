#include "services/settings/LocalSettings.h"

#include "engine/core/Global.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/math/Scalar.h"

namespace Vornhalt {
namespace {

constexpr int defaultRefreshRate = 60;
constexpr int defaultFullScreenMode = 1;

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
    vsync = GetBool("vsync", vsync);
    frameLimit = GetInt("frameLimit", frameLimit);
    audioProfile = GetInt("audioprofile", audioProfile);
    selectedLanguage =
        Globalizer::Language{GetInt("selectedLanguage", static_cast<int>(Globalizer::GetSystemLanguage()))};
    resolution = {GetInt("resolutionx", 0), GetInt("resolutiony", 0)};
    refreshRate = GetInt("refreshrate", defaultRefreshRate);
    fullScreenMode = GetInt("fullscreenmode", defaultFullScreenMode);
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
