/*
 * Gives checked access to a graph that has been read. A `StoredValue` only points to its value and
 * to the `Reading`, so both must outlive it, and values obtained from it draw on the same
 * allowance of elements and letters.
 */
#include "services/saves/stream/StoredValue.h"

#include <algorithm>

namespace Vornhalt::Saves {

template <class Kind>
const Kind& StoredValue::Object() const {
    // A null, a value held directly and a reference to another kind of object all end in the same
    // error.
    const Reference* reference = std::get_if<Reference>(value);
    const Kind* object = reference ? std::get_if<Kind>(&reading->graph.At(*reference)) : nullptr;
    if (!object)
        throw StreamError("A member is not of the expected kind");
    return *object;
}

StoredValue StoredValue::OfClass(std::string_view name) const {
    if (Object<ClassObject>().info->type.name != name)
        throw StreamError("A member is not a " + std::string(name));
    return *this;
}

// Throws rather than answering no if the value isn't a class object.
bool StoredValue::Has(std::string_view member) const {
    return std::ranges::count(Object<ClassObject>().info->memberNames, member) > 0;
}

StoredValue StoredValue::operator[](std::string_view member) const {
    const ClassObject& object = Object<ClassObject>();
    const std::vector<std::string>& names = object.info->memberNames;
    const auto name = std::ranges::find(names, member);
    if (name == names.end())
        throw StreamError("The member \"" + std::string(member) + "\" is missing");
    // Names and values run in parallel, so the name's position is also the value's.
    return {*reading, object.values[name - names.begin()]};
}

std::vector<StoredValue> StoredValue::Elements() const {
    const std::vector<Value>& values = Object<BinaryArray>().values;
    // Checked before anything is allocated. Reading one array of 15,000 elements twice fails the
    // second time, as 5,000 of the 20,000 are left.
    if (std::ssize(values) > reading->elementsLeft)
        throw StreamError("There are too many elements");
    reading->elementsLeft -= std::ssize(values);
    std::vector<StoredValue> elements;
    for (const Value& element : values)
        elements.emplace_back(*reading, element);
    return elements;
}

std::string StoredValue::Text() const {
    if (IsNull())
        return {};
    // A text may stand in the value itself or be an object referred to; both count by their bytes.
    const std::string* bare = std::get_if<std::string>(value);
    const std::string& text = bare ? *bare : Object<std::string>();
    reading->lettersLeft -= std::ssize(text);
    if (reading->lettersLeft < 0)
        throw StreamError("There is too much text");
    return text;
}

} // namespace Vornhalt::Saves
