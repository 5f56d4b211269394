#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SubtitleItem {
    /// In milliseconds.
    int startTime = 0;
    int endTime = 0;
    std::vector<std::string> lines;

    bool operator==(const SubtitleItem&) const = default;
};

/// The items of UTF-8 text in the SRT format, in their written order. Throws a `MediaError` that names the
/// line.
std::vector<SubtitleItem> ParseSrt(std::string_view text);

} // namespace Engine
