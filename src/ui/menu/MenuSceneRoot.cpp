/*
 * Finds the menu's views, camera and images in the scene, then shows, hides and fades them and
 * plays the preview music for the menu states. Validation has to come first, since the other
 * methods use the references it finds; it also fills the list of views and leaves them hidden.
 * SetMenuShown keeps the canvas, the camera object and a global flag in step. A fade is set up by
 * StartFade and carried on by OnLateUpdate until it ends or is dropped. Two optional hashes track
 * the music: the preview now playing and the one stopped last.
 */
#include "ui/menu/MenuSceneRoot.h"

#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "framework/platform/GameSystem.h"
#include "services/highscores/Highscores.h"
#include "ui/highscores/HighScoreManager.h"
#include "ui/localization/Globalizer.h"
#include "ui/results/ViewGameResultHighscore.h"
#include "ui/results/ViewGameResultStats.h"
#include "ui/results/ViewGameResults.h"
#include "ui/results/ViewGameResultsCommon.h"
#include "ui/results/ViewGameResultsMultiplayer.h"
#include "ui/views/FrontViews.h"
#include "ui/views/StatusViews.h"
#include "ui/views/ViewCalibrationTool.h"
#include "ui/views/ViewGameInfo.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/views/ViewGamePause.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/views/ViewTutorial.h"
#include "world/dioramas/DioramaModule.h"

