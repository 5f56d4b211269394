#pragma once

#include "engine/core/Guarded.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

/// Null unless the component is running and implements the interface.
template <class Handler>
Handler* AsRunning(const Ref<Component>& component) {
    return component->IsActiveAndEnabled() ? component.GetAs<Handler>() : nullptr;
}

/// The object or its nearest ancestor that has a running handler; unset when none does.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    if (!object || std::ranges::any_of(object->Components(), AsRunning<Handler>))
        return object;
    const Ref<Transform> parent = object->Transform().Parent();
    return parent ? FindHandler<Handler>(parent->Owner()) : nullptr;
}

/// Calls the object's running handlers, any of which may change or destroy the object.
template <class Handler, class... Parameters, class... Arguments>
void SendEvent(Ref<SceneObject> object, void (Handler::*method)(Parameters...),
               const Arguments&... arguments) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (Handler* handler = AsRunning<Handler>(object->Components()[i]))
            Guarded(object->Components()[i].Get(), "a UI event", [&] { (handler->*method)(arguments...); });
}

} // namespace Engine
