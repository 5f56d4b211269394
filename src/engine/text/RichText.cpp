/*
 * Turns UTF-8 into two lists of equal length, the letters and their styles. Parse offers what
 * stands between angle brackets to ApplyTag, which changes the open colours and the bold count;
 * whatever that refuses is read by TakeLetter as plain text.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

#include <utf8proc.h>

namespace Engine {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, Color> named[] = {
        {"white", Color::white},   {"black", Color::black},  {"grey", Color::gray},
        {"red", Color::red},       {"lime", Color::green},   {"green", {0, 0.5f, 0}},
        {"blue", Color::blue},     {"cyan", Color::cyan},    {"magenta", Color::magenta},
        {"yellow", Color::yellow}, {"orange", {1, 0.65f, 0}}};
    for (const auto& [name, color] : named)
        if (name == text)
            return color;
    return Color::FromHex(text);
}

char32_t TakeLetter(std::string_view& text) {
    utf8proc_int32_t letter = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), &letter);
    // A malformed byte is dropped alone and shown as U+FFFD, so the loop in Parse moves on
    // whatever the input.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? letter : U'\uFFFD';
}

} // namespace

void RichText::Parse(std::string_view text, bool readsTags) {
    letters.clear();
    styles.clear();
    openColors.clear();
    openBolds = 0;
    while (!text.empty()) {
        const std::size_t tagEnd = readsTags && text.front() == '<' ? text.find('>') : text.npos;
        // After a refused tag only the '<' is taken as a letter, so "<<b>" gives one '<' and then
        // turns bold on.
        if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else if (const char32_t letter = TakeLetter(text); letter != '\r') {
            letters.push_back(letter == '\t' ? ' ' : letter);
            styles.push_back(
                {openColors.empty() ? std::nullopt : std::optional(openColors.back()), openBolds > 0});
        }
    }
}

bool RichText::ApplyTag(std::string_view tag) {
    constexpr std::string_view colorTag = "color=";
    if (tag == "b") {
        // Counted, so that nested bold tags need as many closing ones.
        ++openBolds;
    } else if (tag == "/b" && openBolds > 0) {
        --openBolds;
    } else if (tag == "/color" && !openColors.empty()) {
        openColors.pop_back();
    } else if (tag.starts_with(colorTag)) {
        const std::optional<Color> color = ParseColor(Trim(tag.substr(colorTag.size()), "\""));
        if (color)
            openColors.push_back(*color);
        // An unknown colour leaves the tag in the text.
        return color.has_value();
    } else {
        return false;
    }
    return true;
}

} // namespace Engine
