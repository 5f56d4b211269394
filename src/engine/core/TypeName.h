#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a type without its namespaces, enclosing classes and template arguments: "AudioModule".
const std::string& SimpleName(const std::type_info& type);

template <class T>
const std::string& SimpleName() {
    return SimpleName(typeid(T));
}

} // namespace Engine
