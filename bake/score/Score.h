#pragma once

#include "bake/score/Instrument.h"
#include "bake/score/Pattern.h"

namespace Bake {

struct Note {
    int tick = 0;
    int length = 0;
    /// MIDI note number.
    int pitch = 0;
    float velocity = 1;
};

enum class Control { Volume, Lowpass, Highpass };

/// A control that moves through evenly spaced values during a section: decibels, or hertz for a filter.
struct Sweep {
    Control control;
    int start = 0, end = 0;
    std::vector<double> values;
};

/// All that one instrument plays, in order of time and then of pitch.
struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    std::vector<Sweep> sweeps;
};

/// A stretch of the arrangement, in ticks.
struct Section {
    std::string name;
    int start = 0, end = 0;
    /// How intense the scenery should be at the start and at the end, 0 to 1.
    double energyFrom = 0.5, energyTo = 0.5;
};

/// A piece of music or a sound effect, with every pattern laid out in time.
struct Score {
    Place place;
    double tempo = 120;
    /// The share of a sixteenth by which every second one is late.
    double swing = 0;
    /// Whether the end runs into the start.
    bool loops = false;
    /// The loudness of the mix in LUFS, unless `peak` is set: then its highest sample in decibels.
    double loudness = -14;
    std::optional<double> peak;
    double reverbSeconds = 2;
    double echoBeats = 0.75;
    int previewStart = 0;

    std::vector<Part> parts;
    std::vector<Section> sections;
    std::vector<Sweep> mixSweeps;

    /// The "chart" and "mask" statements, which change nothing that is heard.
    std::vector<Statement> chartStatements;
    /// The words of all others: two scores that agree in these sound the same.
    std::string soundWords;

    int Length() const { return sections.empty() ? 0 : sections.back().end; }
    /// Where a tick falls once the swing is applied.
    int Swung(int tick) const;
    /// When a tick is heard. Sound and charts both take their times from here.
    double Seconds(int tick) const { return Swung(tick) * 60.0 / (tempo * ticksPerBeat); }
    /// The music and the time in which it rings out.
    double ClipSeconds() const;

    /// These fail at `place` when there is none of that name.
    const Part& PartNamed(std::string_view name, const Place& place) const;
    const Section& SectionNamed(std::string_view name, const Place& place) const;
};

} // namespace Bake
