/*
 * Turns one stroke of an instrument into audio. Each layer is made by itself from an oscillator,
 * noise or the sound font, then filtered and shaped by its envelope; RenderVoice mixes the layers
 * at their offsets and applies the drive and the cuts of the whole instrument. One random
 * generator, seeded by the pitch, runs through all layers in order, so the same stroke draws the
 * same numbers each time, and a change to one layer can alter the draws of those after it.
 */
#include "bake/sound/Voice.h"

#include "bake/sound/Filter.h"
#include "bake/sound/SoundFont.h"

#include <random>

namespace Bake {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
/// A decay or a release has fallen to a hundredth after its time.
constexpr double timeConstants = 4.6;
constexpr double vibratoOnsetSeconds = 0.25;

/// From 0 up to 1. The standard distributions are not the same in every library.
double Uniform(std::mt19937& random) {
    return static_cast<double>(random()) / (std::mt19937::max() + 1.0);
}

/// Rounds the step that a wave makes at phase 0, which would otherwise alias.
double EdgeCorrection(double phase, double advance) {
    // At phase 0 the correction is -1 and just before phase 1 it nears 1, so the saw meets itself
    // at 0 instead of jumping from 1 to -1. The two ranges stay apart while `advance` is at most
    // 0.5, which the cap of 0.45 in AddOscillator ensures.
    if (phase < advance)
        return -std::pow(1 - phase / advance, 2);
    return phase > 1 - advance ? std::pow(1 + (phase - 1) / advance, 2) : 0;
}

double Saw(double phase, double advance) {
    return 2 * phase - 1 - EdgeCorrection(phase, advance);
}

double Wave(Source source, double phase, double advance) {
    switch (source) {
    case Source::Saw:
        return Saw(phase, advance);
    case Source::Square:
        // Two saws half a turn apart differ by a constant: -0.5 - 0.5 = -1 at phase 0.25, and 1 at
        // phase 0.75. Each saw rounds one of the two steps.
        return Saw(phase, advance) - Saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, advance);
    case Source::Triangle:
        // The quarter turn of shift makes the triangle start at 0 as the sine does, with 1 at
        // phase 0.25 and -1 at 0.75.
        return 1 - 4 * std::abs((phase < 0.75 ? phase + 0.25 : phase - 0.75) - 0.5);
    default:
        return std::sin(fullTurn * phase);
    }
}

double Progress(const Stroke& stroke, double time) {
    return std::min(time / stroke.heldSeconds, 1.0);
}

double Frequency(const Layer& layer, const Stroke& stroke, double time) {
    const double vibrato = layer.vibrato * std::min(time / vibratoOnsetSeconds, 1.0) *
                           std::sin(fullTurn * layer.vibratoRate * time);
    // The bend starts in full and dies away, while the glide starts at 0 and is complete when the
    // key is let go. A layer with its own hertz ignores the pitch of the stroke but still gets
    // these shifts.
    const double semitones = layer.shift + layer.bend * std::exp(-time / layer.bendTime) +
                             layer.glide * Progress(stroke, time) + vibrato;
    const double hertz = layer.hertz > 0 ? layer.hertz : 440 * std::exp2((stroke.pitch - 69) / 12.0);
    return hertz * std::exp2(semitones / 12);
}

void AddOscillator(Audio& audio, const Layer& layer, const Stroke& stroke, double detune, Frame gains,
                   double phase) {
    double advance = 0, modulation = 0, modulatorPhase = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        if (i % controlFrames == 0) {
            // Pitch and modulation are renewed only every `controlFrames` frames, which spares the
            // powers and exponentials in between. Phases count in turns, hence the division of the
            // depth by a full turn.
            advance = std::min(Frequency(layer, stroke, ToSeconds(i)) * detune / sampleRate, 0.45);
            modulation = layer.fmDepth * std::exp(-ToSeconds(i) / layer.fmTime) / fullTurn;
        }
        const double offset = modulation > 0 ? modulation * std::sin(fullTurn * modulatorPhase) : 0;
        audio[i] += gains * static_cast<float>(Wave(layer.source, phase + offset, advance));
        modulatorPhase += advance * layer.fmRatio;
        phase += advance;
        if (phase >= 1)
            phase -= 1;
    }
}

/// Spreads the voices evenly in pitch, and to alternate sides so that neither side is flat or sharp.
void AddUnison(Audio& audio, const Layer& layer, const Stroke& stroke, std::mt19937& random) {
    const int voices = static_cast<int>(layer.voices);
    for (int voice = 0; voice < voices; ++voice) {
        const double spread = voices == 1 ? 0 : 2.0 * voice / (voices - 1) - 1;
        // Four voices have the spreads -1, -1/3, 1/3 and 1 and get the sides -1, 1/3, -1/3 and 1,
        // so each side holds one outer and one inner voice.
        const double side = std::min(voice, voices - 1 - voice) % 2 == 0 ? spread : -spread;
        const double uneven = 0.9 + 0.2 * Uniform(random);
        AddOscillator(audio, layer, stroke, std::exp2(spread * uneven * layer.detuneCents / 1200),
                      PanGains(side * layer.width) * (1 / std::sqrt(static_cast<float>(voices))),
                      voices == 1 ? 0 : Uniform(random));
    }
}

