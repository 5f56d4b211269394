/*
 * Parents throw-away objects to a root made on demand, and lists them in one global record so that
 * a single call can destroy them all while the root stays.
 */
#include "framework/pools/TemporaryObjects.h"

#include "engine/core/Global.h"
#include "framework/extensions/SceneObjectExtensions.h"

namespace Vornhalt::TemporaryObjects {
namespace {

struct Gathered {
    Ref<Engine::SceneObject> rootObject;
    std::vector<Ref<Engine::SceneObject>> temporaryObjects;
};

} // namespace

void MakeTemporary(Engine::SceneObject& object) {
    auto& [rootObject, temporaryObjects] = Engine::Global<Gathered>();
    // A root with this name may exist although the record holds none, so it is destroyed before a
    // new one is made.
    if (!rootObject) {
        DestroyRoot();
        rootObject = Engine::SceneObject::Create(ROOT_OBJECT_NAME);
        rootObject->AddComponent<TemporaryObjectRoot>();
    }
    object.Transform().SetParent(rootObject->Transform());
    temporaryObjects.push_back(object);
}

void ClearTemporaryObjects() {
    // The list is emptied before the first object is destroyed, so the loop walks its own copy.
    for (const Ref<Engine::SceneObject>& object :
         std::exchange(Engine::Global<Gathered>().temporaryObjects, {}))
        Engine::DestroyImmediate(object);
}

void DestroyRoot() {
    Engine::DestroyImmediate(InCommon::SceneObjectExtensions::FindActive(ROOT_OBJECT_NAME));
}

} // namespace Vornhalt::TemporaryObjects
