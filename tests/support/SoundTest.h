#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine test that records what is mixed.
class SoundTest : public EngineTest {
public:
    static constexpr int rate = Engine::SoundDevice::framesPerSecond;

    SoundTest() { host.Sound().isRecording = true; }

    /// A mono clip with the value that `wave` gives for each time in seconds.
    static Engine::Ref<Engine::AudioClip> MakeClip(double seconds, const std::function<double(double)>& wave,
                                                   int clipRate = rate) {
        std::vector<float> samples(std::lround(seconds * clipRate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = wave(static_cast<double>(i) / clipRate);
        const auto clip = Engine::CreateAsset<Engine::AudioClip>();
        clip->SetSamples(std::move(samples), 1, clipRate);
        return clip;
    }

    Engine::Ref<Engine::AudioSource> SourceOf(Engine::Ref<Engine::AudioClip> clip) {
        const auto source = Add<Engine::AudioSource>();
        source->SetClip(clip);
        return source;
    }

    /// The output at that time since the start of the recording, and its last frame.
    Engine::StereoFrame HeardAt(double seconds) {
        return host.Sound().recording.at(std::lround(seconds * rate));
    }
    Engine::StereoFrame Heard() { return host.Sound().recording.back(); }
};

} // namespace Testing
