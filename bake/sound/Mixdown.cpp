/*
 * Renders a Score into finished audio. Each part with notes is rendered to a stem, brought to its
 * level, swept, and added to the mix and to the echo and reverb sends; kicks push both the parts
 * and the effect returns down. The effects are then joined to the mix, the ringing end is faded
 * and, for a loop, folded over the start, and the result is mastered. Trimming and preview cutting
 * are separate steps on audio that is already rendered.
 */
#include "bake/sound/Mixdown.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/Space.h"
#include "bake/sound/Voice.h"

namespace Bake {
namespace {

/// Leaves room for the peaks that encoding and resampling add.
constexpr double ceilingDecibels = -2;
constexpr double previewSeconds = 24;

/// Follows one control through its sweeps, and rests between them.
class ControlTrack {
public:
    ControlTrack(const Score& score, std::span<const Sweep> sweeps, Control control, double rest)
        : control(control), rest(ToScale(rest)) {
        for (const Sweep& sweep : sweeps)
            if (sweep.control == control)
                spans.push_back({score.Seconds(sweep.start), score.Seconds(sweep.end), sweep.values});
        // Starting on the target avoids a glide from 0 at the beginning.
        value = Target(0);
    }

    bool Moves() const { return !spans.empty(); }

    /// The gain or the frequency for the next `controlFrames` frames. Jumps are rounded off.
    double Next(std::size_t frame) {
        constexpr double smoothing = 0.12;
        // Each call covers 12% of the remaining distance. After about 18 calls, or 6 ms, a tenth
        // of a jump is left.
        value += (Target(ToSeconds(frame)) - value) * smoothing;
        return control == Control::Volume ? Gain(value) : std::exp2(value);
    }

private:
    struct Span {
        double start, end;
        std::span<const double> values;
    };

    /// Filters move evenly in octaves, as volumes do in decibels.
    double ToScale(double written) const { return control == Control::Volume ? written : std::log2(written); }

    double Target(double time) const {
        for (const auto& [start, end, values] : spans) {
            // The end is exclusive, so where two sections meet only the later one applies.
            if (time < start || time >= end)
                continue;
            // Values -12, -6 and 0 divide the sweep into two halves. Three quarters of the way
            // through, the position is 1.5, and the result lies halfway between -6 and 0, at -3.
            const double position = (time - start) / (end - start) * static_cast<double>(values.size() - 1);
            const auto index = static_cast<std::size_t>(position);
            // A single value is blended with itself and so holds steady. For filters the blend is
            // between logarithms: halfway from 200 to 800 Hz is 400, not 500.
            return std::lerp(ToScale(values[index]), ToScale(values[std::min(index + 1, values.size() - 1)]),
                             position - static_cast<double>(index));
        }
        return rest;
    }

