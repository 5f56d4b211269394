#pragma once

#include "engine/audio/Playhead.h"

#include <glm/glm.hpp>
#include <memory>

namespace Engine {

class AudioSystem;
class SoundSamples;

/// One playing of a clip, as the game's thread sees it. What is done to it is heard from its next
/// `Synchronise` on, and until then a new or moved voice stands where it was put.
class Voice {
public:
    struct Settings {
        glm::vec2 gain{1}; ///< Left and right.
        float pitch = 1;
        bool loops = false;
        bool isPaused = false;
    };

    /// It starts as soon as it can, but not before that frame of the output.
    Voice(std::shared_ptr<SoundSamples> samples, std::int64_t clipFrame, std::int64_t earliestFrame);
    Voice(const Voice&) = delete;
    /// Ends it.
    ~Voice();

    /// Where the mixing has got to, at this update's moment.
    double ClipFrame() const;
    /// What leaves the device at this update's moment.
    double HeardClipFrame() const;
    /// Whether the device has begun to play it as it was last started, paused or moved.
    bool IsHeard() const;
    bool IsOver() const;
    void Seek(std::int64_t clipFrame);

    /// Decodes what it is about to play.
    void Prepare() const;
    void Synchronise(const Settings& settings, std::int64_t outputFrame);

private:
    void Silence(std::int64_t outputFrame);

    AudioSystem& system;
    std::shared_ptr<SoundSamples> samples;
    Playhead playhead;
    glm::vec2 gain{0};
    /// What the mixing thread knows it by; 0 while it is not sounding.
    std::uint64_t id = 0;
};

} // namespace Engine
