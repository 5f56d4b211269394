/*
 * Shows one of two pictures by activating its object and deactivating the other's. No flag is
 * kept: the state is read back from the pictures themselves.
 */
#include "ui/widgets/UIFeed.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Vornhalt {

ENGINE_REGISTER(UIFeed);

void UIFeed::Describe(Engine::Fields& fields) {
    fields.AddMethod("ToggleFeed", this, &UIFeed::ToggleFeed);
}

void UIFeed::ToggleFeed() {
    // Read before either object changes. If the compact picture is not showing, the toggle ends in
    // the compact state.
    const bool expands = tempCompact->IsActiveAndEnabled();
    tempExpanded->Owner().SetActive(expands);
    tempCompact->Owner().SetActive(!expands);
}

bool UIFeed::IsExpanded() const {
    return tempExpanded->IsActiveAndEnabled();
}

void UIFeed::OnValidation(const OperationResultHandler&) {
    tempCompact = GetElement<Engine::Image>("*/FeedCompact");
    tempExpanded = GetElement<Engine::Image>("*/Feed");
}

} // namespace Vornhalt
