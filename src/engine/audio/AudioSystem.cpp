#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSamples.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"

#include <array>

namespace Engine {
namespace {

constexpr int rate = SoundDevice::framesPerSecond;
/// A device asks at uneven times; each request moves the clock only this share of the way to it.
constexpr double leadSmoothing = 0.02;
/// A device that falls further behind skips ahead instead of holding the game back.
constexpr double longestLagFrames = 0.1 * rate;
/// Keeps rounding from putting a moment on the wrong side of a frame.
constexpr double frameTolerance = 1e-4;

} // namespace

ENGINE_SYSTEM(AudioSystem);

AudioSystem::AudioSystem() : host(Host::Current()), start(Time::Moment()) {
    isPulledByDevice = host.Sound().Open([this](std::span<StereoFrame> output) { Fill(output); });
    if (isPulledByDevice)
        queuedFrames = host.Sound().QueuedFrames();
    else
        mixdown.decodesOnDemand = true;
}

AudioSystem::~AudioSystem() {
    host.Sound().Close();
}

AudioSystem& AudioSystem::Current() {
    return Global<AudioSystem>();
}

std::shared_ptr<SoundSamples> AudioSystem::Load(std::unique_ptr<SoundReader> reader, std::string name) {
    auto samples = std::make_shared<SoundSamples>(std::move(reader));
    if (isPulledByDevice)
        samples->DecodeInBackground();
    sounds.push_back({samples, std::move(name)});
    return samples;
}

void AudioSystem::Watch(AudioSource& source) {
    if (std::ranges::count(sources, Ref(source)) == 0)
        sources.push_back(source);
}

void AudioSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        // What was played between two updates belongs to the earlier one.
        Synchronise();
        AdvanceClock();
    } else if (phase == Phase::Presentation) {
        Synchronise();
        ReleaseUnusedSounds();
    }
}

void AudioSystem::AdvanceClock() {
    frame = std::max(frame, (Time::Moment() - start) * rate + lead + frameTolerance);
    if (!isPulledByDevice)
        MixUpTo(frame);
}

void AudioSystem::MixUpTo(std::int64_t endFrame) {
    constexpr std::int64_t longestMix = 2 * Time::longestCatchUp * rate;
    std::array<StereoFrame, 1024> buffer;
    for (std::int64_t next = std::max(mixdown.Frontier(), endFrame - longestMix); next < endFrame;
         next = mixdown.Frontier()) {
        const std::span output(buffer.data(), std::min(std::ssize(buffer), endFrame - next));
        mixdown.Render(output, next);
        host.Sound().Write(output);
    }
}

void AudioSystem::Synchronise() {
    for (const Ref<AudioSource> source : sources)
        if (source)
            source->Prepare();
    const std::int64_t commandFrame =
        std::max<std::int64_t>(std::ceil(frame - 2 * frameTolerance), mixdown.Frontier());
    std::erase_if(sources,
                  [&](Ref<AudioSource> source) { return !source || !source->Synchronise(commandFrame); });

    auto unsent = outbox.begin();
    while (unsent != outbox.end() && mixdown.TrySend(*unsent))
        ++unsent;
    outbox.erase(outbox.begin(), unsent);
}

void AudioSystem::ReleaseUnusedSounds() {
    for (LoadedSound& sound : sounds)
        if (sound.samples->IsDamaged() && !std::exchange(sound.isDamageLogged, true))
            Log::Error("The sound \"{}\" is damaged", sound.name);
    std::erase_if(sounds, [](const LoadedSound& sound) { return sound.samples.use_count() == 1; });
}

void AudioSystem::Fill(std::span<StereoFrame> output) {
    const double hostFrame = (host.Now() - start) * rate;
    std::int64_t firstFrame = mixdown.Frontier();
    const double lag = hostFrame + lead - (firstFrame + std::ssize(output));
    if (lag > longestLagFrames || (firstFrame == 0 && lag > 0))
        firstFrame += lag;
    else
        lead = lead - lag * leadSmoothing;
    mixdown.Render(output, firstFrame);
}

} // namespace Engine
