#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Names a resource that is loaded only when asked, and can be given back.
template <class T>
class WeakResource {
public:
    virtual ~WeakResource() = default;

    void Describe(Engine::Fields& fields) {
        fields("resourcePath", resourcePath);
        fields("size", size);
    }

    /// The holder must outlive the routine.
    virtual Routine Load() {
        if (resourcePath.empty())
            throw std::invalid_argument("Invalid resource path");
        Engine::Resources::Request request(resourcePath, Engine::Wanted::Of<T>());
        for (progress = 0; !request.IsDone(); progress = request.Progress())
            co_yield nextStep;
        payload = request.Result().template As<T>();
    }

    virtual void Unload() { Engine::Destroy(std::exchange(payload, nullptr)); }

    /// Warns when it is not loaded.
    Ref<T> Payload() const {
        if (!payload)
            Engine::Log::Warning("Payload not loaded {}", resourcePath);
        return payload;
    }

    bool IsLoaded() const { return bool(payload); }
    float Progress() const { return IsLoaded() ? 1 : progress; }
    virtual std::string ToString() const { return resourcePath; }

    std::string resourcePath;
    /// In bytes, as the author gave it.
    std::int64_t size = 0;

protected:
    float progress = 0;
    Ref<T> payload;
};

/// For a caller that needs a resource which has not been loaded.
template <class T>
class AssetNotLoadedException : public std::runtime_error {
public:
    explicit AssetNotLoadedException(const WeakResource<T>& reference)
        : runtime_error(reference.ToString()) {}
};

} // namespace Vornhalt
