#pragma once

#include "engine/math/Random.h"
#include "framework/collections/Sequence.h"

#include <algorithm>
#include <functional>
#include <vector>

/// Small operations on ranges. The first six are lazy (see `Sequence`) and leave their source as it is.
namespace Vornhalt::InCommon::IListExtensions {

/// The item, then the source.
template <class Source>
auto Head(Source&& source, ElementOf<Source> item) {
    return Derive(std::forward<Source>(source), [pending = std::optional(item)](auto& next) mutable {
        return pending ? std::exchange(pending, std::nullopt) : next();
    });
}

/// The source, then the item.
template <class Source>
auto Tail(Source&& source, ElementOf<Source> item) {
    return Derive(std::forward<Source>(source), [pending = std::optional(item)](auto& next) mutable {
        auto element = next();
        return element ? element : std::exchange(pending, std::nullopt);
    });
}

template <class Source, class Match>
auto FindAll(Source&& source, Match match) {
    return Derive(std::forward<Source>(source), [match](auto& next) {
        auto element = next();
        while (element && !std::invoke(match, *element))
            element = next();
        return element;
    });
}

template <class Source, class Match>
auto ExcludeAll(Source&& source, Match match) {
    return FindAll(std::forward<Source>(source), std::not_fn(match));
}

template <class Source, class Match>
auto RemoveAll(Source&& source, Match match) {
    return ExcludeAll(std::forward<Source>(source), match);
}

template <class Source, class Convert>
auto ConvertAll(Source&& source, Convert convert) {
    return Derive(std::forward<Source>(source), [convert](auto& next) {
        const auto element = next();
        return element ? std::make_optional(std::invoke(convert, *element)) : std::nullopt;
    });
}

/// The first match, or the default value.
template <class Source, class Match>
ElementOf<Source> Find(const Source& source, Match match) {
    for (const auto& element : source)
        if (std::invoke(match, element))
            return element;
    return {};
}

/// -1 when nothing matches.
template <class List, class Match>
int FindIndex(const List& list, Match match) {
    const auto found = std::ranges::find_if(list, match);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List>
int IndexOf(const List& list, const ElementOf<List>& value) {
    return FindIndex(list, [&value](const auto& element) { return element == value; });
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
ElementOf<List> Random(const List& list) {
    return list.at(Engine::Random::Shared().Range(0, static_cast<int>(list.size())));
}

/// The same elements, as often, in any order.
template <class List>
bool SameContent(const List& list, const List& other) {
    return std::ranges::is_permutation(list, other);
}

/// Replaces each element by what the function gives for it, or for it and its index.
template <class List, class Function>
List& Mutate(List& list, Function function) {
    for (int i = 0; i < std::ssize(list); ++i) {
        if constexpr (std::is_invocable_v<Function, ElementOf<List>, int>)
            list[i] = function(list[i], i);
        else
            list[i] = function(list[i]);
    }
    return list;
}

template <class Source>
std::vector<ElementOf<Source>> CreateList(const Source& source) {
    std::vector<ElementOf<Source>> list;
    for (const auto& element : source)
        list.push_back(element);
    return list;
}

template <class Source>
auto CreateArray(const Source& source) {
    return CreateList(source);
}

template <class List>
auto Copy(const List& list) {
    return CreateList(list);
}

} // namespace Vornhalt::InCommon::IListExtensions

namespace Vornhalt::CollectionExtensions {

template <class Set>
void AddIfNotExists(Set& set, const typename Set::value_type& value) {
    set.insert(value);
}

} // namespace Vornhalt::CollectionExtensions
