/*
 * Turns a type's mangled name into a short readable one, once per type, and keeps the result.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

std::string Demangle(const char* symbol) {
    // The demangler allocates with `malloc`, hence `free`; on failure it gives null and the raw
    // symbol is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

std::string Simplify(const std::string& qualified) {
    std::string name;
    int depth = 0;
    for (const char letter : qualified) {
        // "Engine::List<Engine::Item*>" becomes "List": colons outside brackets drop what came
        // before, and whatever is inside them is skipped.
        if (letter == '<' || letter == '>')
            depth += letter == '<' ? 1 : -1;
        else if (depth == 0 && letter == ':')
            name.clear();
        else if (depth == 0 && letter != '*')
            name += letter;
    }
    return name;
}

} // namespace

const std::string& SimpleName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    // Map entries stay in place when the map grows, so the references given out stay valid.
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew)
        entry->second = Simplify(Demangle(type.name()));
    return entry->second;
}

} // namespace Engine
