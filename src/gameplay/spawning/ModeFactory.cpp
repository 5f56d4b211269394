/*
 * Files the authored modes under a text key of kind and difficulty, and clones the matching one on
 * request. Setup has to run before CreateSpawnOfType can find a mode, and running it again
 * replaces the whole table.
 */
#include "gameplay/spawning/ModeFactory.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "gameplay/spawning/SpawnMode.h"

namespace Vornhalt {
namespace {

std::string KeyOf(ModeType modeType, Difficulty difficulty) {
    return Engine::Format("{0} {1}", modeType, difficulty);
}

} // namespace

void ModeFactory::Setup(std::span<const Ref<SpawnMode>> spawnModes) {
    templates.clear();
    for (const Ref<SpawnMode>& spawnMode : spawnModes) {
        const std::string key = KeyOf(spawnMode->modeType, spawnMode->difficulty);
        // try_emplace leaves an existing entry alone, so a duplicate is reported and dropped.
        if (!templates.try_emplace(key, spawnMode).second)
            Engine::Log::Warning("Trying to add multiple spawnmodes of type: {}", key);
    }
}

Ref<SpawnMode> ModeFactory::CreateSpawnOfType(ModeType modeType, Difficulty difficulty) const {
    const std::string key = KeyOf(modeType, difficulty);
    const auto found = templates.find(key);
    if (found == templates.end()) {
        Engine::Log::Warning("Could not find mode {} with difficulty: {}", Engine::EnumName(modeType), key);
        return nullptr;
    }
    if (!found->second->generator) {
        Engine::Log::Info("Generator missing from mode {}", key);
        return nullptr;
    }
    const Ref<SpawnMode> spawnMode = Engine::Instantiate(found->second);
    spawnMode->entityDatabase = entityDatabase;
    spawnMode->CloneGenerator();
    // Has to follow CloneGenerator: set earlier, the kind would go to the generator that is being
    // replaced.
    spawnMode->generator->SetModeType(modeType);
    return spawnMode;
}

} // namespace Vornhalt
