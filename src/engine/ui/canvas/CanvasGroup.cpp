/*
 * Answers whether an object's groups allow interaction, and refreshes the selectables below a
 * group when its own lock switches on or off.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

ENGINE_REGISTER(CanvasGroup);

// Climbs to the top of the hierarchy, so one locking group anywhere above is enough. Disabled
// groups are passed over.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable)
        return false;
    const Ref<Engine::Transform> parent = object.Transform().Parent();
    return !parent || AllowsInteraction(parent->Owner());
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable, [this] { TellSelectables(); });
    fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::SetInteractable(bool value) {
    interactable = value;
    TellSelectables();
}

void CanvasGroup::TellSelectables() {
    const bool isLocking = !interactable && IsActiveAndEnabled();
    // The exchange stands first so that the new state is noted even while the object is inactive.
    // When nothing has changed, the search through the children is skipped.
    if (std::exchange(wasLocking, isLocking) == isLocking || !Owner().IsActiveInHierarchy())
        return;
    for (const Ref<Selectable>& selectable : Owner().GetComponentsInChildren<Selectable>())
        if (selectable)
            selectable->RefreshState();
}

} // namespace Engine
