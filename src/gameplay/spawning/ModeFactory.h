#pragma once

#include "framework/Vocabulary.h"
#include "gameplay/chart/Difficulty.h"
#include "gameplay/chart/ModeType.h"

#include <map>
#include <span>

namespace Vornhalt {

class EntityDatabase;
class SpawnMode;

/// Makes the spawn modes of a song's players from the authored ones.
class ModeFactory {
public:
    explicit ModeFactory(Ref<EntityDatabase> database) : entityDatabase(database) {}

    /// Of several for one kind and difficulty it keeps the first.
    void Setup(std::span<const Ref<SpawnMode>> spawnModes);
    /// A clone with a generator of its own, for the caller to give an owner. Unset, with a line in the log,
    /// when there is no such mode or it has no generator.
    Ref<SpawnMode> CreateSpawnOfType(ModeType modeType, Difficulty difficulty) const;

    Ref<EntityDatabase> entityDatabase;

private:
    std::map<std::string, Ref<SpawnMode>> templates;
};

} // namespace Vornhalt
