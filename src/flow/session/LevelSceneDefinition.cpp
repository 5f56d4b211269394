/*
 * Describes the scene and world of a level and compares two such definitions by scene.
 */
#include "flow/session/LevelSceneDefinition.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Tovrask {

ENGINE_REGISTER(LevelSceneDefinition);

void LevelSceneDefinition::Describe(Engine::Fields& fields) {
    fields("sceneName", sceneName);
    fields("worldName", worldName);
    fields("worldIndex", worldIndex);
    fields("DolphinColors", DolphinColors);
}

std::optional<std::string> LevelSceneDefinition::IsEqualTo(Ref<LevelSceneDefinition> current,
                                                           Ref<LevelSceneDefinition> other) {
    if (!current && !other)
        return std::nullopt;
    if (!current || !other)
        return current ? "other is null" : "current is null";
    // The scene's name alone decides: definitions that differ just in world name, world index or
    // colours count as equal, and so do the levels' scenes in LevelDefinition::IsEqualTo.
    if (current->sceneName != other->sceneName)
        return "sceneName";
    return std::nullopt;
}

} // namespace Vornhalt::Tovrask
