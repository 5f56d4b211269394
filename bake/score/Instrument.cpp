/*
 * Turns an "instrument" statement of the score into the settings of a sound. Configure takes those
 * of the channel from the statement's own line, then has ReadLayer make one layer of each line
 * beneath it. The source of a layer decides which groups of settings it takes. Words for sources
 * and signals are looked up in tables, and an unknown one fails at its line.
 */
#include "bake/score/Instrument.h"

namespace Bake {
namespace {

constexpr double highestHertz = 20000;

const std::map<std::string, Source> sources = {{"sine", Source::Sine},   {"triangle", Source::Triangle},
                                               {"saw", Source::Saw},     {"square", Source::Square},
                                               {"noise", Source::Noise}, {"font", Source::Font}};

const std::map<std::string, Signal> signals = {
    {"kick", Signal::Kick},   {"snare", Signal::Snare}, {"hat", Signal::Hat},      {"bass", Signal::Bass},
    {"chord", Signal::Chord}, {"lead", Signal::Lead},   {"accent", Signal::Accent}};

// Used for every source but `Font`; of these, only a sine takes the fm settings.
void TakeOscillator(Settings& settings, Layer& layer) {
    settings.Take("hertz", layer.hertz, 1, highestHertz);
    // One pair of limits serves both values and has to let negative bends through, so it does not
    // keep the time above 0. ReadLayer checks that afterwards, as it does for "pluck".
    settings.Take("bend", {&layer.bend, &layer.bendTime}, -96, 96);
    settings.Take("glide", layer.glide, -96, 96);
    settings.Take("vibrato", {&layer.vibrato, &layer.vibratoRate}, 0, 100);
    settings.Take("voices", layer.voices, 1, 16);
    settings.Take("detune", layer.detuneCents, 0, 1200);
    settings.Take("width", layer.width, 0, 1);
    if (layer.source == Source::Sine)
        settings.Take("fm", {&layer.fmRatio, &layer.fmDepth, &layer.fmTime}, 0.001, 100);
}

void TakeFilters(Settings& settings, Layer& layer) {
    settings.Take("lowpass", layer.lowpass, 10, highestHertz);
    settings.Take("bandpass", layer.bandpass, 10, highestHertz);
    settings.Take("highpass", layer.highpass, 10, highestHertz);
    settings.Take("resonance", layer.resonance, 0.3, 20);
    settings.Take("pluck", {&layer.pluck, &layer.pluckTime}, -10, 10);
    settings.Take("open", layer.open, -10, 10);
    settings.Take("wobble", {&layer.wobble, &layer.wobblesPerBeat}, 0, 16);
}

Layer ReadLayer(const Statement& line) {
    const auto source = sources.find(line.Keyword());
    if (source == sources.end())
        line.place.Fail("unknown layer \"{}\"", line.Keyword());

    // Fills the first two members in the order in which Layer declares them; the others start from
    // their defaults.
    Layer layer{line.place, source->second};
    Settings settings(line, 1);
    settings.Take("gain", layer.gain, -60, 40);
    settings.Take("after", layer.after, 0, 10);
    settings.Take("shift", layer.shift, -48, 48);
    settings.Take("env", {&layer.attack, &layer.decay, &layer.sustain, &layer.release}, 0, 20);
    if (layer.source == Source::Font) {
        settings.Take("program", layer.program, 0, 127);
        settings.Take("drum", layer.drum, 0, 127);
    } else {
        TakeOscillator(settings, layer);
    }
    TakeFilters(settings, layer);
    settings.Finish();
    // Both defaults are above 0, so only a time written in the score can fail here.
    if (layer.bendTime <= 0 || layer.pluckTime <= 0)
        line.place.Fail("the time of a bend or a pluck must be above 0");
    return layer;
}

} // namespace

void Instrument::Configure(Settings& settings, const Statement& statement) {
    settings.Take("octave", octave, 0, 8);
    settings.Take("gate", gate, 0.05, 4);
    settings.Take("drive", drive, 0, 40);
    settings.Take("lowcut", lowCut, 10, highestHertz);
    settings.Take("highcut", highCut, 10, highestHertz);
    settings.Take("level", level, -60, 0);
    settings.Take("duck", duck, 0, 1);
    settings.Take("pan", pan, -1, 1);
    // The lower limit is also the default, so a line can silence an echo that was set before.
    settings.Take("echo", echo, silentDecibels, 12);
    settings.Take("reverb", reverb, silentDecibels, 12);
    if (const std::optional<std::string> word = settings.Take("signal")) {
        if (*word != "none" && !signals.contains(*word))
            statement.place.Fail("unknown signal \"{}\"", *word);
        // "none" is not in the table and clears the signal. `at` finds any other word, since
        // unknown ones have failed above.
        signal = *word == "none" ? std::nullopt : std::optional(signals.at(*word));
    }
    settings.Finish();

    // The old layers go only when new ones follow. A statement with nothing beneath it keeps them
    // and changes just the settings of the channel.
    if (!statement.children.empty())
        layers.clear();
    for (const Statement& line : statement.children)
        layers.push_back(ReadLayer(line));
    // Reached by an instrument that had no layers before and gets none here.
    if (layers.empty())
        statement.place.Fail("\"{}\" has no layers", name);
}

} // namespace Bake
