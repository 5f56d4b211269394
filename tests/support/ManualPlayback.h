/*
 * A playback source whose position is a plain field: a test writes the time, readers get it back
 * unchanged, and the transport calls do nothing.
 */
#pragma once

#include "audio/song/IPlaybackSource.h"
#include "engine/core/Tracked.h"

namespace Testing {

/// Silent music that is wherever the test says.
struct ManualPlayback final : Vornhalt::IPlaybackSource, Engine::Tracked {
    double PlaybackTime() const override { return time; }
    // Stays true even after Pause or Stop.
    bool IsPlaying() const override { return true; }
    void Play(float, float, bool) override {}
    void Pause() override {}
    void Stop(float) override {}
    void Resume() override {}
    void UpdatePlayback(float) override {}
    std::span<float> GetSpectrumData(std::span<float>, int, Engine::SpectrumWindow) override { return {}; }

    double time = 0;
};

} // namespace Testing
