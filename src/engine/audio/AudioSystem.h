#pragma once

#include "engine/audio/DeviceClock.h"
#include "engine/audio/Mixdown.h"
#include "engine/core/Ref.h"
#include "engine/scene/System.h"

#include <string>

namespace Engine {

class AudioSource;
class Host;
class SoundReader;

/// Keeps the sound's clock, and carries what the sources do in an update to the mixing thread.
///
/// The clock counts frames of output. It runs just ahead of what the device has asked for, so a sound starts
/// at the very frame at which it was played and is heard a short, steady time later; `DeviceClock` keeps it
/// to the device's pace.
class AudioSystem final : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Current();

    /// The clock at this update's moment, in frames. It never steps back.
    double Frame() const { return frame; }
    /// The same in seconds: what `AudioSource::PlayScheduled` takes.
    double Seconds() const { return frame / SoundDevice::framesPerSecond; }
    /// The frame of output that leaves the device at this update's moment: the clock less what the device
    /// holds.
    double HeardFrame() const { return frame - queuedFrames; }
    /// The output heard up to this update's moment.
    void ReadOutput(std::span<StereoFrame> frames) const { mixdown.ReadOutput(frames, HeardFrame()); }

    // For clips and sources.
    std::shared_ptr<SoundSamples> Load(std::unique_ptr<SoundReader> reader, std::string name);
    /// Has the source synchronised in every update, for as long as it has a voice.
    void Watch(AudioSource& source);
    std::uint64_t NewVoiceId() { return ++voiceCount; }
    void Send(VoiceCommand command) { outbox.push_back(std::move(command)); }

private:
    struct LoadedSound {
        std::shared_ptr<SoundSamples> samples;
        std::string name;
        bool isDamageLogged = false;
    };

    void Run(Phase phase) override;
    void AdvanceClock();
    void LogDeparture();
    void MixUpTo(std::int64_t endFrame);
    void Synchronise();
    void ReleaseUnusedSounds();
    /// On the device's thread.
    void Fill(std::span<StereoFrame> output);

    Host& host;
    const double start;
    Mixdown mixdown;
    /// Where the device is, as its thread measures it.
    DeviceClock deviceClock;
    /// The departure from the nominal rate that was last logged, in parts per million.
    double loggedDeparturePpm = 0;
    bool isPulledByDevice = false;
    /// What the device holds after the clock; 0 when the engine writes to it.
    int queuedFrames = 0;

    double frame = 0;
    std::uint64_t voiceCount = 0;
    std::vector<Ref<AudioSource>> sources;
    std::vector<VoiceCommand> outbox;
    std::vector<LoadedSound> sounds;
};

} // namespace Engine
