#pragma once

#include "framework/collections/IListExtensions.h"

#include <string>

namespace Engine {
class Fields;
}

namespace Vornhalt::StoryTellers {

/// One row of a table of texts. The game reads `code` and `text`; the rest is for the table's authors.
struct StringCollectionEntry {
    int uid = 0;
    std::string code;
    std::string agent;
    std::string area;
    std::string audio;
    /// May hold chevron tokens.
    std::string text;
    std::string meta;

    void Describe(Engine::Fields& fields);
};

/// A named table of texts.
struct StringCollection {
    std::string name;
    std::vector<StringCollectionEntry> entries;

    /// The texts of the matching rows, lazily.
    template <class Match>
    auto FindAll(Match match) const {
        namespace Lists = InCommon::IListExtensions;
        return Lists::ConvertAll(Lists::FindAll(entries, match), &StringCollectionEntry::text);
    }

    /// The text of the first matching row.
    template <class Match>
    std::optional<std::string> TryFindFirst(Match match) const {
        const auto found = std::ranges::find_if(entries, match);
        return found == entries.end() ? std::nullopt : std::optional(found->text);
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    void Describe(Engine::Fields& fields);
};

} // namespace Vornhalt::StoryTellers
