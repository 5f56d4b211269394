#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

/// Where in a clip a voice is at any frame of the output. The game and the mixing thread each work it out
/// for themselves, and so agree without waiting for each other.
struct Playhead {
    std::int64_t outputFrame = 0; ///< It stands at `clipFrame` until then.
    double clipFrame = 0;
    double step = 0;             ///< Clip frames for each output frame.
    std::int64_t loopFrames = 0; ///< The clip's length when it loops.

    double At(double frame) const {
        const double reached = clipFrame + std::max(0.0, frame - outputFrame) * step;
        return loopFrames > 0 ? std::fmod(reached, loopFrames) : reached;
    }
};

} // namespace Engine
