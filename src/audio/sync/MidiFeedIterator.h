#pragma once

#include "engine/media/MidiSequence.h"

#include <functional>

namespace Vornhalt::Modules::MusicSyncModules {

class MidiEventSignal;

/// Some events of a MIDI file's first track, with their times in seconds, and a cursor on the next one.
class MidiFeedIterator {
public:
    using Filter = std::function<bool(const Engine::MidiEvent&)>;

    MidiFeedIterator() = default;
    MidiFeedIterator(const Engine::MidiSequence& sequence, const Filter& filter, double jumpTime = 0);
    /// The lists run in parallel, in order of time.
    MidiFeedIterator(std::vector<Engine::MidiEvent> events, std::vector<double> times, double jumpTime = 0);

    /// To an event at that time, not always the first of several, or else to the first after it.
    void JumpToTime(double time);
    /// Hands the signal every event from the cursor up to that time.
    void ExecuteEvents(double targetTime, MidiEventSignal& signal);
    /// 0 when no such event is left.
    double GetTimeOfNextEvent(const Filter& filter) const;

    /// The track's last tempo.
    double Bpm() const { return bpm; }

private:
    double bpm = 120;
    int index = 0;
    std::vector<Engine::MidiEvent> events;
    std::vector<double> times;
};

} // namespace Vornhalt::Modules::MusicSyncModules
