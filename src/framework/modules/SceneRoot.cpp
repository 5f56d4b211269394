/*
 * Disposes of a root, whose hook runs while its object still exists, then unloads the scene if
 * named.
 */
#include "framework/modules/SceneRoot.h"

#include "engine/scene/Scenes.h"

namespace Vornhalt::Applications {

ENGINE_REGISTER(SceneRoot);

void SceneRoot::Dispose() {
    isDisposed = true;
    OnDisposeSceneRoot();
    Engine::Destroy(Owner());
    if (!sceneName.empty())
        Engine::Scenes::UnloadAsync(sceneName);
}

} // namespace Vornhalt::Applications
