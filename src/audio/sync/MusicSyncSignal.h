#pragma once

#include "audio/sync/IMusicPlayer.h"
#include "framework/signals/SignalObject.h"

namespace Vornhalt::Modules::MusicSyncModules {

/// A strength that follows the music. It runs once the music-sync module's database lists it.
class MusicSyncSignal : public SignalObject {
public:
    /// The group of listeners that hears of each change.
    static constexpr std::string_view EventSignalChange = "EventSignalChange";

    void Describe(Engine::Fields& fields) override;

    /// From 0 to 1.
    float SignalStrength() const { return std::max(strength, 0.f); }
    /// 0 before any playback.
    double PlaybackTime() const { return musicPlayer ? musicPlayer->PlaybackTime() : 0; }

    /// Prepares for a file ahead of its playback.
    virtual void CacheMidi(const SharedMidi& /*sequence*/) {}
    void BeginPlayback(Ref<IMusicPlayer> player, double jumpToTime);
    virtual void UpdatePlayback() {}
    virtual void ResetMidiEvents() {}

    /// The seconds by which it runs ahead of the music.
    double PlaybackTimeOffset = 0;
    /// Seconds to the next beat, in a beat signal.
    double TimeToNextEvent = 0;

protected:
    virtual void OnBeginPlayback(double /*jumpToTime*/) {}
    double OffsetPlaybackTime() const { return PlaybackTime() + PlaybackTimeOffset; }

    Ref<IMusicPlayer> musicPlayer;
    float strength = 0;
};

/// Holds the latest samples of the music.
class MusicSpectrogramSignal final : public MusicSyncSignal {
public:
    void UpdatePlayback() override;

    /// Empty until its first update.
    std::vector<float> spectrumData;
};

} // namespace Vornhalt::Modules::MusicSyncModules

namespace Vornhalt {

using Modules::MusicSyncModules::MusicSpectrogramSignal;
using Modules::MusicSyncModules::MusicSyncSignal;

} // namespace Vornhalt
