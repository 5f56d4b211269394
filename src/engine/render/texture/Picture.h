#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// Pixels in memory: four bytes each (red, green, blue, opacity), row by row from the bottom.
struct Picture {
    static constexpr int bytesPerPixel = 4;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> bytes;
    /// Its clear pixels have the colour of their surroundings. A file written so says it, and reads so again.
    bool isBled = false;

    /// Both throw `std::runtime_error` for what is not a picture.
    static Picture Decode(std::string_view png);
    static glm::ivec2 Measure(std::string_view png);

    /// Throws `std::out_of_range`.
    Color At(int x, int y) const;

    /// Gives fully clear pixels the colour of their surroundings, so that filtering leaves no dark fringe.
    /// Does nothing to a picture that is bled already, such as one that the build has baked.
    void BleedIntoClearPixels();

    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;
};

/// A channel as one byte, clamped.
inline std::uint8_t ChannelByte(float channel) {
    return ToInt<std::uint8_t>(channel * 255 + 0.5f);
}

} // namespace Engine
