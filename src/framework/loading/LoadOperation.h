#pragma once

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "framework/loading/LoadOperationMessage.h"
#include "framework/validation/OperationResultMessage.h"

#include <memory>

namespace Vornhalt::Applications {

/// Where a loader sends its reports. Either may be empty.
struct LoadHandlers {
    OperationResultHandler onError;
    OperationResultHandler onSuccess;
};

/// One request for a module, scene or resource. What is loaded already is delivered without yielding, so that
/// no loading screen shows. A failure is reported and delivers nothing. Made with `std::make_shared`.
template <class T>
class LoadOperation : public Engine::Tracked, public std::enable_shared_from_this<LoadOperation<T>> {
public:
    using Receiver = Callback<void(Ref<T>)>;

    /// The routine to yield, which keeps the loader alive.
    Routine GetEnumerator() { return Run(this->shared_from_this()); }

    /// The result if it is there without loading, otherwise unset.
    virtual Ref<T> TryGetDependency() = 0;
    virtual std::string ToString() const { return "LoadOperation " + Engine::SimpleName(typeid(*this)); }

protected:
    LoadOperation(Receiver onComplete, LoadHandlers handlers)
        : handlers(std::move(handlers)), onComplete(std::move(onComplete)) {}

    virtual Routine Load() = 0;

    template <class... Args>
    void Success(std::string_view message, const Args&... messageParams) {
        handlers.onSuccess({Engine::Format(message, messageParams...), true, this});
    }

    template <class... Args>
    void Error(std::string_view message, const Args&... messageParams) {
        handlers.onError({Engine::Format(message, messageParams...), false, this});
    }

    void Complete(Ref<T> result) { onComplete(result); }

    LoadHandlers handlers;

private:
    static Routine Run(std::shared_ptr<LoadOperation> self) {
        Ref<T> result = self->TryGetDependency();
        if (!result) {
            co_yield LoadOperationMessage::DO_PRELOAD_STATE;
            co_yield self->Load();
            result = self->TryGetDependency();
        }
        if (result)
            self->Complete(result);
        else
            self->Error("Load Failed {0}", self->ToString());
    }

    Receiver onComplete;
};

} // namespace Vornhalt::Applications
