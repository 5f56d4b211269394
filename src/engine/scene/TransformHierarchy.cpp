/*
 * Changes and searches the tree of transforms. `SetParent` rewires the links, restores the world
 * pose if asked, and only then tells components, so that callbacks see the finished state. The
 * searches and `Path` recurse or step along the same parent and child links. Callbacks may change
 * the tree themselves, which the notifying loops allow for.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Guarded.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.Get() == parent || Owner().IsDying())
        return;
    // `IsChildOf` is true for the object itself, so this also refuses self-parenting. It throws
    // before anything has changed.
    if (newParent && newParent->IsChildOf(*this))
        throw std::logic_error(Path() + " cannot become a child of itself");

    // The world pose has to be read before `Link`, which changes the parent it is derived from.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = WorldScale();
    const Ref<Scene> scene = Owner().Scene();
    const Ref<Transform> oldParent = parent;

    Link(newParent.Get());
    Owner().ListAsRootOf(newParent ? nullptr : scene);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of 1, `WorldScale` yields what the ancestors contribute. A world
        // scale of 6 under an inherited 2 gives a local 3; where the inherited scale is 0, the old
        // world scale is taken to avoid dividing by zero.
        SetLocalScale(glm::vec3(1));
        const glm::vec3 inherited = WorldScale();
        SetLocalScale(glm::mix(scale / inherited, scale, glm::equal(inherited, glm::vec3(0))));
    }

    NotifyAncestryChanged();
    for (const Ref<Transform>& affected : {oldParent, newParent})
        if (affected)
            affected->NotifyComponents(&Component::OnChildrenChanged);
    Owner().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

// A root reports 0, whatever its place among the scene's roots.
int Transform::SiblingIndex() const {
    if (!parent)
        return 0;
    return std::ranges::find(parent->children, this, &Ref<Transform>::Get) - parent->children.begin();
}

void Transform::SetSiblingIndex(int index) {
    if (!parent)
        return;
    std::vector<Ref<Transform>>& siblings = parent->children;
    std::erase(siblings, Ref(this));
    // The object is already out of the list, so the size is the last valid place. In A, B, C,
    // moving A to 5 clamps to 2 and gives B, C, A.
    siblings.emplace(siblings.begin() + Clamp(index, 0, siblings.size()), this);
    parent->NotifyComponents(&Component::OnChildrenChanged);
}

Ref<Transform> Transform::Find(std::string_view path) {
    Ref<Transform> reached = this;
    bool searchesDeep = false;
    while (reached && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the minimum.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step.empty() || step == ".")
            continue;
        if (step == "*") {
            searchesDeep = true;
        } else if (step == "..") {
            reached = reached->parent;
        } else if (std::exchange(searchesDeep, false)) {
            reached = reached->FindDescendant(step);
        } else {
            const auto& candidates = reached->children;
            const auto child = std::ranges::find(candidates, step, &Transform::Name);
            reached = child != candidates.end() ? *child : nullptr;
        }
    }
    return reached;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (const Ref<Transform>& child : children) {
        if (child->Name() == name)
            return child;
        if (const Ref<Transform> found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::string Transform::Path() const {
    return parent ? parent->Path() + "/" + Name() : Name();
}

// Handles only the links between transforms; the caller keeps the scene's list of roots in step.
void Transform::Link(Transform* newParent) {
    if (parent)
        std::erase(parent->children, Ref(this));
    parent = newParent;
    if (parent)
        parent->children.emplace_back(this);
    Invalidate();
}

void Transform::NotifyAncestryChanged() {
    NotifyComponents(&Component::OnAncestryChanged);
    // The size is read anew each round, because a callback may add or remove children.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->NotifyAncestryChanged();
}

void Transform::NotifyComponents(void (Component::*callback)()) {
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        Component& component = *Owner().Components()[i];
        Guarded(&component, "a change of the hierarchy", [&] { (component.*callback)(); });
    }
}

} // namespace Engine
