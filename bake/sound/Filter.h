/*
 * Filters stereo audio one frame at a time, with state that carries over between calls. One filter
 * therefore serves one stream, in order, and may be retuned between frames.
 */
#pragma once

#include "bake/sound/Audio.h"

#include <algorithm>
#include <numbers>

namespace Bake {

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    enum class Pass { Low, Band, High };
    /// The resonance that gives no peak.
    static constexpr double flat = 0.707;

    Filter(Pass pass, double hertz, double resonance = flat)
        : pass(pass), damping(static_cast<float>(1 / resonance)) {
        Tune(hertz);
    }

    void Tune(double hertz) {
        // The limits are 4.8 and 22560 Hz at this sample rate. The tangent grows without bound
        // towards half the rate, so the upper one keeps the slope finite.
        slope = static_cast<float>(std::tan(std::numbers::pi * std::clamp(hertz / sampleRate, 0.0001, 0.47)));
        scale = 1 / (1 + slope * (slope + damping));
    }

    Frame operator()(Frame input) {
        const Frame band = (bandState + (input + noiseFloor - lowState) * slope) * scale + noiseFloor;
        const Frame low = lowState + band * slope;
        bandState = band * 2 - bandState;
        lowState = low * 2 - lowState;
        if (pass == Pass::Low)
            return low;
        // The high pass is what remains of the input once the other two are taken away.
        return pass == Pass::Band ? band * damping : input - band * damping - low;
    }

    void Apply(std::span<Frame> audio) {
        for (Frame& frame : audio)
            frame = (*this)(frame);
    }

private:
    Pass pass;
    float damping;
    float slope = 0, scale = 1;
    Frame bandState, lowState;
};

} // namespace Bake
