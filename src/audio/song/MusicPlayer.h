#pragma once

#include "audio/song/IPlaybackSource.h"
#include "framework/Vocabulary.h"

#include <limits>
#include <optional>

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
}

namespace Vornhalt::TimingWindow {

/// Plays one audio item and keeps the song's time. That moves with the updates and is drawn towards the
/// sound's position a little in each, so it is smooth and yet never drifts; far from it, it joins it at once.
class MusicPlayer final : public IPlaybackSource, public Engine::Tracked {
public:
    /// Without an end time it keeps the one that it had.
    void SwitchAudioItem(Ref<Modules::AudioModules::AudioItem> newSong, std::optional<float> startTime,
                         float fadeTime, std::optional<double> endTime, bool start);

    double PlaybackTime() const override { return playbackTime; }
    bool IsPlaying() const override { return isPlaying; }
    /// Runs the clock, and starts the sound unless that has an instance, even a paused one.
    void Play(float startTime, float fadeInTime, bool loop) override;
    void Pause() override;
    /// After completion it does nothing: the rest of the song sounds on.
    void Stop(float fadeOutTime) override;
    /// Only the clock: the paused sound is resumed with all others, through the provider.
    void Resume() override { Play(0, 0, false); }
    void UpdatePlayback(float deltaTime) override;
    /// The waveform of the left output, whatever the channel and the window.
    std::span<float> GetSpectrumData(std::span<float> samples, int channel,
                                     Engine::SpectrumWindow window) override;

    /// The sound's own position; 0 unless it is playing.
    double GetClipCurrentTime() const;
    double GetClipTotalLength() const;
    double SongEndTime() const { return songEnd; }
    void SetSongEndTime(double time);
    void ResetPlayhead() { playbackTime = 0; }
    void ClearOnSongComplete() { OnSongComplete.Clear(); }

    /// The clock has passed the end time, or the sound is gone.
    Event<> OnSongComplete;
    /// The sound's position has gone back: it wrapped round or ended. The clock is not set back with it, and
    /// from then on follows the updates alone.
    Event<> OnSongLoop;

private:
    /// Draws the clock towards the sound's position for an update that long, or sets it there when they are
    /// far apart.
    void Follow(double audioTime, double seconds);
    /// Sets the clock to the sound's position, and logs the moment.
    void Rejoin(double audioTime);

    double playbackTime = 0;
    bool isPlaying = false;
    Ref<Modules::AudioModules::AudioItem> song;
    /// The sound's position in the update before.
    double prevSongTime = 0;
    bool isPaused = false;
    double songEnd = std::numeric_limits<double>::max();
    /// Then the end time does not count.
    bool loop = false;
    /// The sound's position has gone back since it was started.
    bool hasLooped = false;
};

} // namespace Vornhalt::TimingWindow
