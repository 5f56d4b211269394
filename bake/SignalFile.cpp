/*
 * Collects note and controller events in no particular order, sorts them by tick and writes them
 * as one MIDI track, each event with its distance from the one before. Instruments with a signal
 * give notes and, for kicks, a fading pulse; the arrangement gives bar and section notes and an
 * energy curve. Signals pass through Flashes, which hold one entry per tick, so that AddNotes can
 * end each note before the next.
 */
#include "bake/SignalFile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Bake {
namespace {

/// The note of `Signal::Kick`; the other signals follow it in their order.
constexpr int firstSignalNote = 60;
constexpr int barNote = 67;
constexpr int sectionNote = 68;
constexpr int energyChannel = 0;
constexpr int pulseChannel = 1;

// The channel goes into the low four bits of the status; the notes add none and so are on channel
// 0.
constexpr int noteOff = 0x80, noteOn = 0x90, controlChange = 0xb0;
constexpr int modulationWheel = 1;
constexpr int sixteenth = ticksPerBeat / 4;

struct Event {
    int tick, status, number, value;
};

/// A stretch of ticks during which a signal is on.
struct Flash {
    int end = 0;
    double strength = 0;
};

/// By their first tick.
using Flashes = std::map<int, Flash>;

// Expects 0 to 1, which gives 0 to 127: 0.5 becomes 63.5 and rounds up to 64.
int ToSevenBits(double fraction) {
    return static_cast<int>(std::lround(127 * fraction));
}

/// A signal only announces changes, so each note goes off a moment before the next comes on.
void AddNotes(std::vector<Event>& events, int number, const Flashes& flashes) {
    constexpr int gap = sixteenth / 4;
    for (auto flash = flashes.begin(); flash != flashes.end(); ++flash) {
        const auto next = std::next(flash);
        const int end =
            next == flashes.end() ? flash->second.end : std::min(flash->second.end, next->first - gap);
        events.push_back({flash->first, noteOn, number, ToSevenBits(flash->second.strength)});
        // When the next note starts within the gap, the shortened end would lie at or before this
        // note's own start, so the note gets at least one tick.
        events.push_back({std::max(end, flash->first + 1), noteOff, number, 0});
    }
}

void AddPulses(std::vector<Event>& events, const Flashes& kicks) {
    constexpr int steps = 24;
    constexpr int ticksPerStep = 30;
    std::map<int, double> pulse;
    for (const auto& [start, kick] : kicks) {
        // A new kick cuts off the rest of the fade before it. With kicks at 0 and 100, the points
        // at 0, 30, 60 and 90 stay and the new fade goes on from 100; otherwise the old points
        // from 120 on would mix with the new ones.
        pulse.erase(pulse.lower_bound(start), pulse.end());
        // The fade is squared: halfway, at step 12, it is 0.25, sent as 32, and the last step
        // sends 0.
        for (int step = 0; step <= steps; ++step)
            pulse[start + step * ticksPerStep] = std::pow(1 - static_cast<double>(step) / steps, 2);
    }
    for (const auto& [tick, strength] : pulse)
        events.push_back({tick, controlChange | pulseChannel, modulationWheel, ToSevenBits(strength)});
}

void AddInstruments(std::vector<Event>& events, const Score& score) {
    std::map<Signal, Flashes> signals;
    for (const Part& part : score.parts) {
        if (!part.instrument.signal)
            continue;
        for (const Note& note : part.notes) {
            Flash& flash = signals[*part.instrument.signal][score.Swung(note.tick)];
            // Notes that start on the same tick, even from several parts with one signal, merge
            // into a flash with the latest end and the greatest strength.
            flash = {std::max(flash.end, score.Swung(note.tick + note.length)),
                     std::max<double>(flash.strength, note.velocity)};
        }
    }
    for (const auto& [signal, flashes] : signals)
        AddNotes(events, firstSignalNote + static_cast<int>(signal), flashes);
    AddPulses(events, signals[Signal::Kick]);
}

void AddArrangement(std::vector<Event>& events, const Score& score) {
    Flashes bars, sections;
    for (int tick = 0; tick < score.Length(); tick += ticksPerBar)
        bars[tick] = {tick + ticksPerBeat, 1};
    for (const Section& section : score.sections) {
        sections[section.start] = {section.start + ticksPerBar, 1};
        // The end belongs to the next section, so the curve stops one step short of its goal: over
        // 16 steps from 0 to 1 the last value is 15/16, sent as 119. An empty section skips the
        // loop and with it a division by zero.
        for (int tick = section.start; tick < section.end; tick += sixteenth) {
            const double progress = static_cast<double>(tick - section.start) / (section.end - section.start);
            events.push_back({tick, controlChange | energyChannel, modulationWheel,
                              ToSevenBits(std::lerp(section.energyFrom, section.energyTo, progress))});
        }
    }
    AddNotes(events, barNote, bars);
    AddNotes(events, sectionNote, sections);
}

std::string BigEndian(std::size_t value, int bytes) {
    std::string text;
    while (bytes-- > 0)
        text += static_cast<char>(value >> (8 * bytes));
    return text;
}

// Seven bits to a byte, the highest first, with the top bit set on all but the last: 200 becomes
// 0x81 0x48. The value must not be negative, as shifting would never bring it to 0.
std::string VariableLength(int value) {
    std::string text(1, static_cast<char>(value & 0x7f));
    while ((value >>= 7) != 0)
        text.insert(text.begin(), static_cast<char>(value | 0x80));
    return text;
}

std::string Chunk(const std::string& type, const std::string& body) {
    return type + BigEndian(body.size(), 4) + body;
}

} // namespace

std::string MakeSignalFile(const Score& score) {
    // The leading zero byte of each is the time since the event before.
    constexpr std::size_t setTempo = 0x00ff5103, endOfTrack = 0x00ff2f00;
    std::vector<Event> events;
    AddInstruments(events, score);
    AddArrangement(events, score);
    // Stable, so that a note's end stays ahead of the next note's start when both fall on one
    // tick.
    std::ranges::stable_sort(events, {}, &Event::tick);

    // The tempo is written as microseconds per beat: 120 beats a minute give 500000.
    std::string track = BigEndian(setTempo, 4) + BigEndian(std::lround(60e6 / score.tempo), 3);
    int previous = 0;
    for (const Event& event : events) {
        track += VariableLength(event.tick - std::exchange(previous, event.tick));
        for (const int byte : {event.status, event.number, event.value})
            track += static_cast<char>(byte);
    }
    track += BigEndian(endOfTrack, 4);

    constexpr std::size_t format = 0, trackCount = 1;
    return Chunk("MThd", BigEndian(format, 2) + BigEndian(trackCount, 2) + BigEndian(ticksPerBeat, 2)) +
           Chunk("MTrk", track);
}

} // namespace Bake
