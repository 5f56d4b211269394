/*
 * Builds scene objects, moves them into scenes and keeps their components in step with whether
 * they are active. An object is active when its own switch is on and its parent is active or,
 * lacking a parent, a scene lists it as a root. Switching, moving to a scene and destruction share
 * one refresh, which settles the flags of whole trees before it calls any component. Callbacks run
 * inside these calls and may destroy objects or change lists, so the loops work on references,
 * copies or indices.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Global.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// The components that activations under way have yet to tell, as one stack, so that switching an object
/// allocates nothing.
struct ActivationStack {
    std::vector<Ref<Component>> components;
};

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Engine::Transform> parent) {
    const Ref<SceneObject> object = CreateTemplate(std::move(name));
    if (parent)
        object->Transform().SetParent(parent, Keep::LocalPose);
    else
        object->MoveToScene(Scenes::Active());
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    auto& object = static_cast<SceneObject&>(Global<ObjectStore>().Make(TypeInfo::Of<SceneObject>()));
    object.name = std::move(name);
    // Accepted only because `transform` is still null here; from then on `AddComponent` refuses a
    // second one.
    object.transform = object.AddComponent<Engine::Transform>().Get();
    return object;
}

Ref<Scene> SceneObject::Scene() const {
    // Only a root records its scene, so the others ask the top of their tree.
    return transform->Root().Owner().rootOf;
}

void SceneObject::MoveToScene(Ref<Engine::Scene> scene) {
    MoveAllToScene(std::array{Ref(this)}, scene);
}

void SceneObject::MoveAllToScene(std::span<const Ref<SceneObject>> objects, Ref<Engine::Scene> scene) {
    for (const Ref<SceneObject>& object : objects) {
        object->transform->SetParent(nullptr);
        // The object may have been destroyed while it left its parent.
        if (object && !object->IsDying())
            object->ListAsRootOf(scene);
    }
    // Once for all, after each is listed, so the first callback already finds the other trees
    // active.
    RefreshActivity(objects);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) != active)
        RefreshActivity();
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.isComponent || (transform && &type == &transform->Type()))
        throw std::logic_error(type.name + " cannot be added to an object");
    auto& component = static_cast<Component&>(Global<ObjectStore>().Make(type));
    component.owner = this;
    components.emplace_back(component);
    // If a callback destroys the component, its memory still lasts to the end of the update, so
    // the lines below may use it.
    component.CreateIfDue();
    component.EnableOrDisableIfDue();
    return component;
}

void SceneObject::Dismantle() {
    // The store has already marked this object as dying, so the refresh finds it inactive and
    // switches off its whole tree before any component is destroyed.
    RefreshActivity();
    for (const Ref<Component>& component : std::vector(components))
        if (component)
            component->DestroyIfCreated();

    while (!transform->children.empty()) {
        // The child's memory outlasts its destruction, so it can be unlinked afterwards. If it
        // stayed linked, a child that was already dying would remain at the front and the loop
        // would not end.
        Engine::Transform& child = *transform->children.front();
        DestroyImmediate(child.Owner());
        // Still linked if its own destruction, further up the stack, is what led here.
        child.Link(nullptr);
    }

    const Ref<Engine::Transform> parent = transform->parent;
    transform->Link(nullptr);
    ListAsRootOf(nullptr);
    // Retired directly, as their callbacks have run above. Destroying the transform the usual way
    // would lead back to this object, which is already dying, and leave the transform unretired.
    for (const Ref<Component>& component : std::exchange(components, {}))
        if (component)
            Global<ObjectStore>().Retire(*component);
    if (parent && !parent->Owner().IsDying())
        parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::ListAsRootOf(Ref<Engine::Scene> scene) {
    if (rootOf)
        std::erase(rootOf->roots, Ref(this));
    rootOf = scene;
    if (rootOf)
        rootOf->roots.emplace_back(this);
}

void SceneObject::RefreshActivity() {
    RefreshActivity(std::array{Ref(this)});
}

void SceneObject::RefreshActivity(std::span<const Ref<SceneObject>> trees) {
    std::vector<Ref<Component>>& stack = Global<ActivationStack>().components;
    // A callback may switch other objects and so enter here again. Each call uses only the part
    // above its own start: if the outer one holds entries 0 to 2, an inner one with two components
    // takes 3 and 4, then shrinks the stack back to 3. Indices survive the reallocation this can
    // cause.
    const std::size_t first = stack.size();
    for (const Ref<SceneObject>& tree : trees)
        if (tree)
            tree->SpreadActivity(stack);
    const std::size_t end = stack.size();

    // Every component of the trees is created before the first is enabled. Those destroyed in
    // between read as null.
    for (const auto step : {&Component::CreateIfDue, &Component::EnableOrDisableIfDue})
        for (std::size_t i = first; i < end; ++i)
            if (Component* component = stack[i].Get())
                (component->*step)();
    stack.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool hasActivePlace =
        transform->parent ? transform->parent->Owner().isActiveInHierarchy : bool(rootOf);
    const bool shouldBeActive = isActive && hasActivePlace && !IsDying();
    // Children depend on this object only through this flag, so when it stays the same their
    // branch needs no visit.
    if (std::exchange(isActiveInHierarchy, shouldBeActive) == shouldBeActive)
        return;
    for (const Ref<Component>& component : components) {
        affected.push_back(component);
        if (!shouldBeActive)
            component->StopAllRoutines();
    }
    for (const Ref<Engine::Transform>& child : transform->children)
        child->Owner().SpreadActivity(affected);
}

} // namespace Engine
