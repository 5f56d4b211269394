#pragma once

#include "audio/song/ClipWithMidi.h"

#include <span>

namespace Vornhalt::Modules::MusicSyncModules {

/// What the sync signals read.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    /// In seconds.
    virtual double PlaybackTime() const = 0;
    /// Filled anew by each call.
    virtual std::span<const float> GetSpectrumData() = 0;
    /// May be null.
    virtual SharedMidi GetMidiSequence() const = 0;
};

} // namespace Vornhalt::Modules::MusicSyncModules