void AddNoise(Audio& audio, const Layer& layer, std::mt19937& random) {
    for (Frame& frame : audio) {
        const double middle = 2 * Uniform(random) - 1;
        // With a width of 0 both sides carry the same noise; the wider the layer, the more they
        // differ.
        const double side = (2 * Uniform(random) - 1) * layer.width;
        frame += {static_cast<float>(middle + side), static_cast<float>(middle - side)};
    }
}

void ApplyFilter(Audio& audio, Filter::Pass pass, double hertz, const Layer& layer, const Stroke& stroke) {
    if (hertz == 0)
        return;
    Filter filter(pass, hertz, layer.resonance);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        if (i % controlFrames == 0) {
            const double time = ToSeconds(i);
            // Runs from 0 up to 1 and back: with one wobble per beat of 0.5 s it peaks at 0.25 s.
            // Like pluck and open, it moves the filter by octaves.
            const double wobble =
                (1 - std::cos(fullTurn * layer.wobblesPerBeat * time / stroke.secondsPerBeat)) / 2;
            filter.Tune(hertz * std::exp2(layer.pluck * std::exp(-time / layer.pluckTime) +
                                          layer.open * Progress(stroke, time) + layer.wobble * wobble));
        }
        audio[i] = filter(audio[i]);
    }
}

double FallPerFrame(double seconds) {
    // After `seconds` the product of these factors is exp(-4.6), about 0.01. A time of 0 gives 0,
    // which ends the fall within one frame.
    return seconds > 0 ? std::exp(-timeConstants / (seconds * sampleRate)) : 0;
}

void ApplyEnvelope(Audio& audio, const Layer& layer, const Stroke& stroke) {
    const std::size_t attack = ToFrames(layer.attack), held = ToFrames(stroke.heldSeconds);
    const double decay = FallPerFrame(layer.decay), release = FallPerFrame(layer.release);
    double level = 1;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // The release is tested first, so a note let go during its attack falls from the level it
        // had reached. Without an attack the decay starts from the initial level of 1.
        if (i >= held)
            level *= release;
        else if (i < attack)
            level = static_cast<double>(i + 1) / attack;
        else
            level = layer.sustain + (level - layer.sustain) * decay;
        audio[i] *= static_cast<float>(level);
    }
    // The release still leaves about a hundredth of the level at the last frame, which would end
    // in a click without a fade.
    FadeOut(audio, layer.release / 4);
}

Audio RenderLayer(const Layer& layer, const Stroke& stroke, SoundFont& font, std::mt19937& random) {
    Audio audio(ToFrames(stroke.heldSeconds + layer.release));
    if (layer.source == Source::Font)
        font.Play(layer, stroke.pitch, audio);
    else if (layer.source == Source::Noise)
        AddNoise(audio, layer, random);
    else
        AddUnison(audio, layer, stroke, random);
    ApplyFilter(audio, Filter::Pass::Low, layer.lowpass, layer, stroke);
    ApplyFilter(audio, Filter::Pass::Band, layer.bandpass, layer, stroke);
    ApplyFilter(audio, Filter::Pass::High, layer.highpass, layer, stroke);
    ApplyEnvelope(audio, layer, stroke);
    return audio;
}

/// Pushes the voice `decibels` past full scale into a soft clipper.
void Overdrive(Audio& audio, double decibels) {
    const float peak = Peak(audio);
    if (decibels == 0 || peak == 0)
        return;
    // Dividing by the peak makes the drive independent of how loud the layers add up. Silence has
    // returned above, as its peak of 0 cannot be a divisor.
    const float gain = Gain(decibels) / peak;
    for (Frame& frame : audio)
        frame = {std::tanh(frame.left * gain), std::tanh(frame.right * gain)};
}

} // namespace

Audio RenderVoice(const Instrument& instrument, const Stroke& stroke, SoundFont& font) {
    std::mt19937 random(stroke.pitch);
    Audio voice;
    for (const Layer& layer : instrument.layers) {
        const Audio audio = RenderLayer(layer, stroke, font, random);
        const std::size_t start = ToFrames(layer.after);
        // Grows and never shrinks, since an earlier layer may end after a later one.
        voice.resize(std::max(voice.size(), start + audio.size()));
        MixInto(std::span(voice).subspan(start), audio, Gain(layer.gain));
    }
    Overdrive(voice, instrument.drive);

    // The cuts go on ringing after their input ends, so the voice gets 0.02 s more for that, which
    // is then faded out. They follow the overdrive and thus also shape the overtones it adds.
    constexpr double filterRingSeconds = 0.02;
    voice.resize(voice.size() + ToFrames(filterRingSeconds));
    if (instrument.lowCut > 0)
        Filter(Filter::Pass::High, instrument.lowCut).Apply(voice);
    if (instrument.highCut > 0)
        Filter(Filter::Pass::Low, instrument.highCut).Apply(voice);
    FadeOut(voice, filterRingSeconds);
    return voice;
}

} // namespace Bake
