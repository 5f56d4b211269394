#pragma once

#include "audio/song/IPlaybackSource.h"
#include "audio/sync/IMusicPlayer.h"
#include "audio/sync/ISyncComponent.h"
#include "framework/modules/ApplicationModule.h"

#include <array>
#include <optional>

namespace Vornhalt {
class MusicDefinition;
}

namespace Vornhalt::Modules::MusicSyncModules {

class MusicSyncSignal;

/// Brings what follows the signals up to date: every `ISyncComponent` of a module's database.
class MusicSignalHandler {
public:
    explicit MusicSignalHandler(const ApplicationModule& module)
        : syncDefinitions(module.database.GetAll<ISyncComponent>()) {}

    void UpdateValues() const;

private:
    std::vector<Ref<ISyncComponent>> syncDefinitions;
};

/// Turns a song's MIDI file and its clock into the signals of its database, which the visuals follow.
class MusicSyncModule final : public ApplicationModule, public IMusicPlayer {
public:
    /// Forgets what was playing.
    void Reset();
    /// Until it is enabled, no signal runs.
    void SetMidiEnabled(bool isEnabled) { midiEnabled = isEnabled; }

    /// Has the signals prepare for a file, so that its start costs no time.
    void CacheMidi(const MusicDefinition& definition);
    void CacheMidi(const SharedMidi& sequence);

    /// Starts every signal at strength 0, that many seconds into the file.
    void BeginPlayback(Ref<IPlaybackSource> source, SharedMidi midi, double jumpToTime);
    /// The same from the top of the file that is playing.
    void ResetMidi() { BeginPlayback(playbackSource, midiSequence, 0); }
    /// Runs the signals up to the source's time. A second call at that time repeats no event.
    void UpdatePlayback();

    double PlaybackTime() const override { return playbackSource ? playbackSource->PlaybackTime() : 0; }
    std::span<const float> GetSpectrumData() override;
    SharedMidi GetMidiSequence() const override { return midiSequence; }

    const std::vector<Ref<MusicSyncSignal>>& Signals();

private:
    std::array<float, 1024> spectrumData{};
    SharedMidi midiSequence;
    Ref<IPlaybackSource> playbackSource;
    std::vector<Ref<MusicSyncSignal>> signals;
    bool midiEnabled = false;
    std::optional<MusicSignalHandler> handler;
};

} // namespace Vornhalt::Modules::MusicSyncModules

namespace Vornhalt {

using Modules::MusicSyncModules::MusicSyncModule;

} // namespace Vornhalt
