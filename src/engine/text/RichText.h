#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace Engine {

/// Text split into letters, each with the style that its tags give it.
class RichText {
public:
    struct Style {
        std::optional<Color> color;
        bool isBold = false;
    };

    /// Reads UTF-8 and, if asked, the tags <b> and <color=...>, which takes "#ff8800" or a common colour's
    /// name. What only looks like a tag stays text. Reuses its memory.
    void Parse(std::string_view text, bool readsTags);

    std::u32string letters;
    std::vector<Style> styles;

private:
    bool ApplyTag(std::string_view tag);

    std::vector<Color> openColors;
    int openBolds = 0;
};

} // namespace Engine
