/*
 * Holds the sizes that an object states for itself, with width at index 0 and height at index 1.
 * The described fields and the setter share one way of reporting a change, which is to mark the
 * layout dirty.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

ENGINE_REGISTER(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    const auto markDirty = [this] { MarkLayoutDirty(); };
    fields("ignoreLayout", ignoresLayout, markDirty);
    fields("minWidth", wishes[0].min, markDirty);
    fields("minHeight", wishes[1].min, markDirty);
    fields("preferredWidth", wishes[0].preferred, markDirty);
    fields("preferredHeight", wishes[1].preferred, markDirty);
    fields("flexibleWidth", wishes[0].flexible, markDirty);
    fields("flexibleHeight", wishes[1].flexible, markDirty);
}

void LayoutElement::Set(float& wish, float value) {
    // The old value is compared after the new one is stored, so setting the same value again
    // queues nothing.
    if (std::exchange(wish, value) != value)
        MarkLayoutDirty();
}

} // namespace Engine
