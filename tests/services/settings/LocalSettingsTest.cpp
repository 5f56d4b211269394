#include "services/settings/LocalSettings.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using DeviceSettings = Testing::EngineTest;

TEST_F(DeviceSettings, AnEmptyStoreGetsEachDefaultWrittenUnderItsKey) {
    host.language = "de";
    Restart();
    const LocalSettings& settings = LocalSettings::Instance();
    EXPECT_TRUE(settings.vsync);
    EXPECT_EQ(settings.frameLimit, 60);
    EXPECT_EQ(settings.resolution, glm::vec2(0, 0));
    EXPECT_EQ(settings.refreshRate, 60);
    EXPECT_EQ(settings.fullScreenMode, 1) << "unlike a settings object made without the store";
    EXPECT_EQ(settings.audioProfile, 0);
    EXPECT_EQ(settings.selectedLanguage, Globalizer::Language::German);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);

    const struct {
        const char* key;
        int stored;
    } keys[] = {{"vsync", 1},       {"frameLimit", 60},  {"audioprofile", 0},  {"resolutionx", 0},
                {"resolutiony", 0}, {"refreshrate", 60}, {"fullscreenmode", 1}};
    for (const auto& [key, stored] : keys) {
        EXPECT_TRUE(Engine::Preferences::Has(key)) << key;
        EXPECT_EQ(Engine::Preferences::GetInt(key), stored) << key;
    }
    EXPECT_EQ(Engine::Preferences::GetInt("selectedLanguage"),
              static_cast<int>(Globalizer::Language::German));
}

TEST_F(DeviceSettings, AResolutionIsStoredInWholePixelsAndAnyNonZeroFlagIsOn) {
    LocalSettings::Instance().resolution = {1920.7f, 1080.2f};
    LocalSettings::Instance().Save();
    Engine::Preferences::SetInt("vsync", 5);
    Engine::Preferences::Save();
    Restart();
    EXPECT_EQ(LocalSettings::Instance().resolution, glm::vec2(1920, 1080));
    EXPECT_TRUE(LocalSettings::Instance().vsync);
}

} // namespace
} // namespace Vornhalt
