/*
 * Turns a sound file or samples in memory into a source that can be opened again for each load.
 * SetSource checks the format that a first reader gives, and OpenChecked holds each later reader
 * to it, so that channel counts and lengths taken from the clip fit the samples. Loaded samples
 * are shared: inUse only watches them, while kept holds them for the clip itself. AcquireSamples
 * takes what inUse still finds before it has AudioSystem load anew.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggFile.h"
#include "engine/audio/SoundSamples.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Engine {
namespace {

/// Longer than any song, and short enough that a damaged header cannot ask for all the memory there is: a
/// streamed sound keeps a word for each block of its whole length.
constexpr std::int64_t longestSeconds = 3600;
/// The most that sound files are made at.
constexpr int mostFramesPerSecond = 192000;

// Readers share one constant vector, so opening such a clip again copies no samples.
class MemoryReader final : public SoundReader {
public:
    MemoryReader(std::shared_ptr<const std::vector<float>> all, SoundFormat format)
        : all(std::move(all)), format(format) {}

    SoundFormat Format() const override { return format; }
    // The caller keeps the range within the sound. Channels are interleaved, so frame 100 of a
    // stereo sound starts at value 200.
    bool Read(std::int64_t firstFrame, std::span<float> samples) override {
        std::copy_n(all->begin() + firstFrame * format.channels, samples.size(), samples.begin());
        return true;
    }

private:
    std::shared_ptr<const std::vector<float>> all;
    SoundFormat format;
};

} // namespace

ENGINE_IMPORT(AudioClip, ".ogg");
ENGINE_IMPORT(AudioClip, ".wav");

void AudioClip::Import(const std::string& path) {
    SetSource([disk = ContentFiles::Locate(path)] { return OpenSoundFile(disk); });
    // Set only once SetSource has not thrown, so a failed import keeps the earlier name.
    file = path;
}

std::optional<double> AudioClip::FindDamage() const {
    return file.empty() ? std::nullopt : OggFile::FindDamage(ContentFiles::Locate(file));
}

void AudioClip::SetSource(OpenReader openReader) {
    // This reader is opened for its format alone and dropped at once. Every check comes before the
    // members change, so a source that throws leaves the clip as it was.
    const SoundFormat found = openReader()->Format();
    if (found.channels < 1 || found.channels > 2)
        throw std::invalid_argument("A sound has one or two channels");
    if (found.frameCount == std::numeric_limits<std::int64_t>::max())
        throw std::invalid_argument(
            "The length of the sound cannot be read, as when its file has been cut off: "
            "make the file again from its source");
    if (found.framesPerSecond < 1 || found.framesPerSecond > mostFramesPerSecond || found.frameCount < 0)
        throw std::invalid_argument(fmt::format(
            "The file is damaged: it gives {} frames a second and a length of {} frames, which no sound has; "
            "save the sound again, as Ogg Vorbis or WAV",
            found.framesPerSecond, found.frameCount));
    // Compares frames, not whole seconds, which would let a sound of 3600.5 s through. At 44100
    // frames a second the most is 158,760,000 frames.
    if (found.frameCount > longestSeconds * found.framesPerSecond) {
        // For example, 5430 s reads 1 h 30 min 30 s: 5430 / 3600 is 1, 5430 / 60 % 60 is 90 % 60,
        // and 5430 % 60 is 30.
        const std::int64_t seconds = found.frameCount / found.framesPerSecond;
        throw std::invalid_argument(fmt::format("The sound lasts {} h {} min {} s, and the game plays a "
                                                "sound of an hour at most: cut it to an hour "
                                                "or less, as \"sox FILE SHORTER trim 0 {}\" does",
                                                seconds / 3600, seconds / 60 % 60, seconds % 60,
                                                longestSeconds));
    }
    open = std::move(openReader);
    format = found;
    kept.reset();
    // Without this, AcquireSamples would go on giving the old sound for as long as something plays
    // it.
    inUse.reset();
}

void AudioClip::SetSamples(std::vector<float> samples, int channels, int framesPerSecond) {
    // Counted before the samples are moved away below. With 0 channels the division is by 1, and
    // SetSource then refuses the format. Values that fill no whole frame are not counted: 7 in
    // stereo make 3 frames.
    const SoundFormat given{channels, framesPerSecond, std::ssize(samples) / std::max(1, channels)};
    SetSource([given, all = std::make_shared<const std::vector<float>>(std::move(samples))] {
        return std::make_unique<MemoryReader>(all, given);
    });
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(format.frameCount) / format.framesPerSecond);
}

bool AudioClip::Load() {
    // Held whatever the length, so a long clip too stays loaded until Unload or a new source. A
    // failure leaves null, which IsLoaded reports.
    kept = AcquireSamples();
    return IsLoaded();
}

bool AudioClip::ReadSamples(std::span<float> samples, std::int64_t firstFrame) {
    // Comes first, so that each early return and all frames past the end leave zeros.
    std::ranges::fill(samples, 0);
    std::shared_ptr<SoundSamples> source = AcquireSamples();
    if (!source || firstFrame < 0)
        return false;
    // A streamed sound is read through samples of its own, so that what plays it keeps its blocks.
    if (source->IsStreamed())
        source = ReadAlone();
    if (!source)
        return false;
    // Negative when the first frame lies past the end; the loop then does not run.
    const std::int64_t count =
        std::min(std::ssize(samples) / format.channels, format.frameCount - firstFrame);
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t first = firstFrame + done;
        // A part reaches over at most blocksAhead blocks, the one it starts in included, and so
        // ends on a block's edge or at the count. With blocks of 100 frames and 4 ahead, a part
        // from frame 130 has 400 - 30 = 370 frames and ends at 500.
        const std::int64_t part =
            std::min(count - done, SoundSamples::blocksAhead * SoundSamples::blockFrames -
                                       first % SoundSamples::blockFrames);
        source->Decode(first, part);
        // Lives for one turn of the loop, so it is gone before the next Decode.
        const SoundSamples::Reading reading(*source);
        for (std::int64_t frame = first; frame < first + part; ++frame)
            for (int channel = 0; channel < format.channels; ++channel)
                samples[(frame - firstFrame) * format.channels + channel] =
                    source->At(frame)[channel] / SoundSamples::fullScale;
        done += part;
    }
    return !source->IsDamaged();
}

std::unique_ptr<SoundReader> AudioClip::OpenChecked() const {
    if (!open)
        throw std::logic_error("It has no samples");
    std::unique_ptr<SoundReader> reader = open();
    // A file can be saved anew while the game runs, and the clip still counts by the format that
    // it found first.
    if (reader->Format() != format)
        throw std::runtime_error("It has changed");
    return reader;
}

// Goes past AudioSystem and inUse: the samples belong to the caller alone.
std::shared_ptr<SoundSamples> AudioClip::ReadAlone() const {
    try {
        return std::make_shared<SoundSamples>(OpenChecked());
    } catch (const std::exception& error) {
        Log::Error("Cannot load the sound \"{}\": {}", Label(), error.what());
        return nullptr;
    }
}

std::shared_ptr<SoundSamples> AudioClip::AcquireSamples() {
    std::shared_ptr<SoundSamples> samples = inUse.lock();
    try {
        if (!samples) {
            // inUse does not keep the samples alive. When the load throws, both stay empty and the
            // next call tries again.
            inUse = samples = AudioSystem::Current().Load(OpenChecked(), Label());
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot load the sound \"{}\": {}", Label(), error.what());
    }
    // A short clip is kept from its first use on, one of exactly 10 s included; a longer one lasts
    // as long as whoever holds the result.
    if (Length() <= longestKeptSeconds)
        kept = samples;
    return samples;
}

} // namespace Engine
