/*
 * Converts a track's delta ticks to seconds once, on construction, and then walks the kept events
 * with a cursor. JumpToTime places the cursor, ExecuteEvents moves it forwards, and
 * GetTimeOfNextEvent looks ahead without moving it. One index serves both lists, so they must be
 * equally long.
 */
#include "audio/sync/MidiFeedIterator.h"

#include "audio/sync/MidiSignals.h"

namespace Vornhalt::Modules::MusicSyncModules {
namespace {

constexpr double microsecondsPerSecond = 1e6;

} // namespace

MidiFeedIterator::MidiFeedIterator(const Engine::MidiSequence& sequence, const Filter& filter,
                                   double jumpTime) {
    double tempo = Engine::MidiSequence::defaultTempo;
    double time = 0;
    for (const Engine::MidiEvent& event : sequence.tracks.front()) {
        // At 500000 microseconds a beat and 480 ticks a beat, 240 ticks last 0.25 s. Events that
        // the filter drops count too, as each delta starts from the event before.
        time += tempo / sequence.division / microsecondsPerSecond * event.deltaTicks;
        if (filter(event)) {
            events.push_back(event);
            times.push_back(time);
        }
        // Comes after the time is added, because a new tempo holds only for later deltas.
        if (event.kind == Engine::MidiEvent::Kind::Tempo)
            tempo = event.value;
    }
    bpm = 60 * microsecondsPerSecond / tempo;
    JumpToTime(jumpTime);
}

MidiFeedIterator::MidiFeedIterator(std::vector<Engine::MidiEvent> events, std::vector<double> times,
                                   double jumpTime)
    : events(std::move(events)), times(std::move(times)) {
    JumpToTime(jumpTime);
}

void MidiFeedIterator::JumpToTime(double time) {
    int low = 0;
    // With no events, high starts at -1 and the cursor stays at 0.
    for (int high = std::ssize(times) - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        if (times[middle] == time) {
            index = middle;
            return;
        }
        if (times[middle] < time)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // Here low is the first event after that time, or the list's size when there is none.
    index = low;
}

void MidiFeedIterator::ExecuteEvents(double targetTime, MidiEventSignal& signal) {
    while (index < std::ssize(times) && times[index] <= targetTime)
        signal.OnEvent(events[index++]);
}

double MidiFeedIterator::GetTimeOfNextEvent(const Filter& filter) const {
    const auto found = std::find_if(events.begin() + index, events.end(), filter);
    return found == events.end() ? 0 : times[found - events.begin()];
}

} // namespace Vornhalt::Modules::MusicSyncModules
