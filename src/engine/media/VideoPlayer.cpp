/*
 * Plays a video against the clock: Play opens the file, notes the moment and sets up picture and
 * sound, and each update then shows the picture that is due. An open file is what marks the player
 * as playing. When the duration has passed, the player starts over or stops, and then raises its
 * event.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/SoundDevice.h"
#include "engine/media/MediaError.h"
#include "engine/media/VideoFile.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/RawImage.h"

namespace Engine {

ENGINE_IMPORT(VideoClip, ".mp4");
ENGINE_REGISTER(VideoPlayer);

void VideoPlayer::Describe(Fields& fields) {
    fields("url", url);
    fields("clip", clip);
    fields("target", target);
    fields("screen", screen);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
}

bool VideoPlayer::Play() {
    // Clears away the previous run, so that playing again does not leave a second speaker behind.
    Stop();
    if (!IsActiveAndEnabled())
        return false;
    const std::filesystem::path path = clip ? clip->path : url;
    try {
        file = VideoFile::Open(path.is_absolute() ? path : ContentFiles::Locate(path.string()));
        // Must come before ShowPicture, which measures the time from it.
        startMoment = Time::Moment();
        PreparePicture();
        ShowPicture();
        PlaySound();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Stop();
    }
    return IsPlaying();
}

void VideoPlayer::Stop() {
    file.reset();
    if (!speaker)
        return;
    speaker->Stop();
    // The speaker's object was made by PlaySound for this run alone, so it goes as a whole.
    Destroy(speaker->Owner());
    speaker = nullptr;
}

double VideoPlayer::Time() const {
    return file ? Time::Moment() - startMoment : 0;
}

void VideoPlayer::OnEnable() {
    if (playOnEnable)
        Play();
}

void VideoPlayer::OnUpdate() {
    if (!file)
        return;
    // Copied on each update, so a change of volume is heard during playback.
    if (speaker)
        speaker->volume = volume;
    try {
        ShowPicture();
        if (Time() < file->Duration())
            return;
        // The file is opened anew, because a VideoFile only decodes forwards.
        if (loop)
            Play();
        else
            Stop();
    } catch (const MediaError& error) {
        Log::Error(error.what());
        Stop();
    }
    // Comes last, so a handler sees the new state and can call Play without the Stop above undoing
    // it.
    reachedEnd();
}

void VideoPlayer::PreparePicture() {
    // The texture is kept between runs, so references handed out by Picture() still show the
    // video.
    if (picture)
        picture->Resize(file->Size());
    else
        picture = Texture::Create(*this, file->Size());
    if (target)
        target->OwnMaterial().SetMainTexture(picture);
    if (screen)
        screen->texture = picture;
}

void VideoPlayer::PlaySound() {
    std::vector<float> samples = file->DecodeSound(SoundDevice::framesPerSecond);
    // A silent video leaves the speaker unset, which Stop and OnUpdate allow for.
    if (samples.empty())
        return;
    speaker = SceneObject::Create("Sound", Transform())->AddComponent<AudioSource>();
    const Ref<AudioClip> sound = CreateAsset<AudioClip>(*speaker);
    sound->SetSamples(std::move(samples), 2, SoundDevice::framesPerSecond);
    speaker->SetClip(sound);
    speaker->volume = volume;
    speaker->Play();
}

void VideoPlayer::ShowPicture() {
    // Pixels are written only when the picture has changed.
    if (file->AdvanceTo(Time()))
        file->CopyPicture(picture->EditPixels());
}

} // namespace Engine
