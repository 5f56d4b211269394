/*
 * Walks a transform's hierarchy to visit, search, name, destroy or relayer what is in it, and sets
 * a scale in world terms.
 */
#include "framework/extensions/TransformExtensions.h"

#include "engine/core/Log.h"

namespace Vornhalt::InCommon::TransformExtensions {

using Engine::Transform;

void ForEachChild(Transform& transform, const std::function<void(Transform&)>& visit) {
    std::vector<Ref<Transform>> stack{transform};
    while (!stack.empty()) {
        const Ref<Transform> top = stack.back();
        stack.pop_back();
        // A reference that is empty by the time it is popped is skipped, along with whatever was
        // below it.
        if (top) {
            // Pushing the children before the visit lets the callback detach or move them without
            // the walk losing any. The last one pushed is popped first.
            stack.insert(stack.end(), top->Children().begin(), top->Children().end());
            visit(*top);
        }
    }
}

Ref<Transform> FindRecursiveSafe(const Transform& transform, std::string_view name) {
    const Ref<Transform> found = FindRecursive(transform, name);
    if (!found)
        Engine::Log::Error("Could not recursively find a transform named {} inside {}", name,
                           FullName(transform));
    return found;
}

std::vector<Ref<Transform>> FindAllRecursive(const Transform& transform,
                                             const std::function<bool(Transform&)>& match) {
    auto found = transform.Owner().GetComponentsInChildren<Transform>(Engine::Inactive::Include);
    // The search result includes the transform itself. It is recognised by address first, so
    // `match` is not called for it.
    std::erase_if(found,
                  [&](const Ref<Transform>& each) { return each.Get() == &transform || !match(*each); });
    return found;
}

std::string RelativeName(const Transform& transform, Ref<Transform> ancestor) {
    const Ref<Transform> parent = transform.Parent();
    // For c in root/a/b/c, the ancestor root gives "a/b/c", as the recursion stops at a, whose
    // parent is root. An empty ancestor never equals a parent, so the recursion then runs up to
    // the root and gives "root/a/b/c".
    if (!parent || parent == ancestor || ancestor.Get() == &transform)
        return transform.Name();
    return RelativeName(*parent, ancestor) + "/" + transform.Name();
}

void DestroyAllChildren(const Transform& transform) {
    // The loop walks the live list of children, so it relies on destruction being put off until
    // later.
    for (const Ref<Transform>& child : transform.Children())
        Engine::Destroy(child);
}

void SetLayerToThisAndChildren(Transform& root, int layer) {
    root.Owner().layer = layer;
    for (const Ref<Transform>& child : root.Children())
        SetLayerToThisAndChildren(*child, layer);
}

void SetGlobalScale(Transform& transform, glm::vec3 globalScale) {
    // With a local scale of 1, the world scale read next is what the ancestors contribute. If they
    // contribute 2 on an axis and 3 is wanted, the local scale becomes 1.5.
    transform.SetLocalScale(glm::vec3(1));
    const glm::vec3 inherited = transform.WorldScale();
    for (int axis = 0; axis < globalScale.length(); ++axis)
        globalScale[axis] = inherited[axis] == 0 ? 0 : globalScale[axis] / inherited[axis];
    transform.SetLocalScale(globalScale);
}

} // namespace Vornhalt::InCommon::TransformExtensions
