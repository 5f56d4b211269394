#pragma once

#include "engine/core/NameHash.h"

#include <compare>
#include <vector>

namespace Vornhalt::Level {

/// What levels know a chunk by. Content writes it as a name.
struct ChunkID {
    int hash = 0;

    static constexpr ChunkID Parse(std::string_view name) { return {Engine::NameHash(name)}; }

    auto operator<=>(const ChunkID&) const = default;
};

/// The chunks of a level, in the order in which they are flown.
struct LevelChunkDefinition {
    std::vector<ChunkID> ChunkIDs;

    /// Reads names separated by commas.
    static LevelChunkDefinition Parse(std::string_view text);
};

} // namespace Vornhalt::Level
