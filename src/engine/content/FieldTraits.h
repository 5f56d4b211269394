/*
 * Reads typed values from content elements and copies them for clones, choosing the code for each
 * type at compile time by specialising one template. `FieldType::Of` wraps a specialisation in
 * functions on void pointers, so that fields of different types can sit in one list. Lists,
 * arrays, maps, optionals and shared records work recursively, handing each part to the traits of
 * its own type along with the reader or cloner. Records instead go through ContentReader and
 * Cloner, which receive the record's address and its FieldType. A type that no specialisation
 * matches does not compile as a field.
 */
#pragma once

#include "engine/content/Cloner.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Rotation.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace Engine {

/// How a type is read from content (docs/content.md shows the written forms). A specialisation has
///
///     static void Read(T&, const Element&, ContentReader&);
///
/// and, where they apply, `Copy(from, to, Cloner&)` in place of assignment, `Describe(T&, Fields&)` to name
/// its parts for clips, and `Get` and `Set` to be driven by a curve.
///
/// A type of one's own rarely needs one: a record lists its members in `void Describe(Fields&)`, and a value
/// written as one text has `static T Parse(std::string_view)`, which throws `std::invalid_argument`.
template <class T>
struct FieldTraits;

/// The traits of a type, behind plain function pointers. Those that the type lacks are null.
struct FieldType {
    // The pointers are cast back without a check, so each must point to exactly the type that this
    // FieldType was made for.
    void (*read)(void* value, const Element&, ContentReader&) = nullptr;
    void (*copy)(void* from, void* to, Cloner&) = nullptr;
    void (*describe)(void* value, Fields&) = nullptr;
    float (*get)(const void* value) = nullptr;
    void (*set)(void* value, float) = nullptr;

    template <class T>
    static const FieldType& Of();
};

template <class T>
void CopyValue(T& from, T& to, Cloner& cloner) {
    // Plain assignment is only for types without a `Copy`. A reference copied that way would still
    // point at the original's target, and a shared record would be shared with the clone.
    if constexpr (requires { FieldTraits<T>::Copy(from, to, cloner); })
        FieldTraits<T>::Copy(from, to, cloner);
    else
        to = from;
}

template <class T>
T ReadValue(const Element& element, ContentReader reader = {}) {
    // Starts from a fresh value, so whatever the element leaves out has the type's default and
    // nothing from an earlier value. The default reader is enough for types whose `Read` ignores
    // it, such as numbers and vectors.
    T value{};
    FieldTraits<T>::Read(value, element, reader);
    return value;
}

template <class T>
const FieldType& FieldType::Of() {
    using Traits = FieldTraits<T>;
    // There is one constant per type, built at compile time and alive for the whole run, so a
    // Field can keep its address.
    static constexpr FieldType type = [] {
        FieldType result;
        result.read = [](void* value, const Element& element, ContentReader& reader) {
            Traits::Read(*static_cast<T*>(value), element, reader);
        };
        result.copy = [](void* from, void* to, Cloner& cloner) {
            CopyValue(*static_cast<T*>(from), *static_cast<T*>(to), cloner);
        };
        if constexpr (requires { &Traits::Describe; })
            result.describe = [](void* value, Fields& fields) {
                Traits::Describe(*static_cast<T*>(value), fields);
            };
        // Only `Set` is tested for, so traits that have `Set` must have `Get` too, or this does
        // not compile.
        if constexpr (requires { &Traits::Set; }) {
            result.get = [](const void* value) { return Traits::Get(*static_cast<const T*>(value)); };
            result.set = [](void* value, float number) { Traits::Set(*static_cast<T*>(value), number); };
        }
        return result;
    }();
    return type;
}

/// Reads exactly that many numbers separated by blanks, or with `mayRepeatOne` also one number for them all.
void ReadNumbers(std::span<float> numbers, const Element& element, bool mayRepeatOne = false);
/// Lists adjacent numbers under the given names.
void DescribeNumbers(std::span<float> numbers, std::string_view oneLetterNames, Fields& fields);

