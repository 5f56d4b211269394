/*
 * Looks up listed fields and methods by exact name, in listing order, so the first of two equal
 * names wins. The returned pointer leads into the list and must not outlive it.
 */
#include "engine/content/Fields.h"

#include <algorithm>

namespace Engine {

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found != fields.end() ? &*found : nullptr;
}

const Method* Fields::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods, name, &Method::name);
    return found != methods.end() ? &*found : nullptr;
}

} // namespace Engine
