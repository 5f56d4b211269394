#pragma once

#include "engine/content/Assets.h"
#include "engine/core/Global.h"
#include "framework/loading/IDisposableObject.h"
#include "framework/loading/LoadOperation.h"

#include <map>

namespace Vornhalt::Applications {

/// Loads one resource by name, and remembers it for later requests of the same class.
template <class T>
class ResourceLoader final : public LoadOperation<T> {
public:
    ResourceLoader(std::string resourcePath, Callback<void(Ref<T>)> onComplete, LoadHandlers handlers)
        : LoadOperation<T>(std::move(onComplete), std::move(handlers)),
          resourcePath(std::move(resourcePath)) {}

    Ref<T> TryGetDependency() override {
        const Ref<Engine::Object> entry = CacheEntry();
        const Ref<T> resource = entry.As<T>();
        if (entry && !resource)
            this->Error("## AWKWARD {0}", entry->ToString());
        if (const auto disposable = resource.template As<InCommon::IDisposableObject>();
            disposable && disposable->IsDisposed()) {
            this->Error("Could not load resource since existing dependency is disposed.");
            return nullptr;
        }
        return resource;
    }

    std::string ToString() const override { return Engine::Format("[ResourceLoader {0}]", resourcePath); }

private:
    struct Cache {
        std::map<std::string, Ref<Engine::Object>> resourcePathDictionary;
    };

    Ref<Engine::Object>& CacheEntry() const {
        return Engine::Global<Cache>().resourcePathDictionary[resourcePath];
    }

    Routine Load() override {
        Engine::Resources::Request request(resourcePath);
        while (!request.IsDone())
            co_yield nextStep;
        CacheEntry() = request.Result();
    }

    std::string resourcePath;
};

} // namespace Vornhalt::Applications
