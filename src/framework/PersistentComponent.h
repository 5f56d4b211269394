#pragma once

#include "engine/scene/Scenes.h"

namespace Vornhalt {

/// A component on a new object of its own that survives scene loads.
template <class T>
Engine::Ref<T> CreatePersistent(std::string objectName) {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(std::move(objectName));
    Engine::Scenes::KeepAcrossLoads(*object);
    return object->AddComponent<T>();
}

} // namespace Vornhalt
