/*
 * Clones objects and places the result under a parent or in the active scene, and copies fields
 * between objects of one type. A component stands for the scene object that owns it.
 */
#include "engine/scene/Instantiate.h"

#include "engine/content/Cloner.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

Ref<SceneObject> TreeOf(Ref<Object> object) {
    const Ref<Component> component = object.As<Component>();
    return component ? Ref(component->Owner()) : object.As<SceneObject>();
}

Ref<Object> Place(Ref<Object> clone, Ref<Transform> parent) {
    // Anything without a tree, such as an asset, is returned unplaced.
    if (const Ref<SceneObject> tree = TreeOf(clone)) {
        if (parent)
            tree->Transform().SetParent(parent, Keep::LocalPose);
        else
            tree->MoveToScene(Scenes::Active());
    }
    return clone;
}

} // namespace

Ref<Object> InstantiateObject(Object& source, Ref<Transform> parent) {
    return Place(Cloner().Clone(source), parent);
}

Ref<Object> InstantiateObject(Object& source, glm::vec3 position, const glm::quat& rotation,
                              Ref<Transform> parent) {
    const Ref<Object> clone = Cloner().Clone(source);
    Transform& transform = TreeOf(clone)->Transform();
    // Place keeps the local pose, so the world pose is converted first. Under an unturned,
    // unscaled parent at (10, 0, 0), position (12, 0, 0) becomes (2, 0, 0).
    transform.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    transform.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Place(clone, parent);
}

void CopyFields(Object& from, Object& to) {
    // Compares the dynamic types exactly; a derived class does not match its base.
    if (typeid(from) != typeid(to))
        throw std::logic_error("Cannot copy the fields of " + from.ToString() + " to " + to.ToString());
    Cloner().Copy(Fields(from), Fields(to));
}

} // namespace Engine
