/*
 * Finds objects by name and activates an object together with the ancestors that keep it inactive.
 */
#include "framework/extensions/SceneObjectExtensions.h"

#include "engine/scene/Scenes.h"

namespace Vornhalt::InCommon::SceneObjectExtensions {

Ref<Engine::SceneObject> FindActive(std::string_view name) {
    for (const Ref<Engine::Transform>& transform : Engine::FindAll<Engine::Transform>())
        if (transform->Name() == name)
            return transform->Owner();
    return nullptr;
}

void SetActiveParentsUntilThisIsActive(Engine::SceneObject& object) {
    // The test is repeated before each step, so an object that is already active changes nothing,
    // and ancestors above the last one needed are left alone.
    for (Ref<Engine::Transform> at = object.Transform(); at && !object.IsActiveInHierarchy();
         at = at->Parent())
        at->Owner().SetActive(true);
}

} // namespace Vornhalt::InCommon::SceneObjectExtensions
