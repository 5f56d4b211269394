/*
 * Supplies the signals with the song's clock, file and spectrum, and then has the components that
 * follow them read the result. UpdatePlayback does nothing until BeginPlayback has run with MIDI
 * enabled and a file. The signals hold the module as their player, so they read whichever source
 * it has at the time.
 */
#include "audio/sync/MusicSyncModule.h"

#include "audio/song/MusicDefinition.h"
#include "audio/sync/MusicSyncSignal.h"
#include "engine/audio/AudioListener.h"

namespace Vornhalt::Modules::MusicSyncModules {

ENGINE_REGISTER(MusicSyncModule);

void MusicSignalHandler::UpdateValues() const {
    for (const Ref<ISyncComponent>& component : syncDefinitions)
        component->UpdateValues();
}

void MusicSyncModule::Reset() {
    playbackSource = nullptr;
    signals.clear();
    midiSequence.reset();
    spectrumData.fill(0);
}

void MusicSyncModule::CacheMidi(const MusicDefinition& definition) {
    CacheMidi(definition.SongWithMidi.value().midiSequence);
}

void MusicSyncModule::CacheMidi(const SharedMidi& sequence) {
    for (const Ref<MusicSyncSignal>& signal : Signals())
        signal->CacheMidi(sequence);
}

void MusicSyncModule::BeginPlayback(Ref<IPlaybackSource> source, SharedMidi midi, double jumpToTime) {
    // Stored before the signals start, because they ask the module for the file while starting.
    // This happens with MIDI disabled too, so clock and spectrum still work.
    playbackSource = source;
    midiSequence = std::move(midi);
    if (!midiEnabled)
        return;
    for (const Ref<MusicSyncSignal>& signal : Signals())
        signal->BeginPlayback(Ref(*this), jumpToTime);
    // Built anew at each start, which collects the components from the database again.
    handler.emplace(*this);
}

void MusicSyncModule::UpdatePlayback() {
    if (!midiEnabled || !midiSequence || !handler || Signals().empty())
        return;
    // Signals go first, so that the components see this update's strengths.
    for (const Ref<MusicSyncSignal>& signal : signals)
        signal->UpdatePlayback();
    handler->UpdateValues();
}

std::span<const float> MusicSyncModule::GetSpectrumData() {
    if (!playbackSource)
        return spectrumData;
    return playbackSource->GetSpectrumData(spectrumData, 0, Engine::SpectrumWindow::BlackmanHarris);
}

const std::vector<Ref<MusicSyncSignal>>& MusicSyncModule::Signals() {
    // Fetched on first use and after Reset; an empty result is looked up again by the next call.
    if (signals.empty())
        signals = database.GetAll<MusicSyncSignal>();
    return signals;
}

} // namespace Vornhalt::Modules::MusicSyncModules
