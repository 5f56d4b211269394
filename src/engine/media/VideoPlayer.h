#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"

namespace Engine {

class AudioSource;
class RawImage;
class Renderer;
class Texture;
class VideoFile;

/// An ".mp4" file of the content. It is not opened until it is played.
class VideoClip final : public Asset {
public:
    void Import(const std::string& filePath) override { path = filePath; }

    std::string path;
};

/// Plays an MP4 file into a texture and through the mixer, whatever the time scale. It stops when it is
/// disabled. A file that cannot be read is logged.
class VideoPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start. False when it cannot: it is not active and enabled, or the file does not open.
    bool Play();
    void Stop();
    bool IsPlaying() const { return file != nullptr; }
    /// Seconds into the video; 0 while it is stopped.
    double Time() const;

    /// Unset until it has played. It keeps the last picture.
    Ref<Texture> Picture() const { return picture; }

    /// Raised at the end of each pass, and when a fault ends the video early.
    Event<> reachedEnd;

    /// What is played while there is no `clip`: a content path with its extension, or an absolute path.
    std::string url;
    Ref<VideoClip> clip;
    /// Shows the picture as the main texture of its own material.
    Ref<Renderer> target;
    /// Shows the picture on a canvas.
    Ref<RawImage> screen;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    void PreparePicture();
    void PlaySound();
    void ShowPicture();

    std::shared_ptr<VideoFile> file;
    Ref<Texture> picture;
    Ref<AudioSource> speaker;
    double startMoment = 0;
};

} // namespace Engine
