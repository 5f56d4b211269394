#pragma once

#include "engine/math/Color.h"

#include <array>

namespace Engine {

/// The strengths of a pad's heavy and light motor, from 0 to 1.
using Rumble = std::array<float, 2>;

/// What a host can make its pads do. A pad that is gone, or cannot do it, is left alone.
class PadOutput {
public:
    virtual ~PadOutput() = default;

    /// Lasts until it is set again.
    virtual void SetRumble(int pad, Rumble rumble) = 0;
    virtual void SetLight(int pad, Color color) = 0;
};

} // namespace Engine
