#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {

enum class SpectrumWindow { Rectangular, BlackmanHarris };

/// The place from which distances to sources are measured, and the way to what is being heard. Sound plays
/// without one too.
class AudioListener final : public Component {
public:
    static constexpr int sampleCount = 1024;

    /// The one enabled last; unset when there is none.
    static Ref<AudioListener> Current();

    /// The last samples of the output up to this update's moment, oldest first. Channel 0 is the left. Past
    /// `sampleCount` they are zeros.
    static void ReadOutput(std::span<float> samples, int channel);
    /// The spectrum of the last `sampleCount` samples, in even steps from 0 to half the output's rate. A sine
    /// wave peaks at its amplitude.
    static void ReadSpectrum(std::span<float> levels, int channel, SpectrumWindow window);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
