/*
 * Parses the text of numbers, flags, colours and rectangles. ReadNumbers splits an element's text
 * into words and serves rectangles, colours written without a '#', and the vectors of the header.
 * Bad text ends in ContentReader::FailValue, which the code relies on not to return, as it uses
 * the parsed values straight after.
 */
#include "engine/content/FieldTraits.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace Engine {

// Writes while it parses, so a bad later word leaves the earlier numbers already changed. With
// `mayRepeatOne`, "2" fills three numbers with 2, but two words for three numbers still fail.
void ReadNumbers(std::span<float> numbers, const Element& element, bool mayRepeatOne) {
    const std::vector<std::string_view> words = SplitTrimmed(element.PlainText());
    const bool repeats = mayRepeatOne && words.size() == 1;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const bool fits = repeats || words.size() == numbers.size();
        // The count is checked before indexing, because `words[i]` would run past the end of a
        // short list.
        const std::optional<float> number = fits ? ParseNumber<float>(words[repeats ? 0 : i]) : std::nullopt;
        if (!number)
            ContentReader::FailValue(element, fmt::format("{} numbers", numbers.size()));
        numbers[i] = *number;
    }
}

void DescribeNumbers(std::span<float> numbers, std::string_view oneLetterNames, Fields& fields) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        fields(oneLetterNames.substr(i, 1), numbers[i]);
}

void FieldTraits<bool>::Read(bool& value, const Element& element, ContentReader&) {
    const std::string_view text = Trim(element.PlainText());
    if (text != "true" && text != "false")
        ContentReader::FailValue(element, "true or false");
    value = text == "true";
}

void FieldTraits<Color>::Read(Color& value, const Element& element, ContentReader&) {
    const std::vector<std::string_view> words = SplitTrimmed(element.PlainText());
    if (words.empty() || !words.front().starts_with('#')) {
        // Starting from ones leaves the fourth channel at 1 when only three numbers are written.
        glm::vec4 channels(1);
        ReadNumbers({&channels.x, words.size() == 3 ? 3u : 4u}, element);
        value = Color::FromVector(channels);
        return;
    }
    const std::optional<Color> color = Color::FromHex(words.front());
    // A lone hex colour has brightness 1.
    const std::optional<float> brightness = words.size() > 1 ? ParseNumber<float>(words.back()) : 1;
    if (!color || !brightness || words.size() > 2)
        ContentReader::FailValue(element, "a colour");
    // Only the colour channels are scaled: "#ff8000 2" doubles red, green and blue, while alpha
    // stays as the hex text gave it.
    value = (*color * *brightness).WithAlpha(color->a);
}

void FieldTraits<Color>::Describe(Color& value, Fields& fields) {
    fields("r", value.r);
    fields("g", value.g);
    fields("b", value.b);
    fields("a", value.a);
}

void FieldTraits<Rect>::Read(Rect& value, const Element& element, ContentReader&) {
    std::array<float, 4> numbers{};
    ReadNumbers(numbers, element);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldTraits<Rect>::Describe(Rect& value, Fields& fields) {
    fields("x", value.x);
    fields("y", value.y);
    fields("width", value.width);
    fields("height", value.height);
}

} // namespace Engine
