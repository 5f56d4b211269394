#pragma once

#include "bake/score/Statement.h"

namespace Bake {

/// `Font` is a General MIDI program of the sound font; the others are synthesised.
enum class Source { Sine, Triangle, Saw, Square, Noise, Font };

/// What an instrument stands for in the MIDI file that the scenery follows.
enum class Signal { Kick, Snare, Hat, Bass, Chord, Lead, Accent };

/// Decibels that stand for silence.
inline constexpr double silentDecibels = -120;

/// One sound of the several that an instrument stacks on each note. Times are seconds, pitches semitones,
/// filter movements octaves and gains decibels; docs/content/scores.md explains each setting.
struct Layer {
    Place place;
    Source source = Source::Sine;
    double gain = 0;
    /// Silence before the layer starts.
    double after = 0;
    double attack = 0.002, decay = 0.2, sustain = 1, release = 0.03;

    double shift = 0;
    /// When not 0, the frequency of every note.
    double hertz = 0;
    double bend = 0, bendTime = 0.05;
    double glide = 0;
    double vibrato = 0, vibratoRate = 5.5;
    double voices = 1, detuneCents = 0, width = 1;
    double fmRatio = 1, fmDepth = 0, fmTime = 1;

    /// Hertz; 0 for no such filter.
    double lowpass = 0, bandpass = 0, highpass = 0;
    double resonance = 0.707;
    double pluck = 0, pluckTime = 0.1;
    double open = 0;
    double wobble = 0, wobblesPerBeat = 1;

    double program = 0;
    /// When not negative, the key of the drum kit `program` that every note strikes.
    double drum = -1;
};

/// A stack of layers and its channel of the mixing desk.
struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    double octave = 4;
    /// The share of its written length for which a note is held.
    double gate = 1;
    std::optional<Signal> signal;

    double drive = 0;
    /// Hertz; 0 for no such filter.
    double lowCut = 0, highCut = 0;
    /// The loudness of the instrument while it plays, in LUFS, before the whole mix is levelled.
    double level = -20;
    /// How much of its volume each kick takes away, 0 to 1.
    double duck = 0;
    double pan = 0;
    double echo = silentDecibels, reverb = silentDecibels;

    /// Takes the rest of an "instrument" line. Layers under it replace those that the instrument has.
    void Configure(Settings& settings, const Statement& statement);
};

} // namespace Bake