    Control control;
    double rest;
    double value = 0;
    std::vector<Span> spans;
};

void ApplySweeps(Audio& audio, const Score& score, std::span<const Sweep> sweeps) {
    constexpr double resonance = 1;
    const auto follow = [&](Control control, double rest, const auto& apply) {
        ControlTrack track(score, sweeps, control, rest);
        // A control without sweeps leaves the audio untouched. Otherwise the whole length is
        // processed, at the rest value where no sweep is active. The last block may be shorter.
        for (std::size_t i = 0; track.Moves() && i < audio.size(); i += controlFrames)
            apply(std::span(audio).subspan(i, std::min(controlFrames, audio.size() - i)), track.Next(i));
    };
    const auto filter = [&](Control control, Filter::Pass pass, double rest) {
        // Made once for all blocks, because its state has to run on from one to the next.
        Filter swept(pass, rest, resonance);
        follow(control, rest, [&](std::span<Frame> block, double hertz) {
            swept.Tune(hertz);
            swept.Apply(block);
        });
    };
    filter(Control::Lowpass, Filter::Pass::Low, 22000);
    filter(Control::Highpass, Filter::Pass::High, 10);
    follow(Control::Volume, 0,
           [](std::span<Frame> block, double gain) { Amplify(block, static_cast<float>(gain)); });
}

/// How far the kicks push the other instruments down at each frame, 0 to 1.
std::vector<float> DuckingCurve(const Score& score, std::size_t frames) {
    const std::size_t lead = ToFrames(0.004);
    // Short enough to recover before the next beat: 0.3 s at tempo 120, and 0.24 s at 150. Swing
    // does not matter here, since whole beats are not delayed.
    const std::size_t recovery = ToFrames(std::min(0.3, 0.6 * score.Seconds(ticksPerBeat)));
    std::vector<float> curve(frames);
    for (const Part& part : score.parts) {
        if (part.instrument.signal != Signal::Kick)
            continue;
        for (const Note& note : part.notes) {
            const std::size_t start = ToFrames(score.Seconds(note.tick));
            // The start is held at 0, as the unsigned subtraction would wrap around. The upper end
            // is not checked: it relies on notes starting within the score, after which the clip
            // has 3 seconds to spare.
            for (std::size_t i = start - std::min(start, lead); i < start + recovery; ++i) {
                const float away = i < start ? static_cast<float>(start - i) / lead
                                             : static_cast<float>(i - start) / recovery;
                // `away` runs from 0 at the kick to 1 at either edge, and the curve eases from 1
                // to 0, passing 0.5 halfway. Where kicks overlap the stronger push counts, so the
                // sum cannot exceed 1.
                curve[i] = std::max(curve[i], 1 - away * away * (3 - 2 * away));
            }
        }
    }
    return curve;
}

/// Plays the parts one after another into the mix and the two effect sends.
class Desk {
public:
    Desk(const Score& score, SoundFont& font) : score(score), font(font) {}

    void Add(const Part& part) {
        const Instrument& instrument = part.instrument;
        RenderStem(part);
        // Measured before the sweeps, so that a fade written in the score is not evened out by the
        // level.
        const std::optional<double> loudness = MeasureLoudness(stem);
        if (!loudness)
            instrument.layers.front().place.Fail("\"{}\" makes no sound", instrument.name);
        ApplySweeps(stem, score, part.sweeps);

        // Brings the stem to the instrument's level whatever its own loudness: a level of -20 for
        // a stem measured at -26 adds 6 dB, about twice the amplitude.
        const Frame gains = PanGains(instrument.pan) * Gain(instrument.level - *loudness);
        const float echo = Gain(instrument.echo), reverb = Gain(instrument.reverb);
        const auto duck = static_cast<float>(instrument.duck);
        for (std::size_t i = 0; i < frames; ++i) {
            const Frame frame{stem[i].left * gains.left, stem[i].right * gains.right};
            // Only the direct sound is ducked here. The sends get the full signal, and Finish
            // ducks what comes back from them.
            mix[i] += frame * (1 - duck * ducking[i]);
            echoSend[i] += frame * echo;
            reverbSend[i] += frame * reverb;
        }
    }

    Audio Finish() {
        constexpr float echoIntoReverb = 0.3f;
        constexpr float returnDuck = 0.55f;
        // What lies beyond these is not heard, and only makes peaks.
        constexpr double rumbleHertz = 24, hissHertz = 17000;
        // Echoes come first because part of them is fed to the reverb. At tempo 120, 0.75 beats
        // are 0.375 s.
        TurnIntoEchoes(echoSend, score.echoBeats * score.Seconds(ticksPerBeat));
        MixInto(reverbSend, echoSend, echoIntoReverb);
        TurnIntoReverb(reverbSend, score.reverbSeconds);
        // At the height of a kick the returns drop to 0.45 of their level.
        for (std::size_t i = 0; i < frames; ++i)
            mix[i] += (echoSend[i] + reverbSend[i]) * (1 - returnDuck * ducking[i]);
        ApplySweeps(mix, score, score.mixSweeps);
        Filter(Filter::Pass::High, rumbleHertz).Apply(mix);
        Filter(Filter::Pass::Low, hissHertz).Apply(mix);
        // Gives the mix away, so a desk can be finished only once.
        return std::move(mix);
    }

private:
    /// Notes of one pitch and length sound alike, so each is rendered once and placed like a sample.
    void RenderStem(const Part& part) {
        stem.assign(frames, {});
        std::map<std::pair<int, int>, Audio> voices;
        const double secondsPerBeat = score.Seconds(ticksPerBeat);
        for (const Note& note : part.notes) {
            Audio& voice = voices[{note.pitch, note.length}];
            // The gate shortens or stretches the written length: 480 ticks at tempo 120 with a
            // gate of 0.5 are held for 0.125 s. Swing moves the start of a note but not this time.
            const double held = secondsPerBeat * note.length / ticksPerBeat * part.instrument.gate;
            if (voice.empty())
                voice = RenderVoice(part.instrument, {note.pitch, held, secondsPerBeat}, font);
            // Velocity only scales the finished voice, which is why it is not part of the key.
            // Whatever passes the end of the stem is cut off.
            MixInto(std::span(stem).subspan(ToFrames(score.Seconds(note.tick))), voice, note.velocity);
        }
    }