// Covers whole and floating-point numbers. `bool` is arithmetic as well, but its full
// specialisation below takes precedence.
template <class T>
requires std::is_arithmetic_v<T>
struct FieldTraits<T> {
    static void Read(T& value, const Element& element, ContentReader&) {
        const std::optional<T> number = ParseNumber<T>(element.PlainText());
        if (!number)
            ContentReader::FailValue(element, std::is_integral_v<T> ? "a whole number in range" : "a number");
        value = *number;
    }
    static float Get(const T& value) { return static_cast<float>(value); }
    static void Set(T& value, float number) {
        // A plain cast would cut 2.9 down to 2, so whole-number types are rounded first.
        if constexpr (std::is_integral_v<T>)
            value = ToInt<T>(Round(number));
        else
            value = number;
    }
};

template <>
struct FieldTraits<bool> {
    static void Read(bool& value, const Element& element, ContentReader&);
    static float Get(const bool& value) { return value; }
    static void Set(bool& value, float number) { value = IsOn(number); }
    // The threshold is inclusive: 0.5 is on and 0.49 is off.
    static bool IsOn(float number) { return number >= 0.5f; }
};

// Enums have neither `Get` nor `Set`, so their FieldType leaves both null and offers a curve
// nothing to drive.
template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> {
    static void Read(T& value, const Element& element, ContentReader&) {
        value = static_cast<T>(ContentReader::ReadEnum(element, EnumTable::Of<T>()));
    }
};

template <>
struct FieldTraits<std::string> {
    static void Read(std::string& value, const Element& element, ContentReader&) {
        value = element.PlainText();
    }
};

template <glm::length_t size>
struct FieldTraits<Vector<size>> {
    static void Read(Vector<size>& value, const Element& element, ContentReader&) {
        // Treats the components as adjacent floats starting at x. One number is repeated, so "2"
        // gives a three-part vector of 2, 2, 2.
        ReadNumbers({&value.x, size}, element, true);
    }
    static void Describe(Vector<size>& value, Fields& fields) {
        DescribeNumbers({&value.x, size}, "xyzw", fields);
    }
};

// Written as three Euler angles. They are read as a vector, so a single number stands for all
// three angles. Without a `Describe`, the parts of a rotation are not listed for clips.
template <>
struct FieldTraits<glm::quat> {
    static void Read(glm::quat& value, const Element& element, ContentReader&) {
        value = FromEuler(ReadValue<glm::vec3>(element));
    }
};

template <>
struct FieldTraits<Color> {
    static void Read(Color& value, const Element& element, ContentReader&);
    static void Describe(Color& value, Fields& fields);
};

template <>
struct FieldTraits<Rect> {
    static void Read(Rect& value, const Element& element, ContentReader&);
    static void Describe(Rect& value, Fields& fields);
};

template <class T>
concept Record = requires(T record, Fields& fields) {
    record.Describe(fields);
};

// Records are excluded because a type with both `Describe` and `Parse` would otherwise match two
// specialisations, neither more specific than the other, and fail to compile.
template <class T>
concept Parsable = !Record<T> && requires(std::string_view text) {
    T::Parse(text);
};

template <Parsable T>
struct FieldTraits<T> {
    static void Read(T& value, const Element& element, ContentReader&) {
        value = T::Parse(element.PlainText());
    }
};

template <Record T>
struct FieldTraits<T> {
    static void Read(T& value, const Element& element, ContentReader& reader) {
        reader.ReadRecord(&value, FieldType::Of<T>(), element);
    }
    static void Copy(T& from, T& to, Cloner& cloner) { cloner.CopyRecord(&from, &to, FieldType::Of<T>()); }
    static void Describe(T& value, Fields& fields) { value.Describe(fields); }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& value, const Element& element, ContentReader& reader) {
        value = reader.ReadReference(element, Wanted::Of<T>()).template As<T>();
    }
    // The reference is widened to `Object` for the cloner, which decides what the clone points at,
    // and is then narrowed back to the field's type.
    static void Copy(Ref<T>& from, Ref<T>& to, Cloner& cloner) {
        to = cloner.Remap(from.template As<Object>()).template As<T>();
    }
};

