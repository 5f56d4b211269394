/*
 * Derives signal strengths from the song's MIDI file. An event signal keeps one filtered iterator
 * per file: CacheMidi builds it, OnBeginPlayback selects it and sets its cursor, and
 * UpdatePlayback lets it hand the due events back to OnEvent. The beat signal keeps no events and
 * counts beats from the clock and the file's tempo.
 */
#include "audio/sync/MidiSignals.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Modules::MusicSyncModules {
namespace {

using Engine::MidiEvent;
using enum MidiEvent::Kind;

constexpr float highestValue = 127;
constexpr int firstNote = 24;
constexpr float strengthBetweenBeats = 0.1f;

} // namespace

ENGINE_REGISTER(MidiNoteSignal);
ENGINE_REGISTER(MidiControllerSignal);
ENGINE_REGISTER(MidiBpmSignal);

void MidiEventSignal::Describe(Engine::Fields& fields) {
    MusicSyncSignal::Describe(fields);
    fields("label", label);
}

void MidiEventSignal::CacheMidi(const SharedMidi& sequence) {
    // For a file that is already cached try_emplace builds nothing, so its track is walked only
    // once.
    if (sequence)
        cachedMidis.try_emplace(sequence, *sequence,
                                [this](const MidiEvent& event) { return Concerns(event); });
}

void MidiEventSignal::OnBeginPlayback(double jumpToTime) {
    if (const SharedMidi sequence = musicPlayer->GetMidiSequence()) {
        // Ensures that the lookup below finds an entry. The pointer taken there survives later
        // caching, since a map does not move its elements.
        CacheMidi(sequence);
        events = &cachedMidis.at(sequence);
        events->JumpToTime(jumpToTime);
    }
}

void MidiEventSignal::UpdatePlayback() {
    if (events)
        events->ExecuteEvents(OffsetPlaybackTime(), *this);
}

void MidiEventSignal::OnEvent(const MidiEvent& event) {
    const float before = strength;
    // A value of 127 gives 1. A NoteOn with velocity 0 gives 0, just as a NoteOff does.
    if (event.kind == NoteOn || event.kind == ControlChange)
        strength = event.value / highestValue;
    else if (event.kind == NoteOff)
        strength = 0;
    if (strength != before)
        Invoke(EventSignalChange);
}

bool MidiEventSignal::ValidateNextEvent(const MidiEvent& event) {
    return event.kind == NoteOn;
}

void MidiNoteSignal::Describe(Engine::Fields& fields) {
    MidiEventSignal::Describe(fields);
    fields("noteIndex", noteIndex);
}

bool MidiNoteSignal::Concerns(const MidiEvent& event) const {
    // Index 0 is note 24, index 12 is note 36.
    return (event.kind == NoteOn || event.kind == NoteOff) && event.number == firstNote + noteIndex;
}

void MidiControllerSignal::Describe(Engine::Fields& fields) {
    MidiEventSignal::Describe(fields);
    fields("channel", channel);
}

bool MidiControllerSignal::Concerns(const MidiEvent& event) const {
    return event.kind == ControlChange && event.channel == channel;
}

void MidiBpmSignal::Describe(Engine::Fields& fields) {
    MusicSyncSignal::Describe(fields);
    fields("label", label);
}

void MidiBpmSignal::OnBeginPlayback(double) {
    // No beat from 0 on equals -1, so a start at time 0 counts as a new beat in the first update.
    beatCount = -1;
    const SharedMidi sequence = musicPlayer->GetMidiSequence();
    // Keeps the lists empty: only the tempo is wanted, and the constructor reads that whatever the
    // filter says.
    const auto noEvents = [](const MidiEvent&) { return false; };
    events = sequence ? MidiFeedIterator(*sequence, noEvents) : MidiFeedIterator();
}

void MidiBpmSignal::UpdatePlayback() {
    const double time = OffsetPlaybackTime();
    const double secondsPerBeat = 60 / events.Bpm();
    // At 120 bpm a beat lasts 0.5 s, so time 1.3 lies in beat 2, and the next one is 0.2 s away.
    const int beat = Engine::ToInt(std::floor(static_cast<float>(time / secondsPerBeat)));
    const bool isNewBeat = std::exchange(beatCount, beat) != beat;
    // An update that skips several beats tells the listeners once. The fall back to the low
    // strength is not announced.
    strength = isNewBeat ? 1 : strengthBetweenBeats;
    if (isNewBeat)
        Invoke(EventSignalChange);
    TimeToNextEvent = secondsPerBeat - (time - secondsPerBeat * beatCount);
}

} // namespace Vornhalt::Modules::MusicSyncModules
