#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace Engine {

/// Stands for "no hash": no name hashes to it.
inline constexpr int noNameHash = std::numeric_limits<int>::min();

/// The id that a name has with `ending` after it.
constexpr int ExtendNameHash(int nameHash, std::string_view ending) {
    auto hash = static_cast<std::uint32_t>(nameHash);
    for (const char letter : ending)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    const int id = static_cast<int>(hash);
    return id == noNameHash ? id + 1 : id;
}

/// The id of a name, for animator states and parameters, shader properties and sounds (32-bit FNV-1a).
constexpr int NameHash(std::string_view name) {
    return ExtendNameHash(static_cast<int>(2166136261u), name);
}

} // namespace Engine
