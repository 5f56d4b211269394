/*
 * Holds objects in a table by tracking index and takes them out in two stages: destruction runs
 * callbacks and expires references at once, while the memory waits in a list for the end of the
 * update. Later destruction is queued and worked off there too. The dying flag is set before any
 * callback runs, so destroying an object again from inside its own destruction does nothing.
 */
#include "engine/scene/ObjectStore.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Guarded.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

/// One at a time, because a destructor may add to the list.
template <class Pointer>
void FreeAll(std::vector<Pointer>& list) {
    while (!list.empty()) {
        const Pointer last = std::move(list.back());
        list.pop_back();
    }
}

} // namespace

ObjectStore::~ObjectStore() {
    DestroyAll();
}

Object& ObjectStore::Make(const TypeInfo& type) {
    return Adopt(type.make(), type);
}

Object& ObjectStore::Adopt(std::unique_ptr<Object> object, const TypeInfo& type) {
    object->type = &type;
    object->serial = ++lastSerial;
    const std::size_t index = object->TrackingHandle().index;
    // The table only grows: with 4 slots, index 9 makes it 10, and index 2 leaves it at 4.
    live.resize(std::max(live.size(), index + 1));
    live[index] = std::move(object);
    ++count;
    return *live[index];
}

void ObjectStore::DestroyNow(Object& object) {
    if (object.isDying)
        return;
    if (!object.type)
        throw std::logic_error(object.ToString() + " does not belong to the runtime");
    if (const auto* transform = dynamic_cast<Transform*>(&object))
        return DestroyNow(transform->Owner());
    object.isDying = true;
    Guarded(&object, "destruction", [&] { object.Dismantle(); });
    Retire(object);
}

void ObjectStore::Retire(Object& object) {
    // A component's callback may destroy its scene object, which retires the component before the
    // component's own destruction gets here. Going on would move out an emptied slot and count it
    // twice.
    if (!Ref(object))
        return;
    object.isDying = true;
    object.Expire();
    dead.push_back(std::move(live[object.TrackingHandle().index]));
    --count;
    for (const Ref<Object>& dependent : std::exchange(object.dependents, {}))
        DestroyImmediate(dependent);
}

void ObjectStore::EndUpdate() {
    while (!doomed.empty() || !dead.empty() || !kept.empty()) {
        // By index, since a callback may doom further objects: the list can reallocate, and the
        // additions are handled in this same pass.
        for (std::size_t i = 0; i < doomed.size(); ++i)
            DestroyImmediate(doomed[i]);
        doomed.clear();
        FreeAll(kept);
        FreeAll(dead);
    }
}

void ObjectStore::DestroyAll() {
    // Scene objects go first, so that their last callbacks still find the assets; the latest first, so that
    // they also find the long-lived objects that were there before them.
    const auto order = [](const Ref<Object>& object) {
        const Ref<SceneObject> sceneObject = object.As<SceneObject>();
        // The flag is compared before the serial, so with the descending sort roots 5 and 9 and
        // asset 12 go in the order 9, 5, 12.
        return std::pair(sceneObject && !sceneObject->Transform().Parent(), object->Serial());
    };
    EndUpdate();
    // Last callbacks may create new objects, so it repeats until none is left.
    while (count > 0) {
        for (const std::unique_ptr<Object>& object : live)
            if (object)
                doomed.emplace_back(*object);
        std::ranges::sort(doomed, std::greater(), order);
        EndUpdate();
    }
}

} // namespace Engine
