#pragma once

#include "audio/sync/MidiFeedIterator.h"
#include "audio/sync/MusicSyncSignal.h"

#include <map>

namespace Vornhalt::Modules::MusicSyncModules {

/// A signal whose strength is the velocity or value of the latest MIDI event that concerns it.
class MidiEventSignal : public MusicSyncSignal {
public:
    void Describe(Engine::Fields& fields) override;
    void CacheMidi(const SharedMidi& sequence) override;
    void UpdatePlayback() override;

    /// Tells the listeners only when the strength changes.
    void OnEvent(const Engine::MidiEvent& event);
    /// Whether it starts a note.
    static bool ValidateNextEvent(const Engine::MidiEvent& event);

private:
    virtual bool Concerns(const Engine::MidiEvent& event) const = 0;
    void OnBeginPlayback(double jumpToTime) override;

    std::string label;
    std::map<SharedMidi, MidiFeedIterator> cachedMidis;
    /// Among the cached ones; null before any playback.
    MidiFeedIterator* events = nullptr;
};

/// Follows one note, on any channel.
class MidiNoteSignal final : public MidiEventSignal {
public:
    void Describe(Engine::Fields& fields) override;

    /// Counted from MIDI note 24.
    int noteIndex = 0;

private:
    bool Concerns(const Engine::MidiEvent& event) const override;
};

/// Follows every controller of one channel.
class MidiControllerSignal final : public MidiEventSignal {
public:
    void Describe(Engine::Fields& fields) override;

    /// From 0 to 15.
    int channel = 0;

private:
    bool Concerns(const Engine::MidiEvent& event) const override;
};

/// Tells its listeners of each beat of the file's tempo. It is at full strength for that one update.
class MidiBpmSignal final : public MusicSyncSignal {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdatePlayback() override;

private:
    void OnBeginPlayback(double jumpToTime) override;

    std::string label;
    MidiFeedIterator events;
    int beatCount = -1;
};

} // namespace Vornhalt::Modules::MusicSyncModules

namespace Vornhalt {

using Modules::MusicSyncModules::MidiBpmSignal;
using Modules::MusicSyncModules::MidiControllerSignal;
using Modules::MusicSyncModules::MidiEventSignal;
using Modules::MusicSyncModules::MidiNoteSignal;

} // namespace Vornhalt
