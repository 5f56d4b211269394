/*
 * Turns a comma-separated text into hashed chunk IDs, keeping the names' order and repeats,
 * because the list is the flight order.
 */
#include "world/track/chunks/LevelChunkDefinition.h"

#include "engine/core/Strings.h"

namespace Vornhalt::Level {

LevelChunkDefinition LevelChunkDefinition::Parse(std::string_view text) {
    LevelChunkDefinition definition;
    for (const std::string_view name : Engine::SplitTrimmed(text, ","))
        definition.ChunkIDs.push_back(ChunkID::Parse(name));
    return definition;
}

} // namespace Vornhalt::Level
