#pragma once

#include "framework/validation/PRDataAsset.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class AudioClip;
class Camera;
class Material;
class Renderer;
class VideoPlayer;
} // namespace Engine

namespace Vornhalt {

class VideoPlaybackController;

enum class VideoState { STOP = 1, PLAY = 3 };

/// Plays a video of Cutscenes/ by its name.
class BaseVideoPlaybackController {
public:
    virtual ~BaseVideoPlaybackController() = default;

    /// In milliseconds.
    virtual long VideoPlaybackTime() const = 0;
    virtual VideoState CurrentVideoState() const = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    /// False when it does not start; `onVideoStateStop` is called when it has played to its end.
    virtual bool PlayVideo(std::string path, Action onVideoStateStop, bool loop) = 0;
    virtual void StopVideo() = 0;
    virtual void OnUpdate() {}
};

/// Shows the video on an object in front of a camera, which it turns to face that camera.
class BaseVideoPlaybackRenderer {
public:
    /// Throws `std::invalid_argument` for a missing part.
    BaseVideoPlaybackRenderer(Ref<Engine::SceneObject> targetRenderObject,
                              Ref<Engine::Renderer> targetRenderer, Ref<Engine::Camera> sceneCamera);
    virtual ~BaseVideoPlaybackRenderer() = default;

    virtual void SetBackgroundColor(Color color);
    virtual void OnUpdate() {}
    virtual void OnPreRender() {}

protected:
    Ref<Engine::SceneObject> targetRenderObject;
    Ref<Engine::Renderer> targetRenderer;
    Ref<Engine::Camera> sceneCamera;
};

/// Plays through the video player on the camera's object.
class OggVideoPlaybackRenderer final : public BaseVideoPlaybackRenderer, public Engine::Tracked {
public:
    OggVideoPlaybackRenderer(Ref<Engine::SceneObject> targetRenderObject,
                             Ref<Engine::Renderer> targetRenderer, Ref<Engine::Camera> sceneCamera,
                             Ref<VideoPlaybackController> componentController);

    bool PlayVideo(const std::string& movieName, Action OnComplete);
    void StopVideo();
    /// Whole seconds into the video while it plays, else 0.
    double Time() const;

    VideoState VideoPlaybackState = VideoState::STOP;

private:
    void OnLoopPoint();

    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<VideoPlaybackController> componentController;
    Action onComplete;
    int frameStarted = 0;
};

class OggVideoPlaybackController final : public BaseVideoPlaybackController {
public:
    explicit OggVideoPlaybackController(std::shared_ptr<OggVideoPlaybackRenderer> videoRenderer)
        : videoRenderer(std::move(videoRenderer)) {}

    long VideoPlaybackTime() const override { return static_cast<long>(videoRenderer->Time() * 1000); }
    VideoState CurrentVideoState() const override { return videoRenderer->VideoPlaybackState; }
    float Volume() const override { return volume; }
    void SetVolume(float newVolume) override { volume = newVolume; }
    /// It does not loop.
    bool PlayVideo(std::string path, Action onVideoStateStop, bool /*loop*/) override {
        return videoRenderer->PlayVideo(path, std::move(onVideoStateStop));
    }
    void StopVideo() override { videoRenderer->StopVideo(); }

private:
    std::shared_ptr<OggVideoPlaybackRenderer> videoRenderer;
    float volume = 1;
};

/// Plays a video on its target object, seen by the camera on its own object, shaped to fit the screen.
class VideoPlaybackController final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fits the target to the screen's shape: a 16:9 picture, narrower on narrower screens.
    void UpdateAspectRatio();
    bool PlayVideo(std::string movieName, Action onVideoStateStop, bool loop);
    void StopVideo();
    void SetBackgroundColor(Color color);
    /// In milliseconds.
    long VideoPlaybackTime() const;

    Ref<Engine::SceneObject> targetRenderObject;
    float Volume = 1;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::shared_ptr<OggVideoPlaybackRenderer> videoPlaybackRenderer;
    std::shared_ptr<OggVideoPlaybackController> playbackController;
    Ref<Engine::Camera> sceneCamera;
};

/// A video's material and sound, as a data asset.
class OggMovie final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Material> material;
    Ref<Engine::AudioClip> audioClip;
};

} // namespace Vornhalt
