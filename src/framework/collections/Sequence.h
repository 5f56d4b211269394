#pragma once

#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

namespace Vornhalt {

/// A range that works out each element when it is reached, and starts afresh every time it is walked.
/// `Start` makes a cursor: a function that gives the next element, or none at the end. A cursor may refer
/// to what `Start` has captured, so it does not outlive its sequence.
template <class Start>
class Sequence {
    using Cursor = std::invoke_result_t<const Start&>;

public:
    class Iterator {
    public:
        explicit Iterator(Cursor next) : cursor(std::move(next)), current(cursor()) {}

        const auto& operator*() const { return *current; }
        void operator++() { current = cursor(); }
        bool operator==(std::default_sentinel_t) const { return !current; }

    private:
        Cursor cursor;
        std::invoke_result_t<Cursor&> current;
    };

    explicit Sequence(Start start) : start(std::move(start)) {}

    Iterator begin() const { return Iterator(start()); }
    std::default_sentinel_t end() const { return {}; }

private:
    Start start;
};

template <class Range>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>;

/// A cursor over a range, which it does not touch before the first call.
template <class Range>
auto CursorOver(const Range& range) {
    using Position = std::optional<decltype(std::begin(range))>;
    return [&range, at = Position()]() mutable -> std::optional<ElementOf<Range>> {
        if (!at)
            at.emplace(std::begin(range));
        else if (*at != std::end(range))
            ++*at;
        if (*at == std::end(range))
            return std::nullopt;
        return **at;
    };
}

/// The sequence whose cursor is `step`, called with a cursor over the source. Each walk has its own copy of
/// `step`. A named source is referred to, and a temporary one kept.
template <class Source, class Step>
auto Derive(Source&& source, Step step) {
    return Sequence([held = std::tuple<Source>(std::forward<Source>(source)), step] {
        return [next = CursorOver(std::get<0>(held)), step = step]() mutable { return step(next); };
    });
}

} // namespace Vornhalt
