/*
 * Runs the real menu scene and checks its loading, its black fade, the preview music and the line
 * that explains missing highscores. The tests call the menu directly, let frames pass with Step or
 * RunFor, and then read the result from scene objects or from the audio provider.
 */
#include "audio/AudioShortcut.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "framework/platform/GameSystem.h"
#include "services/highscores/HighScoreEntry.h"
#include "support/MenuTest.h"
#include "ui/views/ViewSongMenu.h"

namespace Vornhalt {
namespace {

using MenuScene = Testing::MenuTest;

TEST_F(MenuScene, LoadsWithEveryPartFoundAndEveryViewHidden) {
    EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 0)
        << testing::PrintToString(TakeLog(Engine::Log::Level::Warning));
    // Inactive objects have to be included, as the views are expected to be hidden and would
    // otherwise not be found.
    const auto views = menu->Owner().GetComponentsInChildren<View>(Engine::Inactive::Include);
    EXPECT_GE(views.size(), 19u);
    for (const Ref<View>& view : views)
        EXPECT_FALSE(view->Owner().IsActive()) << view->Name();
}

TEST_F(MenuScene, FadesWhileTimeStandsStill) {
    // With the time scale at zero, scaled time does not advance, so the fade has to run on
    // unscaled time.
    Engine::Time::SetScale(0);
    menu->FadeOutBlack(0.5f);
    // Fifteen steps of a 60th of a second are 0.25 seconds, half of the fade, hence the alpha of
    // 0.5. The 0.3 seconds after that go past its end.
    Step(15);
    EXPECT_NEAR(menu->blackImage->color.a, 0.5f, 0.01f);
    RunFor(0.3);
    EXPECT_TRUE(menu->blackImage->Owner().IsActive());
    EXPECT_EQ(menu->blackImage->color, Color::black);

    menu->FadeInBlack(0);
    Step();
    EXPECT_FALSE(menu->blackImage->Owner().IsActive());
}

TEST_F(MenuScene, APreviewGoesOnWhenAskedForAgainUnlessItWasSilenced) {
    constexpr int song = AudioShortcut::SONG_IDLE;
    menu->PlayPreviewMusic(song, 0);
    RunFor(0.5);
    // Asking for the song that is already playing must not restart it. A restart would put the
    // position near zero after two steps, not beyond 0.4.
    menu->PlayPreviewMusic(song, 0);
    Step(2);
    EXPECT_GT(Provider().GetSingleInstanceTime(song), 0.4);

    // The provider is stopped without the menu being told, so the menu cannot rely on remembering
    // which song it started last.
    Provider().StopAll();
    Step(2);
    menu->PlayPreviewMusic(song, 0);
    Step(2);
    EXPECT_TRUE(Provider().IsInstancePlaying(song));

    menu->TransitionOutPreviewMusic(0);
    // The second call finds nothing left to fade out and must not make the menu forget the song,
    // which PlayLastPreviewMusic brings back below.
    menu->TransitionOutPreviewMusic(0);
    Step(2);
    EXPECT_FALSE(Provider().IsInstancePlaying(song));
    menu->PlayLastPreviewMusic(0);
    Step(2);
    EXPECT_TRUE(Provider().IsInstancePlaying(song));
}

TEST_F(MenuScene, SaysWhyThereAreNoHighscores) {
    using enum ServerResult;
    // The login hint needs both a network and the result NotLoggedIn. Without a network the
    // network error comes first, even for NotLoggedIn.
    const struct {
        bool isLoggedIn, isOnline;
        ServerResult result;
        std::string code;
    } cases[] = {{false, true, NotLoggedIn, "menu.highscores.loginpsn"},
                 {false, true, Success, "menu.highscores.networkerror"},
                 {false, false, NotLoggedIn, "menu.highscores.networkerror"},
                 {true, true, Success, ""}};
    ApplicationSession& application = ApplicationSession::Current();
    const Engine::Text& status = *menu->viewSongMenu->highscoreNotConnected;
    for (const auto& [isLoggedIn, isOnline, result, code] : cases) {
        application.GameSystem().IsLoggedInForRanking = isLoggedIn;
        application.GameSystem().IsNetworkConnected = isOnline;
        menu->UpdateNetworkServiceLoginStatus(result);
        // A hidden label counts as showing no text. The label shows its text in capitals, so the
        // expected string is raised too.
        EXPECT_EQ(status.Owner().IsActive() ? status.String() : "",
                  Engine::ToUpper(application.GetString(code)));
    }
}

} // namespace
} // namespace Vornhalt
