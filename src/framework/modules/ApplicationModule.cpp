/*
 * Lists a module's stored settings and takes its scenes down again, either directly or as a
 * routine.
 */
#include "framework/modules/ApplicationModule.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Modules {

void ApplicationModule::Describe(Engine::Fields& fields) {
    fields("scenesToLoad", scenesToLoad);
    fields("loadAdditive", loadAdditive);
    fields("templates", templates);
    fields("database", database.attributes);
}

Routine ApplicationModule::Unload() {
    UnloadSync();
    co_return;
}

void ApplicationModule::UnloadSync() {
    // Walks a copy, so that a root's `Dispose` may alter `sceneRoots` without upsetting the loop.
    for (const Ref<Applications::SceneRoot>& root : std::vector(sceneRoots))
        if (root)
            root->Dispose();
    sceneRoots.clear();
    isLoaded = false;
}

} // namespace Vornhalt::Modules
