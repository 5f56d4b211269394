#pragma once

#include "framework/json/JSONNodeWriter.h"

#include <fmt/format.h>
#include <string>

namespace Playtest {

/// A JSON object, written as its entries are added.
class Report {
public:
    Report& Add(std::string_view key, const std::string& text) {
        return Raw(key, "\"" + ZunJSON::JSONNodeWriter::Escape(text) + "\"");
    }
    Report& Add(std::string_view key, const char* text) { return Add(key, std::string(text)); }
    template <class Number>
    requires std::is_arithmetic_v<Number> Report& Add(std::string_view key, Number number) {
        return Raw(key, fmt::format("{}", number));
    }
    Report& Add(std::string_view key, const Report& object) { return Raw(key, object.Text()); }
    /// Writes the value as it stands: a list, say.
    Report& Raw(std::string_view key, const std::string& json) {
        text +=
            fmt::format("{}\"{}\":{}", text.empty() ? "" : ",", ZunJSON::JSONNodeWriter::Escape(key), json);
        return *this;
    }

    std::string Text() const { return "{" + text + "}"; }

private:
    std::string text;
};

/// The objects as a JSON list.
inline std::string List(const std::vector<Report>& items) {
    std::string text;
    for (const Report& item : items)
        text += (text.empty() ? "" : ",") + item.Text();
    return "[" + text + "]";
}

} // namespace Playtest