namespace Vornhalt {
namespace {

// The same colours at zero alpha, so that a fade changes the opacity alone. Fading from white
// towards transparent black would pass through grey.
constexpr Color clearBlack{0, 0, 0, 0};
constexpr Color clearWhite{1, 1, 1, 0};

// Kept as a global, so that IsMenuCameraEnabled can answer without a scene root at hand.
// SetMenuShown writes it.
struct MenuCamera {
    bool isEnabled = false;
};

} // namespace

ENGINE_REGISTER(MenuSceneRoot);

bool MenuSceneRoot::IsMenuCameraEnabled() {
    return Engine::Global<MenuCamera>().isEnabled;
}

void MenuSceneRoot::EndMenu() {
    viewGameLoading->TransitionOutDirectly();
    TransitionOutPreviewMusic(PreviewMusicFadeTime);
    SetMenuShown(false);
    if (dioramaModule)
        dioramaModule->HideDiorama();
    // Dropping the fade leaves the image active in the colour it had reached, and IsFadingBlack is
    // false from here on.
    fade.reset();
}

void MenuSceneRoot::TransitionOutDirectly() {
    // Entries can be unset, because Register adds whatever GetElement returned.
    for (const Ref<View>& view : allViews)
        if (view)
            view->TransitionOutDirectly();
    SetMenuShown(false);
    TransitionOutPreviewMusic(0);
}

void MenuSceneRoot::SetMenuCameraClearFlagsAndNoBloom(DioramaModule& dioramas) {
    // The clear flags below change even when no diorama camera is active. Clearing the depth alone
    // keeps the picture that is already there.
    if (const auto dioramaCamera = dioramas.GetActiveDioramaCamera())
        dioramaCamera->SetNoRenderTarget();
    menuCamera->clearFlags = Engine::ClearFlags::DepthOnly;
}

void MenuSceneRoot::ShowVignetteBorder(bool show) {
    vignetteLeft->SetEnabled(show);
    vignetteRight->SetEnabled(show);
}

void MenuSceneRoot::SetSkyLayerActive(bool) {
    Engine::Log::Warning("SkyLayer no longer part of the menu scene");
}

void MenuSceneRoot::FadeInBlack(float duration) {
    // The last value switches the image off at the end, when it is transparent anyway.
    // FadeOutBlack passes false, which keeps the cover up.
    StartFade({Color::black, clearBlack, duration, true});
}

void MenuSceneRoot::FadeInWhite(float duration) {
    StartFade({Color::white, clearWhite, duration, true});
}

void MenuSceneRoot::FadeOutBlack(float duration) {
    StartFade({clearBlack, Color::black, duration, false});
}

void MenuSceneRoot::PlayPreviewMusic(int nameHash, float fadeTime) {
    IAudioProvider& provider = AudioModule::AudioProvider();
    // Others stop sounds too, so the current preview may have gone silent.
    if (nameHash == currentPreviewSongHash && provider.IsInstancePlaying(nameHash))
        return;

    // Has to come before Play, because it empties the current hash and keeps it as the last one.
    // If Play then fails, no preview is current, and PlayLastPreviewMusic can still ask for the
    // former one.
    TransitionOutPreviewMusic(fadeTime);
    // The song can be sounding without being the current preview; it is stopped here so that it
    // starts afresh.
    if (provider.IsInstancePlaying(nameHash))
        provider.Stop(nameHash);
    if (provider.Play(nameHash, fadeTime))
        currentPreviewSongHash = nameHash;
}

void MenuSceneRoot::PlayPreviewMusic(const AudioItem& audio, float fadeTime) {
    PlayPreviewMusic(audio.NameHash(), fadeTime);
}

void MenuSceneRoot::TransitionOutPreviewMusic(float fadeOutTime) {
    // With no current preview the last hash stays as it was, so stopping twice does not lose it.
    if (!currentPreviewSongHash)
        return;
    AudioModule::AudioProvider().Stop(*currentPreviewSongHash, fadeOutTime);
    lastPreviewSongHash = std::exchange(currentPreviewSongHash, std::nullopt);
}

void MenuSceneRoot::PlayLastPreviewMusic(float fadeTime) {
    // The hash is passed by value, so it survives the change that the call itself makes to
    // lastPreviewSongHash. If A plays and B was stopped last, this stops A, starts B and leaves A
    // as the last one, so a second call swaps them back.
    if (lastPreviewSongHash)
        PlayPreviewMusic(*lastPreviewSongHash, fadeTime);
}

HighScoreManager& MenuSceneRoot::HighscoreManager() {
    if (!highscoreManager) {
        // The component and its link back to this root are set together, once.
        highscoreManager = Owner().GetOrAddComponent<HighScoreManager>();
        highscoreManager->menuSceneRoot = this;
    }
    return *highscoreManager;
}

void MenuSceneRoot::OnNetworkStateChanged(bool isNetworkConnected) {
    using enum ServerResult;
    const bool isLoggedIn = ApplicationSession::Current().GameSystem().IsLoggedInForRanking;
    // A lost connection outweighs the login: a player who is logged in but offline still gets
    // Error.
    UpdateNetworkServiceLoginStatus(!isNetworkConnected ? Error : isLoggedIn ? Success : NotLoggedIn);
}

void MenuSceneRoot::UpdateNetworkServiceLoginStatus(ServerResult result) {
    ApplicationSession& session = ApplicationSession::Current();
    const GameSystems::GameSystem& platform = session.GameSystem();
    const bool isLoggedIn = platform.IsLoggedInForRanking;
    const bool isServed = result == ServerResult::Success && isLoggedIn;
    // The cached scores are dropped unless the result is Success and the player is logged in.
    if (!isServed)
        Services::Highscores::ClearAllCache();
    viewGameResultHighscore->SetStatus(!isLoggedIn, result);

    Engine::Text& status = *viewSongMenu->highscoreNotConnected;
    // A Success for a logged-in player who is offline keeps the cache but still shows the line,
    // with the network text.
    const bool isShown = !isServed || !platform.IsNetworkConnected;
    status.Owner().SetActive(isShown);
    if (!isShown)
        return;
    // The login text needs both NotLoggedIn and a connection. NotLoggedIn while offline reads as a
    // network error, since logging in would not help yet.
    const bool wouldLoginHelp = result == ServerResult::NotLoggedIn && platform.IsNetworkConnected;
    status.SetString(Globalizer::ToUpper(session.GetString(
        wouldLoginHelp ? platform.GetLoginToSeeHighscoresStringId() : "menu.highscores.networkerror")));
}

void MenuSceneRoot::OnValidateSceneRoot(const OperationResultHandler& handler) {
    // Fills allViews, which the loop below walks.
    FindViews();
    menuCamera = GetElement<Engine::Camera>("*/MenuCamera");
    canvas = GetElement<Engine::Canvas>("*/Canvas");
    blackImage = GetElement<Engine::Image>("*/BlackImage");
    vignetteLeft = GetElement<Engine::Image>("*/BorderGradient1");
    vignetteRight = GetElement<Engine::Image>("*/BorderGradient2");

    // Being active for a moment creates the components in each view, so that the states find them wired.
    for (const Ref<View>& view : allViews) {
        if (!view)
            continue;
        view->SetActive(true);
        view->Validate(handler);
        view->SetActive(false);
    }
}

void MenuSceneRoot::OnStart() {
    ApplicationSession::Current().GameSystem().OnNetworkStateChanged.Add(
        this, &MenuSceneRoot::OnNetworkStateChanged);
}

void MenuSceneRoot::OnLateUpdate() {
    if (!fade)
        return;
    fade->elapsedFadeTime += Engine::Time::UnscaledDelta();
    // A duration of zero or less counts as finished, which also avoids the division. With 0.5
    // seconds, 0.1 elapsed gives 0.2, and 0.6 elapsed is capped at 1, so the fade ends exactly on
    // its end colour.
    const float t = fade->fadeDuration > 0 ? std::min(fade->elapsedFadeTime / fade->fadeDuration, 1.f) : 1;
    blackImage->color = Engine::Lerp(fade->startColor, fade->endColor, t);
    if (t < 1)
        return;
    // Has to be read before the reset below, which destroys the fade.
    if (fade->disableOnEnd)
        blackImage->Owner().SetActive(false);
    fade.reset();
}

template <class T>
void MenuSceneRoot::Register(Ref<T>& view, std::string_view path) {
    // Sets the typed member and the common list together. A view that is not registered is passed
    // over by validation and by TransitionOutDirectly.
    view = GetElement<T>(path);
    allViews.push_back(view);
}

void MenuSceneRoot::FindViews() {
    // Without this, a second validation would list each view twice.
    allViews.clear();
    Register(viewTitleMenu, "*/ViewTitleMenu");
    Register(viewLanguageMenu, "*/ViewLanguageMenu");
    Register(viewStartMenu, "*/ViewStartMenu");
    Register(viewSongMenu, "*/ViewSongMenu");
    Register(viewGameInfo, "*/ViewGameInfo");
    Register(viewGameResults, "*/ViewGameResult");
    Register(viewGameResultsLandscape, "*/ViewGameResultLandscape");
    Register(viewGameResultsCommon, "*/ViewGameResultCommon");
    Register(viewGameResultStats, "*/ViewGameResultStatScreen");
    Register(viewGameResultHighscore, "*/ViewGameResultHighscore");
    Register(viewGameResultsMultiplayer, "*/ViewGameResultsMultiplayer");
    Register(viewGamePause, "*/ViewGamePause");
    Register(viewGameLoading, "*/ViewGameLoading");
    Register(viewGameStart, "*/ViewGameStart");
    Register(viewSaveFailed, "*/ViewSaveFailed");
    Register(viewLoadFailed, "*/ViewLoadFailed");
    Register(viewExtraCredits, "*/ViewExtraCredits");
    Register(viewTutorial, "*/ViewTutorial");
    Register(viewSettingsMenu, "*/ViewSettingsMenu");
    Register(viewCalibrationTool, "*/ViewCalibrationTool");
}

void MenuSceneRoot::SetMenuShown(bool isShown) {
    canvas->SetEnabled(isShown);
    menuCamera->Owner().SetActive(isShown);
    Engine::Global<MenuCamera>().isEnabled = isShown;
}

void MenuSceneRoot::StartFade(const Fade& newFade) {
    fade = newFade;
    // The image gets its start colour right away, so the colour of an earlier fade is not seen
    // until the next OnLateUpdate.
    blackImage->Owner().SetActive(true);
    blackImage->color = newFade.startColor;
}

} // namespace Vornhalt
