#pragma once

#include "framework/loading/ResourceLoader.h"
#include "framework/modules/ApplicationModule.h"

namespace Vornhalt::Applications {

/// Loads the scenes of a module whose asset is there, and runs its own load.
Routine LoadModuleContents(Ref<Modules::ApplicationModule> module, LoadHandlers handlers);

/// Loads a module: its asset, then its scenes in order, then whatever it loads itself.
template <class T>
class ApplicationModuleLoader final : public LoadOperation<T> {
public:
    ApplicationModuleLoader(std::string path, Callback<void(Ref<T>)> onComplete, LoadHandlers handlers)
        : LoadOperation<T>(std::move(onComplete), std::move(handlers)), path(std::move(path)) {}

    Ref<T> TryGetDependency() override {
        const Ref<T> module = ResourceLoader<T>(path, nullptr, this->handlers).TryGetDependency();
        return module && module->isLoaded ? module : nullptr;
    }

private:
    Routine Load() override {
        Ref<T> module;
        const auto assetLoader = std::make_shared<ResourceLoader<T>>(
            path, [&module](Ref<T> asset) { module = asset; }, this->handlers);
        co_yield assetLoader->GetEnumerator();
        if (module)
            co_yield LoadModuleContents(module, this->handlers);
    }

    std::string path;
};

} // namespace Vornhalt::Applications