    const Score& score;
    SoundFont& font;
    // Members are set up in the order declared, so `frames` has to stay ahead of the curve and the
    // buffers sized by it.
    std::size_t frames = ToFrames(score.ClipSeconds());
    std::vector<float> ducking = DuckingCurve(score, frames);
    Audio stem, mix = Audio(frames), echoSend = Audio(frames), reverbSend = Audio(frames);
};

/// Lays what rings on after the end over the start, where the next round will have it.
void FoldIntoLoop(Audio& audio, std::size_t length) {
    for (std::size_t i = length; i < audio.size(); ++i)
        audio[i % length] += audio[i];
    audio.resize(length);
}

void Master(Audio& audio, const Score& score) {
    if (score.peak) {
        // A score with a set peak is only scaled, without limiting. For a peak of -6 dB, audio
        // that reaches 0.25 is roughly doubled.
        Amplify(audio, Gain(*score.peak) / Peak(audio));
        return;
    }
    // Limiting costs a little loudness, which the second round makes up.
    for (int round = 0; round < 2; ++round) {
        const std::optional<double> loudness = MeasureLoudness(audio);
        if (!loudness)
            score.place.Fail("the mix is too quiet or too short to measure its loudness");
        Amplify(audio, Gain(score.loudness - *loudness));
        Limit(audio, Gain(ceilingDecibels), score.loops);
    }
}

} // namespace

Audio MixDown(const Score& score, SoundFont& font) {
    Desk desk(score, font);
    for (const Part& part : score.parts)
        if (!part.notes.empty())
            desk.Add(part);
    Audio audio = desk.Finish();
    // Done before folding, so the tail reaches 0 and does not break off with a click inside the
    // loop. Mastering comes last, as folding adds sounds together and can raise the peaks.
    FadeOut(audio, 1);
    if (score.loops)
        FoldIntoLoop(audio, ToFrames(score.Seconds(score.Length())));
    Master(audio, score);
    return audio;
}

void TrimSilence(Audio& audio) {
    // About 0.002 of the audio's own peak. If everything is 0, no frame is below the limit and
    // nothing is removed.
    const float inaudible = Peak(audio) * Gain(-54);
    while (!audio.empty() && audio.back().Peak() < inaudible)
        audio.pop_back();
    // The cut may fall in the middle of a wave, so the last 240 frames are eased down to 0.
    FadeOut(audio, 0.005);
}

Audio CutPreview(const Score& score, const Audio& song) {
    const auto rest = std::span(song).subspan(ToFrames(score.Seconds(score.previewStart)));
    // The excerpt is shorter when the song ends within the 24 seconds.
    const auto excerpt = rest.first(std::min(rest.size(), ToFrames(previewSeconds)));
    // A copy, so the fades leave the song itself unchanged.
    Audio preview(excerpt.begin(), excerpt.end());
    FadeIn(preview, 0.02);
    FadeOut(preview, 2.5);
    return preview;
}

} // namespace Bake
