#pragma once

#include "ui/localization/Globalizer.h"

#include <glm/glm.hpp>

namespace Vornhalt {

/// The settings that belong to the device rather than to the profile. They live in the engine's preferences.
class LocalSettings {
public:
    /// Loaded and applied on first use.
    static LocalSettings& Instance();

    /// Writes the default of each missing key. A stored number that the setting may not be is replaced by
    /// the default, with a warning.
    void Load();
    void Save() const;
    /// Makes `frameLimit` the target frame rate.
    void Apply() const;

    static int GetInt(std::string_view key, int fallback);
    static bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }
    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    bool vsync = true;
    int frameLimit = 60;
    glm::vec2 resolution{0};
    int refreshRate = 60;
    int fullScreenMode = 0;
    /// 0 for speakers; any other preset is wireless and makes the video latency count.
    int audioProfile = 0;
    Globalizer::Language selectedLanguage = Globalizer::Language::None;
};

} // namespace Vornhalt
