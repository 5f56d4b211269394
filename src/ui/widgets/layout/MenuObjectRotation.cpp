/*
 * Rotates its object each update in proportion to the time passed, so the pace does not depend on
 * the frame rate.
 */
#include "ui/widgets/layout/MenuObjectRotation.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace Vornhalt {

ENGINE_REGISTER(MenuObjectRotation);

void MenuObjectRotation::Describe(Engine::Fields& fields) {
    fields("axis", axis);
    fields("speed", speed);
}

void MenuObjectRotation::OnUpdate() {
    Transform().Rotate(axis, speed * Engine::Time::Delta(), Engine::Space::World);
}

} // namespace Vornhalt
