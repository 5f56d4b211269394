#pragma once

#include <span>

namespace Engine {
enum class SpectrumWindow;
}

namespace Vornhalt {

/// Something that plays music and keeps its time, in seconds.
class IPlaybackSource {
public:
    virtual ~IPlaybackSource() = default;

    virtual double PlaybackTime() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play(float startTime, float fadeInTime, bool loop) = 0;
    virtual void Pause() = 0;
    virtual void Stop(float fadeOutTime) = 0;
    virtual void Resume() = 0;
    virtual void UpdatePlayback(float deltaTime) = 0;
    /// Gives what it has filled of `samples`.
    virtual std::span<float> GetSpectrumData(std::span<float> samples, int channel,
                                             Engine::SpectrumWindow window) = 0;
};

} // namespace Vornhalt
