#pragma once

#include "audio/cutscene/CutsceneRoot.h"

namespace Engine {
class VideoPlayer;
}

namespace Vornhalt {

struct FMVAsset;
class SubtitlesManager;
class VideoPlaybackController;

/// The root of the scene "FMV Cutscene", which readies one video of Cutscenes/ with its subtitles. Starting
/// it ends it at once, so that the cutscene state goes straight on; the video is played only where something
/// plays it. It stays loaded for the next cutscene.
class FMVCutsceneRoot final : public CutsceneRoot {
public:
    void Describe(Engine::Fields& fields) override;

    /// Readies the video and its subtitles.
    void SetupCutscene(const FMVAsset& fmvAsset, bool subtitlesEnabled);
    /// Puts the video away and calls back at once.
    void StartCutscene(Action OnComplete, Modules::CutsceneModules::CutsceneModule& cutsceneModule) override;

    /// The content path of a video.
    static std::string VideoUrl(std::string_view name);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;

    void OnVideoEnded();

    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<VideoPlaybackController> videoPlaybackController;
    Ref<SubtitlesManager> Subtitles;
    /// Not read: the video is named by `SetupCutscene`.
    std::string movieName;
    bool subtitlesEnabled = false;
};

} // namespace Vornhalt
