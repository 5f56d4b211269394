/*
 * Moves the sound's clock on in each update and carries the sources' changes to the mixer. Run
 * synchronises at input, before the clock advances, and again at presentation, after which unused
 * sounds are let go. Commands wait in the outbox until the mixdown takes them. The mixdown is
 * rendered by Fill on the device's thread when a device was opened, and otherwise by MixUpTo
 * within the update; Fill uses only the mixdown, the device clock and the host.
 */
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
/// A change in the device's rate smaller than this, in parts per million, is not logged.
constexpr double departureLogGrainPpm = 10;
/// Keeps rounding from putting a moment on the wrong side of a frame.
constexpr double frameTolerance = 1e-4;

} // namespace

ENGINE_SYSTEM(AudioSystem);

AudioSystem::AudioSystem() : host(Host::Current()), start(Time::Moment()), deviceClock(rate, start) {
    // Opened once the members are built, as Fill may be called on another thread from here on.
    isPulledByDevice = host.Sound().Open([this](std::span<StereoFrame> output) { Fill(output); });
    if (isPulledByDevice)
        queuedFrames = host.Sound().QueuedFrames();
    else
        mixdown.decodesOnDemand = true;
}

AudioSystem::~AudioSystem() {
    // Comes before the members are destroyed, since the callback given to Open uses them.
    host.Sound().Close();
}

AudioSystem& AudioSystem::Current() {
    return Global<AudioSystem>();
}

std::shared_ptr<SoundSamples> AudioSystem::Load(std::unique_ptr<SoundReader> reader, std::string name) {
    auto samples = std::make_shared<SoundSamples>(std::move(reader));
    // Also where the updates mix: the mixer then decodes in the call only what this has not got to yet.
    samples->DecodeInBackground();
    sounds.push_back({samples, std::move(name)});
    return samples;
}

void AudioSystem::Watch(AudioSource& source) {
    // Listed once however often it starts, or it would be synchronised more than once in a pass.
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
    const double now = Time::Moment();
    // Game time serves while the device clock has no answer, and the maximum keeps the clock from
    // stepping back. With the tolerance, a moment worked out as 799.99999 counts as frame 800.
    frame = std::max(frame, deviceClock.FrameAt(now).value_or((now - start) * rate) + frameTolerance);
    if (!isPulledByDevice)
        MixUpTo(frame);
    LogDeparture();
}

void AudioSystem::LogDeparture() {
    const double departure = deviceClock.DeparturePpm();
    // Measured against what was last logged, so a slow drift is still logged once it adds up to 10
    // ppm.
    if (std::abs(departure - loggedDeparturePpm) < departureLogGrainPpm)
        return;
    loggedDeparturePpm = departure;
    Log::Info("The sound device plays {:.0f} ppm {} than its nominal rate; the sound's clock follows it",
              std::abs(departure), departure > 0 ? "faster" : "slower");
}

void AudioSystem::MixUpTo(std::int64_t endFrame) {
    constexpr std::int64_t longestMix = 2 * Time::longestCatchUp * rate;
    std::array<StereoFrame, 1024> buffer;
    // After a long gap, frames older than longestMix are skipped. Rendering moves the frontier on,
    // which ends the loop: 2500 frames go out as 1024, 1024 and 452.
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
    // Takes off the tolerance that the clock carries and as much again, so that 800.0001 rounds up
    // to 800 and not 801. Frames before the frontier are mixed already; it is read after Prepare,
    // as the device's thread may move it meanwhile. All sources get this one frame, so what is
    // played in one update starts together.
    const std::int64_t commandFrame =
        std::max<std::int64_t>(std::ceil(frame - 2 * frameTolerance), mixdown.Frontier());
    std::erase_if(sources,
                  [&](Ref<AudioSource> source) { return !source || !source->Synchronise(commandFrame); });

    auto unsent = outbox.begin();
    // Stops at the first command refused, so the rest stay in order for the next pass.
    while (unsent != outbox.end() && mixdown.TrySend(*unsent))
        ++unsent;
    outbox.erase(outbox.begin(), unsent);
}

void AudioSystem::ReleaseUnusedSounds() {
    // Comes before the release, so that damage in a sound that has just ended is still logged, and
    // once only.
    for (LoadedSound& sound : sounds)
        if (sound.samples->IsDamaged() && !std::exchange(sound.isDamageLogged, true))
            Log::Error("The sound \"{}\" is damaged", sound.name);
    // A count of 1 means that this list alone holds the samples; a clip's inUse is weak and does
    // not count.
    std::erase_if(sounds, [](const LoadedSound& sound) { return sound.samples.use_count() == 1; });
}

void AudioSystem::Fill(std::span<StereoFrame> output) {
    const DeviceClock::Answer answer =
        deviceClock.Request(host.Now(), mixdown.Frontier(), static_cast<int>(output.size()));
    // Silence leaves the mixdown where it is, but the output must still be filled.
    if (answer.isSilent)
        std::ranges::fill(output, StereoFrame{});
    else
        mixdown.Render(output, answer.firstFrame);
}

} // namespace Engine
