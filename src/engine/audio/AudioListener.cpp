/*
 * Finds the current listener and reads back the output as samples or as a spectrum. OnEnable and
 * OnDisable keep a global list in the order of enabling; its end is the current listener, so
 * disabling that one brings back the one before. ReadSpectrum gets its samples from ReadOutput and
 * passes them to one shared analyser, which builds its windows and its plan once.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/TypeInfo.h"

#include <array>
#include <kiss_fftr.h>
#include <numbers>
#include <numeric>

namespace Engine {
namespace {

constexpr int sampleCount = AudioListener::sampleCount;
using Samples = std::array<float, sampleCount>;

struct EnabledListeners {
    std::vector<Ref<AudioListener>> list;
};

class SpectrumAnalyser {
public:
    SpectrumAnalyser() {
        rectangular.fill(1);
        for (int i = 0; i < sampleCount; ++i) {
            const double angle = 2 * std::numbers::pi * i / sampleCount;
            // Rises from 0.00006 at sample 0 to 1 at sample 512, which keeps a tone from leaking
            // into distant levels.
            blackmanHarris[i] = 0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) -
                                0.01168 * std::cos(3 * angle);
        }
    }

    void Analyse(const Samples& samples, SpectrumWindow window, std::span<float> levels) const {
        const Samples& weights = window == SpectrumWindow::BlackmanHarris ? blackmanHarris : rectangular;
        // Padded with zeros, to give as many levels as there are samples.
        std::array<float, 2 * sampleCount> weighted{};
        std::ranges::transform(samples, weights, weighted.begin(), std::multiplies());
        std::array<kiss_fft_cpx, sampleCount + 1> bins;
        kiss_fftr(plan.get(), weighted.data(), bins.data());

        // A sine of amplitude A gives a bin of A times half the sum of the weights, so this factor
        // gives A back under either window.
        const float scale = 2 / std::reduce(weights.begin(), weights.end());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Picks bins in even steps without averaging: of 256 levels, level 10 is bin 10 * 1024
            // / 256 = 40, and bins 41 to 43 are passed over. The last bin, at half the rate, is
            // not reached.
            const kiss_fft_cpx bin = bins[i * sampleCount / levels.size()];
            levels[i] = glm::length(glm::vec2(bin.r, bin.i)) * scale;
        }
    }

private:
    // Given no memory of its own to use, kiss_fftr_alloc takes it from malloc, hence std::free.
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan{
        kiss_fftr_alloc(2 * sampleCount, false, nullptr, nullptr), std::free};
    Samples rectangular;
    Samples blackmanHarris;
};

} // namespace

ENGINE_REGISTER(AudioListener);

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = Global<EnabledListeners>().list;
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::ReadOutput(std::span<float> samples, int channel) {
    std::array<StereoFrame, sampleCount> buffer;
    const std::span frames(buffer.data(), std::min(samples.size(), buffer.size()));
    AudioSystem::Current().ReadOutput(frames);
    // Any channel but 0 reads the right side. The transform's end is where the zeros begin.
    const auto rest = std::ranges::transform(frames, samples.begin(),
                                             channel == 0 ? &StereoFrame::left : &StereoFrame::right)
                          .out;
    std::fill(rest, samples.end(), 0);
}

void AudioListener::ReadSpectrum(std::span<float> levels, int channel, SpectrumWindow window) {
    Samples samples;
    ReadOutput(samples, channel);
    Global<SpectrumAnalyser>().Analyse(samples, window, levels);
}

void AudioListener::OnEnable() {
    Global<EnabledListeners>().list.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Global<EnabledListeners>().list, Ref(this));
}

} // namespace Engine