// Tells a list's `Read` whether its items are references, which it passes on to `ForEachItem`.
template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const Element& element, ContentReader& reader) {
        // A written list replaces the one that was there, defaults included, whereas a map adds to
        // its entries.
        list.clear();
        reader.ForEachItem(element, isRef<T>,
                           [&](const Element& item) { list.push_back(ReadValue<T>(item, reader)); });
    }
    static void Copy(std::vector<T>& from, std::vector<T>& to, Cloner& cloner) {
        // Numbers need no cloner. The branch is also required for `std::vector<bool>`, whose
        // elements are proxies that cannot bind to the `bool&` that CopyValue takes.
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            // Fresh elements are made first, so nothing of the old contents of `to` is left and
            // each `to[i]` exists before it is copied into.
            to = std::vector<T>(from.size());
            for (std::size_t i = 0; i < from.size(); ++i)
                CopyValue(from[i], to[i], cloner);
        }
    }
};

template <class T, std::size_t size>
struct FieldTraits<std::array<T, size>> {
    static void Read(std::array<T, size>& list, const Element& element, ContentReader& reader) {
        // Reading goes through a vector so that the count is known before the array is touched:
        // two items for an array of three fail and leave it unchanged.
        std::vector<T> items = ReadValue<std::vector<T>>(element, reader);
        if (items.size() != size)
            element.Fail("\"" + element.name + "\" needs " + std::to_string(size) + " items");
        std::move(items.begin(), items.end(), list.begin());
    }
    static void Copy(std::array<T, size>& from, std::array<T, size>& to, Cloner& cloner) {
        for (std::size_t i = 0; i < size; ++i)
            CopyValue(from[i], to[i], cloner);
    }
};

/// Attribute and child names are the keys. Entries are added to those that are there already.
template <class T, class Order>
struct FieldTraits<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Element& element, ContentReader& reader) {
        // Attributes come before children, so a key present as both is read twice into the same
        // entry, the child last. Indexing creates a missing entry and otherwise reads over the
        // existing value.
        for (const auto* entries : {&element.attributes, &element.children})
            for (const Element& entry : *entries)
                FieldTraits<T>::Read(map[entry.name], entry, reader);
    }
    static void Copy(Map& from, Map& to, Cloner& cloner) {
        // Unlike `Read`, a copy drops earlier entries, so the clone ends up with exactly the keys
        // of `from`.
        to.clear();
        for (auto& [key, value] : from)
            CopyValue(value, to[key], cloner);
    }
};

/// A value that is there only when it is given: an optional, or a shared record. A clone gets its own.
template <class Holder, class T>
struct HeldFieldTraits {
    static void Read(Holder& holder, const Element& element, ContentReader& reader) {
        // A value that is already held is read into in place; a new one is made only when there is
        // none.
        if (!holder)
            holder = Make();
        FieldTraits<T>::Read(*holder, element, reader);
    }
    static void Copy(Holder& from, Holder& to, Cloner& cloner) {
        // A new holder is made even if `to` had one, as assigning a shared pointer would tie both
        // owners to one record. An empty `from` empties `to`.
        to = from ? Make() : Holder();
        if (from)
            CopyValue(*from, *to, cloner);
    }

private:
    static Holder Make() {
        if constexpr (std::is_same_v<Holder, std::shared_ptr<T>>)
            return std::make_shared<T>();
        else
            return T{};
    }
};

template <class T>
struct FieldTraits<std::optional<T>> : HeldFieldTraits<std::optional<T>, T> {};

template <class T>
struct FieldTraits<std::shared_ptr<T>> : HeldFieldTraits<std::shared_ptr<T>, T> {};

} // namespace Engine
