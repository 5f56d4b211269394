#pragma once

#include "audio/song/MusicPlayer.h"
#include "engine/scene/Component.h"
#include "framework/UpdateOrders.h"

#include <array>

namespace Vornhalt {
struct ClipWithMidi;
class MusicDefinition;
} // namespace Vornhalt

namespace Vornhalt::Modules::MusicSyncModules {
class MusicSyncModule;
}

namespace Vornhalt::TimingWindow {

/// The song clock, by which all gameplay goes. It plays the song and drives its sync signals. Times are
/// seconds into the song.
class MusicHandler final : public Engine::Component {
public:
    int UpdateOrder() const override { return UpdateOrders::songClock; }

    /// The end is brought forward to that of the sound, if that is loaded.
    void Setup(Ref<MusicDefinition> tierDefinition,
               Ref<Modules::MusicSyncModules::MusicSyncModule> musicSyncModule, double startTime,
               double songEndTime);
    /// From `TransitionIntoSongAt`.
    void StartMusic() { GotoEndingMusic(0); }
    void PauseMusic() { musicPlayer.Pause(); }
    /// Only the clock: the provider's `ResumeAll` comes first.
    void ResumeMusic() { musicPlayer.Resume(); }
    /// Sets the clock to 0. A song that has completed sounds on.
    void StopMusic(float fadeOutTime);
    void Reset() { musicPlayer.ResetPlayhead(); }

    double PlaybackTime() const { return musicPlayer.PlaybackTime(); }
    bool IsMusicPlaying() const { return musicPlayer.IsPlaying(); }
    double TransitionIntoSongAt() const { return transitionIntoSongAt; }
    TimingWindow::MusicPlayer& MusicPlayer() { return musicPlayer; }
    /// 0 unless the sound is under way.
    double GetDurationUntilNextLoopTime() const;
    /// The latest waveform of the left output.
    std::span<const float> GetSpectogram();

    Ref<MusicDefinition> Song;
    Ref<Modules::MusicSyncModules::MusicSyncModule> MusicSyncModule;
    float SecondsPerBeat = 0;
    /// Where the next `StartMusic` has the song end.
    double ManualSongEnd = 0;
    Event<> SongComplete;

private:
    void OnUpdate() override;
    void GotoEndingMusic(float offset);
    void ChangeClip(double clipTime, const ClipWithMidi& clip, float fadeTime);
    void OnSongLoop();

    TimingWindow::MusicPlayer musicPlayer;
    double transitionIntoSongAt = 0;
    std::array<float, 1024> spectogram{};
};

} // namespace Vornhalt::TimingWindow

namespace Vornhalt {

using TimingWindow::MusicHandler;

} // namespace Vornhalt
