/*
 * Parses colour keys and blends between the two that surround a time. Both ways of building go
 * through the constructor, whose sorting the binary search in `Evaluate` depends on.
 */
#include "engine/math/Gradient.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Engine {

Gradient::Gradient(std::vector<Key> keys) : keys(std::move(keys)) {
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Gradient Gradient::Parse(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string_view key : SplitTrimmed(text, ",")) {
        const std::vector<std::string_view> words = SplitTrimmed(key);
        const std::optional<float> time = ParseNumber<float>(words.front());
        const std::optional<Color> color = Color::FromHex(words.back());
        // Not-a-number is refused because it has no place in an order of times.
        if (words.size() != 2 || !time || std::isnan(*time) || !color)
            throw std::invalid_argument(fmt::format("\"{}\" is not a time and a colour", key));
        keys.push_back({*time, *color});
    }
    return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::white;
    // The first key later than the time; among keys with equal times, the last therefore wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->color;
    const Key& previous = next[-1];
    if (next == keys.end())
        return previous.color;
    // Between keys at 0 and 2, time 0.5 blends by 0.25.
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

} // namespace Engine
