/*
 * Checks how the device settings pass between LocalSettings and the stored preferences. The tests
 * put numbers into the store or the settings, call Restart so that a new runtime reads them, and
 * then look at both sides. That covers an empty store, values changed by being stored, and numbers
 * outside a setting's range.
 */
#include "services/settings/LocalSettings.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using DeviceSettings = Testing::EngineTest;

TEST_F(DeviceSettings, AnEmptyStoreGetsEachDefaultWrittenUnderItsKey) {
    // The fixture's constructor has already started a runtime, so the language counts only from
    // the Restart that follows.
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
    // Three of these defaults are 0, so Has checks separately that the key was really written.
    for (const auto& [key, stored] : keys) {
        EXPECT_TRUE(Engine::Preferences::Has(key)) << key;
        EXPECT_EQ(Engine::Preferences::GetInt(key), stored) << key;
    }
    EXPECT_EQ(Engine::Preferences::GetInt("selectedLanguage"),
              static_cast<int>(Globalizer::Language::German));
}

TEST_F(DeviceSettings, AResolutionIsStoredInWholePixelsAndAnyNonZeroFlagIsOn) {
    // The fraction is cut off, not rounded: 1920.7 comes back as 1920, not 1921.
    LocalSettings::Instance().resolution = {1920.7f, 1080.2f};
    LocalSettings::Instance().Save();
    // Set after the settings are saved, so that their own vsync cannot replace the 5.
    Engine::Preferences::SetInt("vsync", 5);
    Engine::Preferences::Save();
    Restart();
    EXPECT_EQ(LocalSettings::Instance().resolution, glm::vec2(1920, 1080));
    EXPECT_TRUE(LocalSettings::Instance().vsync);
}

// Each number is read from a preferences file of one line, as another program or a hand could write it.
TEST_F(DeviceSettings, ANumberThatASettingCannotBeFallsBackToItsDefaultWithAWarning) {
    host.language = "fr";
    // The tuple holds copies, so the defaults taken from one runtime can still be compared after
    // later restarts.
    const auto read = [](const LocalSettings& settings) {
        return std::tuple(settings.vsync, settings.frameLimit, settings.audioProfile,
                          settings.selectedLanguage, settings.resolution, settings.refreshRate,
                          settings.fullScreenMode);
    };
    Restart();
    const auto defaults = read(LocalSettings::Instance());

    // A usable number must differ from the default, because the test recognises it by the settings
    // no longer equalling the defaults. A frameLimit of 60 would therefore fail as usable; 250 and
    // 251 mark the upper limit from both sides.
    const struct {
        const char* key;
        int stored;
        bool isUsable;
    } cases[] = {
        {"selectedLanguage", 99999, false},
        {"selectedLanguage", -7, false},
        {"selectedLanguage", 0, false},
        {"selectedLanguage", 6, false},
        {"selectedLanguage", 8192, true},
        {"selectedLanguage", 4096, true},
        {"frameLimit", 0, false},
        {"frameLimit", -7, false},
        {"frameLimit", 251, false},
        {"frameLimit", 250, true},
        {"audioprofile", 2, true},
        {"audioprofile", -1, true},
        {"resolutionx", -1, false},
        {"resolutiony", 99999, false},
        {"resolutionx", 2560, true},
        {"refreshrate", 0, false},
        {"refreshrate", 144, true},
        {"fullscreenmode", 4, false},
        {"fullscreenmode", -1, false},
        {"fullscreenmode", 3, true},
        {"vsync", 0, true},
    };
    for (const auto& [key, stored, isUsable] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, stored));
        // Written once the game has nothing left to write, so that it does not write over it on the way out.
        Engine::Preferences::Save();
        // The file holds this one key, so the other settings start from their defaults and a
        // difference can come only from the number under test.
        data.Write("preferences.txt", fmt::format("{} {}\n", key, stored));
        Restart();
        const LocalSettings& settings = LocalSettings::Instance();
        EXPECT_EQ(read(settings) == defaults, !isUsable);
        // An unusable number must also be gone from the store: after a start with a frameLimit of
        // 251, the key no longer reads 251.
        EXPECT_EQ(Engine::Preferences::GetInt(key) == stored, isUsable) << "the unusable number stays";
        // TakeLog empties the list, so each round counts its own warnings only.
        EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), testing::SizeIs(isUsable ? 0 : 1));
    }
}

} // namespace
} // namespace Vornhalt
