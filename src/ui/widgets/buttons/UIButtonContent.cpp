/*
 * Wires a button's click to submitting one item, provided the item is there when the component
 * starts.
 */
#include "ui/widgets/buttons/UIButtonContent.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {

ENGINE_REGISTER(UIButtonContent);

void UIButtonContent::Describe(Engine::Fields& fields) {
    fields("content", content);
}

void UIButtonContent::OnStart() {
    if (!content)
        return;
    const Ref<ButtonWithEvents> button = Owner().GetComponent<ButtonWithEvents>();
    // Drops the handlers that were added earlier, so a click submits just this item.
    button->onClick.Clear();
    // `content` is read at the click, so an item assigned later is the one submitted.
    button->onClick.Add(this, [this, button] { UIItemData::OnSubmitRelay(content, *button); });
}

} // namespace Vornhalt
