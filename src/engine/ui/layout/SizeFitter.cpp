/*
 * Sets its own rectangle, on the axes that are switched on, to the preferred length that
 * Layout::Measure finds.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

ENGINE_REGISTER(SizeFitter);

void SizeFitter::Describe(Fields& fields) {
    fields("width", fits[0]);
    fields("height", fits[1]);
}

void SizeFitter::Arrange(int axis) {
    // A negative preference means that none was stated, and becomes a length of 0.
    if (fits[axis])
        RectTransform().SetSize(axis, std::max(Layout::Measure(RectTransform(), axis).preferred, 0.f));
}

} // namespace Engine
