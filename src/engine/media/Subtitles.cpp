/*
 * Reads SRT text line by line with a small state machine that expects an item's number, its times
 * or its text. A line of times opens a new item, the lines after it are added to that item, and a
 * blank line closes it. The first line that fits no state ends the parse with its line number.
 */
#include "engine/media/Subtitles.h"

#include "engine/core/Strings.h"
#include "engine/media/MediaError.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Left in place, the mark would stick to the first number and keep it from parsing.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view arrow = "-->";

/// "01:02:03,456" in milliseconds.
std::optional<int> ParseTime(std::string_view text) {
    // The hours end before the sum would overflow.
    constexpr struct {
        // The longest time accepted, 499:59:59,999, comes to 1,799,999,999, which fits a 32-bit
        // int.
        int limit, milliseconds;
    } units[] = {{500, 3'600'000}, {60, 60'000}, {60, 1000}, {1000, 1}};

    const std::vector<std::string_view> parts = Split(text, ":,.");
    // A fraction such as "5" is refused, since it would count as 5 milliseconds and not as half a
    // second.
    if (parts.size() != std::size(units) || parts.back().size() != 3)
        return std::nullopt;
    int time = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> count = ParseNumber<int>(parts[i]);
        // The test for the sign catches "-0", which is not below 0 once parsed.
        if (!count || parts[i].starts_with('-') || *count < 0 || *count >= units[i].limit)
            return std::nullopt;
        // "01:02:03,456" adds up to 3,600,000 + 120,000 + 3,000 + 456 = 3,723,456.
        time += *count * units[i].milliseconds;
    }
    return time;
}

/// "start --> end"; a position on the screen may follow, which is ignored.
std::optional<SubtitleItem> ParseTimes(std::string_view line) {
    const std::size_t middle = line.find(arrow);
    if (middle == line.npos)
        return std::nullopt;
    const std::string_view rest = Trim(line.substr(middle + arrow.size()));
    const std::optional<int> start = ParseTime(Trim(line.substr(0, middle)));
    // Without a space the search gives npos, and substr then takes the whole rest.
    const std::optional<int> end = ParseTime(rest.substr(0, rest.find(' ')));
    return start && end ? std::optional(SubtitleItem{*start, *end}) : std::nullopt;
}

} // namespace

std::vector<SubtitleItem> ParseSrt(std::string_view text) {
    enum class Expected { Item, Times, Text };

    text.remove_prefix(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
    std::vector<SubtitleItem> items;
    Expected expected = Expected::Item;
    int lineNumber = 0;
    for (const std::string_view untrimmed : Split(text, "\n")) {
        const std::string_view line = Trim(untrimmed);
        ++lineNumber;
        // A blank line after an item's number falls through to the throw below, because its times
        // are missing.
        if (line.empty() && expected != Expected::Times) {
            expected = Expected::Item;
        } else if (expected == Expected::Text) {
            // Text is expected only after an item was added, so back() exists. This branch comes
            // before the number's, so a subtitle that reads "42" stays text.
            items.back().lines.emplace_back(line);
        } else if (expected == Expected::Item && ParseNumber<int>(line)) {
            // The number is optional and its value is not used: a line of times is also accepted
            // in its place.
            expected = Expected::Times;
        } else if (const std::optional<SubtitleItem> item = ParseTimes(line)) {
            items.push_back(*item);
            expected = Expected::Text;
        } else {
            throw MediaError(
                fmt::format("Line {} of the subtitles is not a start and an end time", lineNumber));
        }
    }
    if (expected == Expected::Times)
        throw MediaError(fmt::format("The subtitles are cut short after line {}", lineNumber));
    return items;
}

} // namespace Engine
