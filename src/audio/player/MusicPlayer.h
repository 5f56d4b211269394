#pragma once

#include "audio/song/ClipWithMidi.h"
#include "audio/song/IPlaybackSource.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <optional>

namespace Vornhalt {
class MusicDefinition;
}

namespace Vornhalt::Modules::AudioModules {
class IAudioProvider;
}

namespace Vornhalt::Modules::MusicSyncModules {
class MusicSyncModule;
}

namespace Vornhalt {

/// A simpler song player than the song clock, for showing the MIDI signals: from its first fixed step it
/// plays the song's clip from the transition point, keeps a time that it averages with the sound's position
/// whenever that moves, and drives the signals by it. It never plays the tier clips; their tier and loop are
/// only reported.
class MusicPlayer final : public Engine::Component, public IPlaybackSource {
public:
    /// `audioProvider` must outlive the player.
    void Setup(Modules::AudioModules::IAudioProvider& provider, Ref<MusicDefinition> newDefinition,
               Ref<Modules::MusicSyncModules::MusicSyncModule> syncModule, double transitionAt,
               double endTime);
    void Resume() override;
    void Pause() override;
    /// Stops the clip at once and forgets it.
    void Reset();
    /// Gives the seconds until the clip loops.
    double PlanTierChangeNextLoop(int newTier);
    /// 0 while the sound's position is 0.
    double GetDurationUntilNextLoopTime() const;
    double GetOffsetFromPlayerTime(double playerTime) const;

    /// 0 without a clip.
    double PlaybackTime() const override { return currentClipWithMidi ? songTime : 0; }
    double SongTime() const { return songTime; }
    float secondsPerBeat() const;
    float bpm() const { return 60 / secondsPerBeat(); }
    double clipLength() const;
    int tierCount() const;
    int loopIndex() const;
    double loopLength() const;
    int loopCount() const { return _loopCount; }
    /// The smaller of the song's length and the end time.
    double SongEndTime() const;
    void SetSongEndTime(double time) { songEndTime = time; }
    /// Five lines for a debug display.
    std::string GetTimeStamp() const;

    /// Empty.
    std::span<float> GetSpectrumData(std::span<float> samples, int channel,
                                     Engine::SpectrumWindow window) override;
    // It is played through `Setup` and its steps alone: these throw `std::logic_error`.
    bool IsPlaying() const override;
    void Play(float startTime, float fadeInTime, bool loop) override;
    void Stop(float fadeOutTime) override;
    void UpdatePlayback(float deltaTime) override;

    Event<> SongIsComplete;

private:
    void OnFixedUpdate() override;
    void StartEndingMusic(double offset);
    void ChangeClip(double clipTime, const ClipWithMidi& clip);
    int ItemHash() const;

    Ref<MusicDefinition> definition;
    Ref<Modules::MusicSyncModules::MusicSyncModule> musicSyncModule;
    Modules::AudioModules::IAudioProvider* audioProvider = nullptr;
    /// Only reported.
    int tier = 0;
    double songTime = 0;
    std::optional<ClipWithMidi> currentClipWithMidi;
    bool hasStartedEndingMusic = false;
    /// The sound's position at the step before.
    double prevPlayHead = 0;
    bool isStarted = false;
    double transtitionIntoSongAt = 0;
    double songEndTime = 0;
    int tierNextLoop = -1;
    int _loopCount = 0;
};

} // namespace Vornhalt
