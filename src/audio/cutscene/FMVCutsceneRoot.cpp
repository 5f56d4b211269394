/*
 * Readies a video player and subtitles for a named video, and puts them away again when the
 * cutscene starts. `SetupCutscene` therefore comes before `StartCutscene`, which calls back before
 * it returns and stores no callback. Between the two, the update keeps the subtitles in step with
 * the player's time. A video that reaches its end deactivates the root, and the next setup
 * activates it again.
 */
#include "audio/cutscene/FMVCutsceneRoot.h"

#include "audio/cutscene/FMVDefinition.h"
#include "audio/cutscene/SubtitlesManager.h"
#include "audio/cutscene/VideoPlaybackController.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/RawImage.h"
#include "flow/session/GlobalSettings.h"

namespace Vornhalt {

ENGINE_REGISTER(FMVCutsceneRoot);

void FMVCutsceneRoot::Describe(Engine::Fields& fields) {
    CutsceneRoot::Describe(fields);
    fields("movieName", movieName);
    fields("subtitlesEnabled", subtitlesEnabled);
}

std::string FMVCutsceneRoot::VideoUrl(std::string_view name) {
    // The name "intro" gives "Cutscenes/intro.mp4", so a name must not bring its own extension.
    return Engine::Format("Cutscenes/{0}.mp4", name);
}

void FMVCutsceneRoot::OnAwake() {
    Engine::Scenes::KeepAcrossLoads(Owner());
}

void FMVCutsceneRoot::OnValidateSceneRoot(const OperationResultHandler& handler) {
    CutsceneRoot::OnValidateSceneRoot(handler);
    videoPlayer = GetElement<Engine::VideoPlayer>("*/Video Player");
    videoPlaybackController = GetElement<VideoPlaybackController>("*/VideoPlaybackController");
    Subtitles = GetElement<SubtitlesManager>("*/Subtitles");
}

void FMVCutsceneRoot::SetupCutscene(const FMVAsset& fmvAsset, bool subtitlesEnabled) {
    // The last cutscene's end put the root away.
    Owner().SetActive(true);
    if (videoPlaybackController)
        videoPlaybackController->Owner().SetActive(false);
    if (videoPlayer) {
        // The root serves one cutscene after another, so setup can run again; removing the handler
        // first keeps it from being added twice.
        videoPlayer->reachedEnd.Remove(this, &FMVCutsceneRoot::OnVideoEnded);
        videoPlayer->reachedEnd.Add(this, &FMVCutsceneRoot::OnVideoEnded);
        videoPlayer->loop = false;
        videoPlayer->Owner().SetActive(true);
        videoPlayer->clip = nullptr;
        videoPlayer->url = VideoUrl(fmvAsset.name);
        Engine::Log::Info(Engine::Format("Play video {0} here: {1}", fmvAsset.name, videoPlayer->url));
        // Read once for each setup: a later change of the music volume does not reach the player
        // from here.
        videoPlayer->volume = Tovrask::GlobalSettings::Live().MusicVolume();
    }
    // The parameter hides the member of the same name, so `this->` is needed to set the member.
    this->subtitlesEnabled = subtitlesEnabled;
    if (Subtitles)
        Subtitles->LoadSubtitles(fmvAsset);
}

void FMVCutsceneRoot::StartCutscene(Action OnComplete,
                                    Modules::CutsceneModules::CutsceneModule& /*cutsceneModule*/) {
    // A video cutscene ends as it starts: what `SetupCutscene` readied is put away again, and the camera and
    // the skip meter of a timeline's cutscene are not used.
    if (Subtitles)
        Subtitles->ClearSubtitles();
    // Keeps the update from showing subtitles again after they were cleared.
    subtitlesEnabled = false;
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->clip = nullptr;
    }
    if (OnComplete)
        OnComplete();
}

void FMVCutsceneRoot::OnUpdate() {
    CutsceneRoot::OnUpdate();
    // A player time of 1.25 is passed as 1250; the cast drops what is left of the fraction.
    if (subtitlesEnabled && Subtitles && videoPlayer)
        Subtitles->UpdateAndDisplaySubtitles(static_cast<long>(videoPlayer->Time() * 1000));
}

void FMVCutsceneRoot::OnVideoEnded() {
    // The member is emptied before the call, so a callback runs at most once, and one that is
    // stored during the call is kept.
    if (const Action complete = std::exchange(OnCutseneComplete, nullptr))
        complete();
    Owner().SetActive(false);
}

} // namespace Vornhalt
