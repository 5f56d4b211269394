/*
 * Reads three, six or eight hexadecimal digits after a "#" into a vector, whose channels can be
 * filled by index.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t width = text.size() == 3 ? 1 : 2;
    glm::vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
        unsigned level = 0;
        // Parsing stops at the first character that is not a digit, so "#12x" ends short and is
        // refused.
        if (std::from_chars(text.data(), text.data() + width, level, 16).ptr != text.data() + width)
            return std::nullopt;
        // A single "8" gives 8 / 15, the same as "88" with 136 / 255.
        channels[channel] = level / (width == 1 ? 15.f : 255.f);
    }
    return FromVector(channels);
}

} // namespace Engine
