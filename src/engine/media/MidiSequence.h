#pragma once

#include <string_view>
#include <vector>

namespace Engine {

struct MidiEvent {
    /// The first seven are in the order of their status bytes.
    enum class Kind {
        NoteOff,
        NoteOn,
        KeyPressure,
        ControlChange,
        ProgramChange,
        ChannelPressure,
        PitchBend,
        Tempo,
        OtherMeta,
        SystemExclusive,
    };

    /// Since the event before it in its track.
    int deltaTicks = 0;
    Kind kind = Kind::OtherMeta;
    /// 0 to 15.
    int channel = 0;
    /// The note, the controller, or the type of a meta event.
    int number = 0;
    /// The velocity, setting, pressure or program; a bend in 0..16383; microseconds a quarter note, above 0.
    int value = 0;

    bool operator==(const MidiEvent&) const = default;
};

/// A Standard MIDI File of format 0 or 1.
struct MidiSequence {
    /// Microseconds a quarter note until the first tempo event.
    static constexpr int defaultTempo = 500'000;

    /// Throws a `MediaError`.
    static MidiSequence Parse(std::string_view bytes);

    /// Ticks a quarter note, above 0.
    int division = 0;
    /// At least one.
    std::vector<std::vector<MidiEvent>> tracks;
};

} // namespace Engine
