/*
 * Registers the component and lets content set the spring's stiffness and damping; target and
 * velocity are not among the fields.
 */
#include "framework/tween/SmoothingBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Vornhalt {

ENGINE_REGISTER(SmoothingBehaviour);

void SmoothingBehaviour::Describe(Engine::Fields& fields) {
    fields("spring", smoothing.spring);
    fields("damp", smoothing.damp);
}

} // namespace Vornhalt
