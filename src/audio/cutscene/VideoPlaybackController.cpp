/*
 * Plays a cutscene video on a quad seen by a camera and tells the caller when it has ended. The
 * component builds a renderer and a playback controller during validation; calls to play, stop or
 * read the time go from the component through the controller to the renderer, which drives the
 * engine's video player on the camera's object. Until validation has succeeded, playing returns
 * false and the time is 0.
 */
#include "audio/cutscene/VideoPlaybackController.h"

#include "audio/cutscene/FMVCutsceneRoot.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "flow/session/GlobalSettings.h"

#include <stdexcept>

namespace Vornhalt {
namespace {

/// The shape of the videos: 16:9.
constexpr float videoAspect = 1.7777778f;

} // namespace

ENGINE_REGISTER(VideoPlaybackController);
ENGINE_REGISTER(OggMovie);

BaseVideoPlaybackRenderer::BaseVideoPlaybackRenderer(Ref<Engine::SceneObject> targetRenderObject,
                                                     Ref<Engine::Renderer> targetRenderer,
                                                     Ref<Engine::Camera> sceneCamera)
    : targetRenderObject(targetRenderObject), targetRenderer(targetRenderer), sceneCamera(sceneCamera) {
    // Checked before the body touches the target's transform.
    if (!targetRenderObject || !targetRenderer || !sceneCamera)
        throw std::invalid_argument("A video needs an object, its renderer and a camera to be shown");
    // The target is a quad that lies flat until it is turned to the camera.
    targetRenderObject->Transform().SetLocalEulerAngles({90, 0, 180});
}

void BaseVideoPlaybackRenderer::SetBackgroundColor(Color color) {
    sceneCamera->backgroundColor = color;
}

OggVideoPlaybackRenderer::OggVideoPlaybackRenderer(Ref<Engine::SceneObject> targetRenderObject,
                                                   Ref<Engine::Renderer> targetRenderer,
                                                   Ref<Engine::Camera> sceneCamera,
                                                   Ref<VideoPlaybackController> componentController)
    : BaseVideoPlaybackRenderer(targetRenderObject, targetRenderer, sceneCamera),
      componentController(componentController) {}

bool OggVideoPlaybackRenderer::PlayVideo(const std::string& movieName, Action OnComplete) {
    // Replaces the completion of an earlier video, which is then not called.
    onComplete = std::move(OnComplete);
    if (movieName.empty()) {
        Engine::Log::Warning("OggVideoPlaybackRenderer:: Movie name is null");
        // An empty name counts as a video that ends at once: the completion runs, yet the result
        // is false. The member is emptied before the call, so a completion that starts another
        // video can store a new one.
        if (const Action complete = std::exchange(onComplete, nullptr))
            complete();
        return false;
    }
    frameStarted = Engine::Time::Frame();
    // The first play adds the player to the camera's object and gives it its target; later plays
    // find it there again.
    videoPlayer = sceneCamera->Owner().GetComponent<Engine::VideoPlayer>();
    if (!videoPlayer) {
        videoPlayer = sceneCamera->Owner().AddComponent<Engine::VideoPlayer>();
        videoPlayer->target = targetRenderer;
    }
    videoPlayer->clip = nullptr;
    videoPlayer->url = FMVCutsceneRoot::VideoUrl(movieName);
    videoPlayer->volume = Tovrask::GlobalSettings::Live().MusicVolume();
    if (!videoPlayer->Play())
        return false;
    // Removed before it is added, so that playing again before the end does not leave two handlers
    // and two calls.
    videoPlayer->reachedEnd.Remove(this, &OggVideoPlaybackRenderer::OnLoopPoint);
    videoPlayer->reachedEnd.Add(this, &OggVideoPlaybackRenderer::OnLoopPoint);
    VideoPlaybackState = VideoState::PLAY;
    return true;
}

// Does not call the completion; that is left to a video that reaches its end.
void OggVideoPlaybackRenderer::StopVideo() {
    Engine::Log::Info("OggVideoPlaybackRenderer:: Stop video");
    if (VideoPlaybackState != VideoState::PLAY || !videoPlayer)
        return;
    videoPlayer->Stop();
    videoPlayer->url.clear();
    VideoPlaybackState = VideoState::STOP;
}

double OggVideoPlaybackRenderer::Time() const {
    // Rounded down to whole seconds: at 12.7 this gives 12, which the controller reports as 12000
    // milliseconds.
    return VideoPlaybackState == VideoState::PLAY && videoPlayer ? std::floor(videoPlayer->Time()) : 0;
}

void OggVideoPlaybackRenderer::OnLoopPoint() {
    videoPlayer->reachedEnd.Remove(this, &OggVideoPlaybackRenderer::OnLoopPoint);
    // Set before the completion runs. If that starts the next video, PlayVideo sets PLAY, and
    // setting STOP afterwards would undo it.
    VideoPlaybackState = VideoState::STOP;
    if (const Action complete = std::exchange(onComplete, nullptr))
        complete();
}

void VideoPlaybackController::Describe(Engine::Fields& fields) {
    fields("targetRenderObject", targetRenderObject);
    fields("Volume", Volume);
}

void VideoPlaybackController::OnValidation(const OperationResultHandler&) {
    if (!AssertNotNull(targetRenderObject, "Target Render"))
        return;
    sceneCamera = GetElement<Engine::Camera>();
    const Ref<Engine::Renderer> targetRenderer = targetRenderObject->GetComponent<Engine::Renderer>();
    // The renderer's constructor throws for a missing part, so validation leaves early instead.
    // Both pointers then stay null, and the methods below test for that.
    if (!AssertNotNull(targetRenderer, "Target Renderer") || !sceneCamera)
        return;
    videoPlaybackRenderer = std::make_shared<OggVideoPlaybackRenderer>(targetRenderObject, targetRenderer,
                                                                       sceneCamera, Ref(*this));
    // Shares the one renderer with the component, which also calls its update hooks directly.
    playbackController = std::make_shared<OggVideoPlaybackController>(videoPlaybackRenderer);
    AssertTrue(playbackController != nullptr, "Video Playback Controller");
    AssertTrue(videoPlaybackRenderer != nullptr, "Video Playback Renderer");
}

void VideoPlaybackController::OnStart() {
    UpdateAspectRatio();
    if (targetRenderObject)
        targetRenderObject->SetActive(true);
}

void VideoPlaybackController::UpdateAspectRatio() {
    if (!targetRenderObject)
        return;
    const glm::vec2 screen = Engine::Screen::Size();
    const float aspect = screen.x / screen.y;
    // The quad lies flat in its own space, so z is its height in the picture. A 4:3 screen gives x
    // 1.333 and z 0.75, which is still 16:9; a 21:9 screen gives x 1.778 and z 1, leaving the
    // sides to the background.
    targetRenderObject->Transform().SetLocalScale(
        {std::min(aspect, videoAspect), 1, aspect < videoAspect ? aspect / videoAspect : 1});
}

bool VideoPlaybackController::PlayVideo(std::string movieName, Action onVideoStateStop, bool loop) {
    if (!playbackController)
        return false;
    playbackController->SetVolume(Volume);
    return playbackController->PlayVideo(std::move(movieName), std::move(onVideoStateStop), loop);
}

void VideoPlaybackController::StopVideo() {
    if (playbackController)
        playbackController->StopVideo();
    // Done even when there was nothing to stop.
    SetBackgroundColor(Color::black);
}

void VideoPlaybackController::SetBackgroundColor(Color color) {
    if (sceneCamera)
        sceneCamera->backgroundColor = color;
}

long VideoPlaybackController::VideoPlaybackTime() const {
    return playbackController ? playbackController->VideoPlaybackTime() : 0;
}

void VideoPlaybackController::OnUpdate() {
    if (playbackController)
        playbackController->OnUpdate();
    if (videoPlaybackRenderer)
        videoPlaybackRenderer->OnUpdate();
}

void VideoPlaybackController::OnLateUpdate() {
    if (videoPlaybackRenderer)
        videoPlaybackRenderer->OnPreRender();
}

void OggMovie::Describe(Engine::Fields& fields) {
    PRDataAsset::Describe(fields);
    fields("material", material);
    fields("audioClip", audioClip);
}

} // namespace Vornhalt
