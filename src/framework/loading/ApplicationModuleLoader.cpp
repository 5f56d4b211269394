#include "framework/loading/ApplicationModuleLoader.h"

#include "framework/loading/SceneLoader.h"

namespace Vornhalt::Applications {

Routine LoadModuleContents(Ref<Modules::ApplicationModule> module, LoadHandlers handlers) {
    module->isLoaded = true;
    std::vector<Ref<SceneRoot>> roots;
    if (module->AutoloadScenes()) {
        const auto collect = [&roots](Ref<SceneRoot> root) { roots.push_back(root); };
        for (const std::string& name : module->scenesToLoad)
            co_yield SceneLoader<SceneRoot>::Naming(name, module->loadAdditive, collect, handlers)
                ->GetEnumerator();
    }
    module->sceneRoots = roots;
    co_yield module->Load();
    module->OnLoadComplete();
}

} // namespace Vornhalt::Applications
