/*
 * Reads insets from one, two or four numbers and throws on anything else.
 */
#include "engine/ui/Insets.h"

#include "engine/core/Strings.h"

#include <stdexcept>

namespace Engine {

Insets Insets::Parse(std::string_view text) {
    const std::vector<std::string_view> words = SplitTrimmed(text);
    const std::size_t count = words.size();
    const auto side = [&](std::size_t index) {
        const bool isWhole = count == 1 || count == 2 || count == 4;
        // Shorter forms repeat: "4 8" gives left 4, bottom 8, right 4, top 8. The count is checked
        // first, so an empty text never divides by zero.
        const std::optional<float> number = isWhole ? ParseNumber<float>(words[index % count]) : std::nullopt;
        if (!number)
            throw std::invalid_argument("Insets are 1, 2 or 4 numbers, not \"" + std::string(text) + "\"");
        return *number;
    };
    return {side(0), side(1), side(2), side(3)};
}

} // namespace Engine
