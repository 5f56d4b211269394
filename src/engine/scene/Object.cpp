/*
 * Passes destruction, keeping alive and counting on to the one global object store, and records
 * which dependents that store destroys along with their owner.
 */
#include "engine/scene/Object.h"

#include "engine/core/Global.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ObjectStore.h"

namespace Engine {

const std::string& Object::TypeName() const {
    return SimpleName(typeid(*this));
}

std::string Object::ToString() const {
    return Name() + " (" + TypeName() + ")";
}

void Object::Own(Object& dependent) {
    // A dependent destroyed since it was added reads as null, so the list is cleared of those
    // before it grows.
    std::erase(dependents, nullptr);
    dependents.emplace_back(dependent);
}

void Destroy(Ref<Object> object) {
    if (object)
        Global<ObjectStore>().DestroyLater(*object);
}

void DestroyImmediate(Ref<Object> object) {
    if (object)
        Global<ObjectStore>().DestroyNow(*object);
}

void KeepUntilEndOfUpdate(std::shared_ptr<const void> object) {
    Global<ObjectStore>().Keep(std::move(object));
}

int LiveObjectCount() {
    return Global<ObjectStore>().Count();
}

} // namespace Engine
