#pragma once

#include <stdexcept>

namespace Engine {

/// A MIDI, subtitle or video file that cannot be read.
class MediaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace Engine
