/*
 * Turns the compiler's spelling of a list of enumeration values into a table of names, then looks
 * values and names up in it. The constructor fills and sorts the entries once; both lookups only
 * read them.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

/// The compiler spells a named value "Space::Kind::Name" and any other "(Space::Kind)7".
std::string_view NameIn(std::string_view spelling) {
    spelling = Trim(spelling, " }]>");
    // With no separator, `npos + 1` wraps to 0 and the whole piece is kept.
    const std::string_view last = spelling.substr(spelling.find_last_of(":) {<") + 1);
    if (last.empty() || !std::isalpha(static_cast<unsigned char>(last.front())))
        return {};
    return Trim(last, "_");
}

} // namespace

EnumTable::EnumTable(std::string_view spelling, const std::vector<long long>& values) {
    const std::vector<std::string_view> spellings = Split(spelling, ",");
    // Text before the values may hold commas too, so pieces are matched from the end: 170 pieces
    // for 168 values start at 2.
    const std::size_t first = spellings.size() - values.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string_view name = NameIn(spellings.at(first + i));
        if (!name.empty() && std::ranges::count(entries, values[i], &Entry::value) == 0)
            entries.push_back({values[i], std::string(name)});
    }
    // Scan order may not rise: over an unsigned 8-bit type, -8 arrives as 248.
    std::ranges::sort(entries, {}, &Entry::value);
}

std::string EnumTable::NameOf(long long value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry != entries.end() ? entry->name : std::to_string(value);
}

std::optional<long long> EnumTable::Parse(std::string_view text) const {
    long long combined = 0;
    for (const std::string_view flag : Split(text, "|")) {
        const auto entry = std::ranges::find(entries, Trim(flag), &Entry::name);
        const std::optional<long long> value =
            entry != entries.end() ? entry->value : ParseNumber<long long>(flag);
        if (!value)
            return std::nullopt;
        // With A = 1, "A|4" gives 5.
        combined |= *value;
    }
    return combined;
}

} // namespace Engine
