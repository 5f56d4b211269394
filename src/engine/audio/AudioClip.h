#pragma once

#include "engine/audio/SoundReader.h"
#include "engine/content/Asset.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class SoundSamples;

/// A sound: an .ogg or .wav file, or one made at run time. Its format is known without its samples, which
/// take 12 MB a minute while it is loaded; of a longer sound, only the eleven seconds or so about where it
/// plays are kept.
class AudioClip final : public Asset {
public:
    using OpenReader = std::function<std::unique_ptr<SoundReader>()>;

    /// A longer clip that is loaded by being played is let go again when it no longer plays.
    static constexpr float longestKeptSeconds = 10;

    void Import(const std::string& path) override;
    /// Makes it the sound that such a reader gives; one is opened for each load. Throws when the first
    /// cannot be, or is not mono or stereo.
    void SetSource(OpenReader open);
    /// Makes it these samples, channels interleaved.
    void SetSamples(std::vector<float> samples, int channels, int framesPerSecond);

    const SoundFormat& Format() const { return format; }
    /// The content file that it was imported from; empty for a sound made at run time.
    const std::string& File() const { return file; }
    /// Where its file is first damaged, in seconds into the sound; none when it is whole, or not Ogg Vorbis.
    std::optional<double> FindDamage() const;
    /// In seconds.
    float Length() const;

    /// Returns at once, with the clip ready to play from anywhere. A failure is logged and gives false.
    bool Load();
    /// Whatever is playing it plays on.
    void Unload() { kept.reset(); }
    bool IsLoaded() const { return kept != nullptr; }

    /// Fills `samples`, channels interleaved, from that frame on and with zeros past the end. A long sound is
    /// decoded for it once more, so that what plays it goes on undisturbed.
    bool ReadSamples(std::span<float> samples, std::int64_t firstFrame = 0);

    /// For whatever plays it. Null, and logged, when it cannot be read.
    std::shared_ptr<SoundSamples> AcquireSamples();
    /// A reader of its own, for whatever looks into the whole sound as the file holds it. Throws when it
    /// cannot be opened.
    std::unique_ptr<SoundReader> OpenSound() const { return OpenChecked(); }

private:
    /// What messages call it: its file, or else its name.
    const std::string& Label() const { return file.empty() ? Name() : file; }
    std::unique_ptr<SoundReader> OpenChecked() const;
    std::shared_ptr<SoundSamples> ReadAlone() const;

    std::string file;
    OpenReader open;
    SoundFormat format;
    std::shared_ptr<SoundSamples> kept;
    std::weak_ptr<SoundSamples> inUse;
};

} // namespace Engine
