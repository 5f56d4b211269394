/*
 * Maps the names used in content to the classes registered under them.
 */
#include "engine/content/TypeInfo.h"

#include <map>

namespace Engine {
namespace {

// A static within a function exists from its first use, so registrations in other source files may
// run in any order at start-up.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

} // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry != Registry().end() ? entry->second : nullptr;
}

bool TypeInfo::Register(const TypeInfo& type, std::string_view name) {
    // `emplace` leaves an existing entry alone, so a name clash is reported and not overwritten.
    // Only the address is stored, so `type` must outlive the registry's use.
    if (!Registry().emplace(name, &type).second)
        throw std::logic_error("Two classes are registered as " + std::string(name));
    return true;
}

} // namespace Engine
