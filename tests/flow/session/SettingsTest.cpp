/*
 * Checks how player settings are held in range, hidden, mapped to engine levels and kept between
 * starts. The tests set a value, then read back what another accessor or the engine makes of it.
 * Where Restart is called, the values read afterwards come from the content or settings written
 * before it, so the writes have to come first.
 */
#include "engine/host/Application.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/MenuHelpers.h"
#include "framework/application/ApplicationSession.h"
#include "services/settings/LocalSettings.h"
#include "support/EngineTest.h"

namespace Vornhalt::Tovrask {
namespace {

using Settings = Testing::EngineTest;
using Globalizer::Language;

TEST_F(Settings, VolumesAndLatenciesAreHeldInRange) {
    GlobalSettings settings;
    EXPECT_NEAR(settings.MusicVolumeDb(), -6.02, 0.01);
    settings.SetMusicVolume(1.7f);
    settings.SetEffectsVolume(NAN);
    settings.SetInputLatency(-2);
    // 1.7 is held at full volume, 0 dB; NAN ends as silence at -144 dB; -2 stops at the lower
    // bound of -0.5.
    EXPECT_EQ(std::tuple(settings.MusicVolumeDb(), settings.EffectsVolumeDb(), settings.InputLatency()),
              std::tuple(0.f, -144.f, -0.5));
}

TEST_F(Settings, TheVideoLatencyCountsOnlyWithAWirelessPreset) {
    GlobalSettings settings;
    settings.visualType = VisualPickup::Playstation;
    const auto pending = settings.Clone();
    pending->SetVideoLatency(0.2);
    EXPECT_EQ(pending->visualType, VisualPickup::Playstation);
    // The 0.2 is kept but reads as 0 until audioProfile is 1. Equals follows the reading, so the
    // hidden value makes no difference yet.
    EXPECT_EQ(pending->VideoLatency(), 0);
    EXPECT_TRUE(pending->Equals(settings));

    LocalSettings::Instance().audioProfile = 1;
    EXPECT_EQ(pending->VideoLatency(), 0.2);
    EXPECT_FALSE(pending->Equals(settings));
}

TEST_F(Settings, TheSavedQualityIndexCountsMobileLevelsAndAStrangeOneMeansTheFirst) {
    WriteContent("Project.xml", R"(<Project><qualityLevels><L name="Desktop"/><L name="MobileLow"/>
                                   <L name="MobileMedium"/><L name="MobileHigh"/></qualityLevels></Project>)");
    Restart();
    // Saved 2 is the third mobile level, MobileHigh at index 3, and saved 1 is MobileMedium at 2.
    // 7 and -1 match no mobile level and give MobileLow at 1.
    for (const auto& [saved, level] : {std::pair(2, 3), {7, 1}, {1, 2}, {-1, 1}}) {
        GlobalSettings::Live().qualitySettingsIndex = saved;
        MenuHelpers::UpdateQualitySettingsOnLoad();
        EXPECT_EQ(Engine::Quality::Index(), level) << saved;
    }
}

TEST_F(Settings, ADeclinedFrameCapLeavesTheDeviceEvenWhenTheQualityRevertHasRestoredTheRate) {
    LocalSettings::Instance().frameLimit = 30;
    LocalSettings::Instance().Save();
    Restart();
    // This first access after the restart puts the stored cap on the engine, which the next line
    // reads.
    LocalSettings::Instance();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);

    MenuHelpers::RevertQualitySettingsChanges();
    MenuHelpers::RevertFramerateCapChanges();
    Restart();
    EXPECT_EQ(LocalSettings::Instance().frameLimit, 60);
}

TEST_F(Settings, TheFirstStartTakesTheDevicesLanguageAndLaterOnesTheStoredOne) {
    for (const char* unspoken : {"da-DK", "zh-CN", "nb", ""})
        EXPECT_EQ(Globalizer::SystemLanguageToSupportedLanguage(unspoken), Language::English) << unspoken;
    // Nothing is cleared between the rounds: pt-PT decides the first start, and de must not
    // displace the stored choice on the second.
    for (const char* deviceLanguage : {"pt-PT", "de"}) {
        host.language = deviceLanguage;
        Restart();
        ApplicationSession::Initialize();
        EXPECT_EQ(Globalizer::SelectedLanguage(), Language::Portuguese);
    }
}

} // namespace
} // namespace Vornhalt::Tovrask
