#pragma once

#include "engine/math/Color.h"
#include "framework/modules/SceneRoot.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class Image;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
}

namespace Vornhalt::Modules::DioramaModules {
class DioramaModule;
}

namespace Vornhalt {

class HighScoreManager;
class View;
class ViewCalibrationTool;
class ViewExtraCredits;
class ViewGameInfo;
class ViewGameLoading;
class ViewGamePause;
class ViewGameResultHighscore;
class ViewGameResultsMultiplayer;
class ViewGameResults;
class ViewGameResultsCommon;
class ViewGameResultStats;
class ViewGameStart;
class ViewLanguageMenu;
class ViewLoadFailed;
class ViewSaveFailed;
class ViewSettingsMenu;
class ViewSongMenu;
class ViewStartMenu;
class ViewTitleMenu;
class ViewTutorial;
enum class ServerResult;

/// How the menu states reach the menu scene: its views, which all start hidden, its camera, the full-screen
/// fade and the preview music.
class MenuSceneRoot final : public Applications::SceneRoot {
public:
    /// Seconds.
    static constexpr float PreviewMusicFadeTime = 0.3f;

    static bool IsMenuCameraEnabled();

    /// Switches the canvas and the camera on.
    void StartMenu() { SetMenuShown(true); }
    void TurnOffMenuCamera() { SetMenuShown(false); }
    /// Makes way for a song: the loading view, the preview and the diorama go, and a fade stops where it is.
    void EndMenu();
    /// Hides every view, and stops the preview, at once.
    void TransitionOutDirectly();
    /// Has the diorama drawn straight to the screen, and the menu over it.
    void SetMenuCameraClearFlagsAndNoBloom(Modules::DioramaModules::DioramaModule& dioramas);
    void ShowVignetteBorder(bool show);
    /// Only warns.
    void SetSkyLayerActive(bool active);

    // Fades last unscaled seconds, and each replaces the one that is running.
    void FadeInBlack(float duration);
    void FadeInWhite(float duration);
    /// The screen stays black afterwards.
    void FadeOutBlack(float duration);
    bool IsFadingBlack() const { return fade.has_value(); }

    /// Takes the place of the current preview; one that is playing already goes on.
    void PlayPreviewMusic(int nameHash, float fadeTime);
    void PlayPreviewMusic(const Modules::AudioModules::AudioItem& audio, float fadeTime);
    void TransitionOutPreviewMusic(float fadeOutTime);
    /// Plays the preview that was stopped last.
    void PlayLastPreviewMusic(float fadeTime);

    /// Made on first use.
    HighScoreManager& HighscoreManager();
    void OnNetworkStateChanged(bool isNetworkConnected);
    /// Tells the player, in the song menu and the results, why there are no highscores.
    void UpdateNetworkServiceLoginStatus(ServerResult result);

    Ref<ViewTitleMenu> viewTitleMenu;
    Ref<ViewLanguageMenu> viewLanguageMenu;
    Ref<ViewStartMenu> viewStartMenu;
    Ref<ViewSongMenu> viewSongMenu;
    Ref<ViewSettingsMenu> viewSettingsMenu;
    Ref<ViewGameResults> viewGameResults;
    Ref<ViewGameResults> viewGameResultsLandscape;
    Ref<ViewGameInfo> viewGameInfo;
    Ref<ViewGameResultsCommon> viewGameResultsCommon;
    Ref<ViewGameResultStats> viewGameResultStats;
    Ref<ViewGameResultHighscore> viewGameResultHighscore;
    Ref<ViewGameResultsMultiplayer> viewGameResultsMultiplayer;
    Ref<ViewGamePause> viewGamePause;
    Ref<ViewSaveFailed> viewSaveFailed;
    Ref<ViewLoadFailed> viewLoadFailed;
    Ref<ViewCalibrationTool> viewCalibrationTool;
    Ref<ViewExtraCredits> viewExtraCredits;
    Ref<ViewTutorial> viewTutorial;
    Ref<ViewGameLoading> viewGameLoading;
    Ref<ViewGameStart> viewGameStart;

    /// What the fades colour.
    Ref<Engine::Image> blackImage;
    Ref<Engine::Image> vignetteLeft;
    Ref<Engine::Image> vignetteRight;
    Ref<Engine::Camera> menuCamera;
    Ref<Engine::Canvas> canvas;
    /// Set by the menu states.
    Ref<Modules::DioramaModules::DioramaModule> dioramaModule;

private:
    struct Fade {
        Color startColor;
        Color endColor;
        /// Seconds.
        float fadeDuration = 0.5f;
        bool disableOnEnd = false;
        float elapsedFadeTime = 0;
    };

    void OnValidateSceneRoot(const OperationResultHandler& handler) override;
    void OnStart() override;
    void OnLateUpdate() override;

    void FindViews();
    template <class T>
    void Register(Ref<T>& view, std::string_view path);
    void SetMenuShown(bool isShown);
    void StartFade(const Fade& newFade);

    std::vector<Ref<View>> allViews;
    Ref<HighScoreManager> highscoreManager;
    std::optional<Fade> fade;
    std::optional<int> currentPreviewSongHash;
    std::optional<int> lastPreviewSongHash;
};

} // namespace Vornhalt
